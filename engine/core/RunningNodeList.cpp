/*
 * Keeps each listed node's slot equal to its index in the list, with -1 meaning not listed.
 */
#include "engine/core/RunningNodeList.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {

void RunningNodeList::add(Node& node) {
    if (node.*slot_ >= 0) return;
    node.*slot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void RunningNodeList::remove(Node& node) {
    if (node.*slot_ < 0) return;
    nodes_[static_cast<size_t>(node.*slot_)] = nullptr;
    node.*slot_ = -1;
    ++holes_;
    // With 5 entries, the third hole triggers this (3 > 2).
    if (holes_ > nodes_.size() - holes_) compact();
}

void RunningNodeList::compact() {
    // Moving entries during a pass would make forEach skip nodes; its end compacts instead.
    if (passing_ > 0 || holes_ == 0) return;
    holes_ = 0;
    nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
    for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->*slot_ = static_cast<int>(i);
}

}  // namespace eng
