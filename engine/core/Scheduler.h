#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RunningNodeList.h"
#include "engine/core/TimerHandle.h"

namespace eng {

class Node;
class TimerList;

// Runs timers once a frame: those of running nodes (which live on the nodes, so they end
// with them and pause while the node is off the tree) and the scheduler's own, which belong
// to nobody and run until cancelled. Timing rules are those of Node::schedule.
// Owned by the director. Main thread only.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TimerHandle schedule(std::function<void(float)> fn, float interval, unsigned repeat = kRepeatForever,
                         float delay = -1.f);
    TimerHandle scheduleOnce(std::function<void(float)> fn, float delay);
    void unscheduleAll();
    void update(float dt);

private:
    friend class Node;
    void add(Node& node) { nodes_.add(node); }
    void remove(Node& node) { nodes_.remove(node); }

    std::shared_ptr<TimerList> own_;
    RunningNodeList nodes_;
};

}  // namespace eng
