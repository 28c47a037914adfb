/*
 * Collects tasks under a mutex and runs them in posting order outside it, so a running task can
 * post again without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

namespace eng {

bool MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    items_.push_back(std::move(fn));
    return true;
}

size_t MainThreadQueue::drain(const Runner& run) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(items_);
    }
    for (auto& fn : batch) {
        if (run) {
            run(fn);
        } else {
            fn();
        }
    }
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
}

void MainThreadQueue::close() {
    // Outlives the lock below, so the dropped tasks are destroyed with the mutex free and their
    // captures may use the queue.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        dropped.swap(items_);
    }
}

}  // namespace eng
