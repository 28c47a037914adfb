#pragma once

#include "engine/services/MainThreadPost.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Stands in for the director's main-thread queue in latency benchmarks: workers post, the
// benchmark thread wakes at once and runs the tasks while it waits (bounded) for a condition.
class BenchMainQueue {
public:
    eng::MainThreadPost poster() {
        return [this](std::function<void()> task) {
            {
                std::lock_guard lock(mutex_);
                tasks_.push_back(std::move(task));
            }
            ready_.notify_one();
        };
    }

    // Runs posted tasks on this thread until `done` holds or `limit` passes; the result of
    // `done` at the end.
    template <class Pred>
    bool pumpUntil(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                if (!ready_.wait_until(lock, deadline, [this] { return !tasks_.empty(); })) return done();
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
};
