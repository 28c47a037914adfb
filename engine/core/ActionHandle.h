#pragma once

#include <cstdint>
#include <memory>

namespace eng {

class ActionList;

// Move-only handle to an action run on a node. stop() ends it; harmless after the action
// finished or its node was destroyed. Dropping the handle leaves the action running.
// Main thread only.
class ActionHandle {
public:
    ActionHandle() = default;
    ActionHandle(std::weak_ptr<ActionList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    ActionHandle(ActionHandle&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    ActionHandle& operator=(ActionHandle&& o) noexcept {
        list_ = std::move(o.list_);
        id_ = o.id_;
        o.id_ = 0;
        return *this;
    }
    ActionHandle(const ActionHandle&) = delete;
    ActionHandle& operator=(const ActionHandle&) = delete;

    void stop();
    // True while the action has not finished or been stopped.
    bool isActive() const;

private:
    friend class Node;
    std::weak_ptr<ActionList> list_;
    uint64_t id_ = 0;
};

}  // namespace eng
