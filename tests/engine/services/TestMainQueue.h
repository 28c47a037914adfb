#pragma once

#include "engine/services/MainThreadPost.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Stands in for the director's main-thread queue: workers post, the test thread runs the
// tasks while it waits (bounded) for a condition.
class TestMainQueue {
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

    // Waits (bounded) until a task is queued, without running it.
    bool waitUntilQueued(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return ready_.wait_for(lock, limit, [this] { return !tasks_.empty(); });
    }

    // Runs what is queued now, without waiting.
    void drain() {
        pumpUntil(
            [this] {
                std::lock_guard lock(mutex_);
                return tasks_.empty();
            },
            std::chrono::milliseconds(0));
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
};
