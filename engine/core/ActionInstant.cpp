/*
 * Marks itself done before update, so isDone() is already true inside it.
 */
#include "engine/core/ActionInstant.h"

namespace eng {

void ActionInstant::step(float dt) {
    done_ = true;
    update(1.f);
}

}  // namespace eng
