#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TimerList.h"

namespace eng {

Scheduler::Scheduler() : own_(std::make_shared<TimerList>()) {}

Scheduler::~Scheduler() = default;

TimerHandle Scheduler::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay) {
  const uint64_t id = own_->add(std::move(fn), interval, repeat, delay);
  return TimerHandle(own_, id);
}

TimerHandle Scheduler::scheduleOnce(std::function<void(float)> fn, float delay) {
  return schedule(std::move(fn), 0.f, 1, delay);
}

void Scheduler::unscheduleAll() { own_->clear(); }

void Scheduler::add(Node& node) {
  if (node.timerSlot_ >= 0) return;
  node.timerSlot_ = static_cast<int>(nodes_.size());
  nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
  if (node.timerSlot_ < 0) return;
  nodes_[static_cast<size_t>(node.timerSlot_)] = nullptr;
  node.timerSlot_ = -1;
  dirty_ = true;
  if (updating_ == 0) compact();
}

void Scheduler::update(float dt) {
  ++updating_;
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* n = nodes_[i];
    if (n == nullptr) continue;
    if (n->timers_ && !n->timers_->empty()) {
      n->timers_->update(dt);
    } else {
      remove(*n);
    }
  }
  own_->update(dt);
  --updating_;
  if (updating_ == 0) compact();
}

void Scheduler::compact() {
  if (!dirty_) return;
  dirty_ = false;
  nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->timerSlot_ = static_cast<int>(i);
}

}  // namespace eng
