#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/ActionHandle.h"
#include "phz/round/model/PHZMQItemData.h"

namespace phz {

// The push queue of the table: room pushes wait here in arrival order and run one every 0.1 s
// while the queue runs; it holds them while the table scene loads and the hands are dealt.
// "room.init" and "room.sync" empty it and run at once. Main thread only; the timer is the
// core scheduler's, so it moves with the engine's clock.
class PHZMQController {
public:
    enum Status { RUNING = 1, PAUSE = 2, STOP = 3 };
    static constexpr int INIT_CAPACITY = 20;
    // Past this many waiting pushes the queue refuses more (logged): the round cannot be
    // followed any more, and the next room init or comeback starts it afresh.
    static constexpr int MAX_WAITING = 4096;
    static constexpr float UPDATE_INTERVAL = 0.1f;

    PHZMQController();
    ~PHZMQController();
    PHZMQController(const PHZMQController&) = delete;
    PHZMQController& operator=(const PHZMQController&) = delete;

    void push(const Json& serverData, PHZMQItemData::Callback callback, const std::string& path);
    void pop();
    void run();
    void pause();
    void stop();
    void cleanMq();
    void catStatus() const;

    Status getStatus() const { return status_; }
    int getSize() const { return size_; }
    int getCapacity() const { return static_cast<int>(buffer_.size()); }
    bool hasTimer() const { return timer_.has_value(); }

    // Whether a push of that path may enter the queue.
    static bool admits(const std::string& path, const Json& serverData);

private:
    void drive();
    void passThrough(const Json& serverData, const PHZMQItemData::Callback& callback, const std::string& path);
    void runItem(const PHZMQItemData::Callback& callback, const Json& serverData, const std::string& path);
    void scheduleWaiting();
    void onTick();
    void stopTimer();
    void grow();
    int next(int index) const { return index % static_cast<int>(buffer_.size()) + 1; }

    std::vector<PHZMQItemData> buffer_;  // slots 1..n at indexes 0..n-1
    int front_ = 0;
    int back_ = 0;
    int size_ = 0;
    Status status_ = STOP;
    float updateInv_ = UPDATE_INTERVAL;
    std::optional<eng::ActionHandle> timer_;
    int64_t perTriggerTime_ = 0;
};

}  // namespace phz
