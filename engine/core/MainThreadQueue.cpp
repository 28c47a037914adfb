#include "engine/core/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(fn));
}

size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(items_);
    }
    for (auto& fn : batch) fn();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
}

}  // namespace eng
