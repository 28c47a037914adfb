/*
 * Steps each running node's action list through a visitor that answers false for a node without
 * actions and true after an update.
 */
#include "engine/core/ActionManager.h"

#include "engine/core/ActionList.h"
#include "engine/core/Node.h"

namespace eng {

ActionManager::ActionManager() : nodes_(&Node::actionSlot_) {}

void ActionManager::update(float dt, Director& director) {
    nodes_.forEach([dt, &director](Node& n) {
        if (!n.actions_ || n.actions_->empty()) return false;
        n.actions_->update(dt, director);
        return true;
    });
}

}  // namespace eng
