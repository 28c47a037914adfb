#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RunningNodeList.h"
#include "engine/core/TimerHandle.h"

namespace eng {

class Director;
class Node;
class TimerList;

// Runs timers once a frame: those of running nodes (which live on the nodes, so they end
// with them and pause while the node is off the tree) and the scheduler's own, which belong
// to nobody and run until cancelled. Timing rules are those of Node::schedule.
// A callback that throws goes to the director's error hook; the other timers still run.
// Owned by the director. Main thread only.
class Scheduler {
public:
    explicit Scheduler(Director& director);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    [[nodiscard]] TimerHandle schedule(std::function<void(float)> fn, float interval, unsigned repeat = kRepeatForever,
                                       float delay = -1.f);
    [[nodiscard]] TimerHandle scheduleOnce(std::function<void(float)> fn, float delay);
    void unscheduleAll();
    void update(float dt);

private:
    friend class Node;
    void add(Node& node) { nodes_.add(node); }
    void remove(Node& node) { nodes_.remove(node); }

    Director& director_;
    std::shared_ptr<TimerList> own_;
    RunningNodeList nodes_;
};

}  // namespace eng
