/*
 * Each update runs the timers of listed nodes first, then the scheduler's own list, which is
 * shared with the handles it gives out.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"
#include "engine/core/TimerList.h"

namespace eng {

Scheduler::Scheduler(Director& director)
    : director_(director), own_(std::make_shared<TimerList>()), nodes_(&Node::timerSlot_) {}

Scheduler::~Scheduler() = default;

TimerHandle Scheduler::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay) {
    const uint64_t id = own_->add(std::move(fn), interval, repeat, delay);
    return TimerHandle(own_, id);
}

TimerHandle Scheduler::scheduleOnce(std::function<void(float)> fn, float delay) {
    return schedule(std::move(fn), 0.f, 1, delay);
}

void Scheduler::unscheduleAll() {
    // Timers living on nodes are not touched.
    own_->clear();
}

void Scheduler::update(float dt) {
    nodes_.forEach([this, dt](Node& n) {
        // Returning false takes a node without timers off the list, so later updates don't visit
        // it until it is added again.
        if (!n.timers_ || n.timers_->empty()) return false;
        n.timers_->update(dt, director_);
        return true;
    });
    own_->update(dt, director_);
}

}  // namespace eng
