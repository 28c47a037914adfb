#include "lobby/views/panel/task/TaskTap.h"

#include <memory>

#include "core/ext/NodeEx.h"
#include "engine/core/Node.h"

void TaskTap::bind(eng::Node& node, std::function<void()> onTap) {
    auto moves = std::make_shared<int>(0);
    // The hook belongs to the node and ends with it, so holding the node here cannot dangle.
    eng::Node* self = &node;
    NodeEx::registerScriptTouchFunc(
        node,
        [moves, self, onTap = std::move(onTap)](const std::string& phase, float, float) {
            if (phase == "began") {
                *moves = 0;
                return true;
            }
            if (phase == "moved") {
                ++*moves;
            } else if (phase == "ended" && *moves <= MAX_MOVES) {
                NodeEx::clickEvent(*self);
                onTap();
            }
            return false;
        },
        false);
}
