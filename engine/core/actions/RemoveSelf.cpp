/*
 * Asks the target node to leave its parent when the action updates.
 */
#include "engine/core/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace eng {

void RemoveSelf::update(float t) {
    target().removeFromParent();
}

}  // namespace eng
