/*
 * Callers put tasks in a map sorted by due time, and one worker thread takes the earliest,
 * sleeping until it is due or a notify wakes it to look again. The mutex guards the map, the
 * counter and the stop flag.
 */
#include "peer/PeerTimer.h"

namespace peer {

PeerTimer::PeerTimer() : thread_([this] { run(); }) {}

PeerTimer::~PeerTimer() {
    stop();
}

void PeerTimer::after(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // The counter keeps keys unique, so tasks due at the same instant don't displace each
        // other.
        tasks_.emplace(Key{std::chrono::steady_clock::now() + delay, seq_++}, std::move(task));
    }
    cv_.notify_all();
}

void PeerTimer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PeerTimer::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            cv_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (first->first.first > std::chrono::steady_clock::now()) {
            // A copy: stop() may clear the tasks while this waits, and the wait reads its time
            // point again when it wakes.
            const auto due = first->first.first;
            cv_.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        // Released while the task runs, so the task can itself call after(), which locks the same
        // mutex.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace peer
