/*
 * Makes the target node invisible in its update, whatever the progress value.
 */
#include "engine/core/actions/Hide.h"

#include "engine/core/Node.h"

namespace eng {

void Hide::update(float t) {
    target().setVisible(false);
}

}  // namespace eng
