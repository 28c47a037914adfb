/*
 * Keeps a NodeExtras in a node's user data, created on first mutable access.
 */
#include "core/gui/NodeExtras.h"

#include <any>

#include "engine/core/Node.h"

NodeExtras& NodeExtras::of(eng::Node& node) {
    if (auto* extras = std::any_cast<NodeExtras>(&node.getUserData())) return *extras;
    // Reached when the slot is empty or holds another type, which this overwrites.
    node.setUserData(NodeExtras{});
    return *std::any_cast<NodeExtras>(&node.getUserData());
}

const NodeExtras* NodeExtras::find(const eng::Node& node) {
    // Null unless the slot holds exactly a NodeExtras; never creates one.
    return std::any_cast<NodeExtras>(&node.getUserData());
}
