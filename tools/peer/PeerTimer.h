#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace peer {

// Runs tasks after real-time delays on one thread of its own, in due order (ties in the
// order they were added). Tasks still waiting when it stops are dropped.
class PeerTimer {
public:
    PeerTimer();
    ~PeerTimer();
    PeerTimer(const PeerTimer&) = delete;
    PeerTimer& operator=(const PeerTimer&) = delete;

    void after(std::chrono::milliseconds delay, std::function<void()> task);
    void stop();

private:
    void run();

    using Key = std::pair<std::chrono::steady_clock::time_point, uint64_t>;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::map<Key, std::function<void()>> tasks_;
    uint64_t seq_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace peer
