/*
 * Tasks are queued under one mutex but run outside it, so run() can queue more while one is under
 * way.
 */
#include "engine/core/SerialWorker.h"

namespace eng {

SerialWorker::SerialWorker(Post post) : post_(std::move(post)) {}

SerialWorker::~SerialWorker() {
    // Outlives the lock below, so the dropped tasks are destroyed with mutex_ free.
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SerialWorker::run(Task task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
}

void SerialWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !busy_); });
}

void SerialWorker::loop() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            // Reached only after the previous task's post_ has returned, so waitIdle() can't
            // return between a task's end and its posting.
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
        }
        MainThreadPart then = task();
        // Destroys the task's captures on the worker, before its main-thread part is posted.
        task = nullptr;
        if (then) post_(std::move(then));
    }
}

}  // namespace eng
