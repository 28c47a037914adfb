#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/ActionList.h"
#include "engine/core/Node.h"

namespace eng {

void ActionManager::add(Node& node) {
  if (node.actionSlot_ >= 0) return;
  node.actionSlot_ = static_cast<int>(nodes_.size());
  nodes_.push_back(&node);
}

void ActionManager::remove(Node& node) {
  if (node.actionSlot_ < 0) return;
  nodes_[static_cast<size_t>(node.actionSlot_)] = nullptr;
  node.actionSlot_ = -1;
  dirty_ = true;
  if (updating_ == 0) compact();
}

void ActionManager::update(float dt) {
  ++updating_;
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* n = nodes_[i];
    if (n == nullptr) continue;
    if (n->actions_ && !n->actions_->empty()) {
      n->actions_->update(dt);
    } else {
      remove(*n);
    }
  }
  --updating_;
  if (updating_ == 0) compact();
}

void ActionManager::compact() {
  if (!dirty_) return;
  dirty_ = false;
  nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->actionSlot_ = static_cast<int>(i);
}

size_t ActionManager::getRunningNodeCount() const {
  return static_cast<size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n != nullptr; }));
}

}  // namespace eng
