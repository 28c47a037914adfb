#pragma once

#include <cstddef>

#include "engine/core/RunningNodeList.h"

namespace eng {

class Director;
class Node;

// Steps the actions of every running node once a frame. The actions themselves live on
// their nodes; this keeps the list of running nodes that have some, in the order they got
// their first. Owned by the director. Main thread only.
class ActionManager {
public:
    ActionManager();
    // Errors of the actions go to `director`, the one that owns this manager.
    void update(float dt, Director& director);
    size_t getRunningNodeCount() const { return nodes_.size(); }

private:
    friend class Node;
    void add(Node& node) { nodes_.add(node); }
    void remove(Node& node) { nodes_.remove(node); }

    RunningNodeList nodes_;
};

}  // namespace eng
