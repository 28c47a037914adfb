#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Director;

// The timers of one owner (a node, or the scheduler itself). Cancelling and adding are safe
// from inside a callback: a timer added during update() waits for the next update. A
// callback that throws is reported to the director and the remaining timers still fire.
// Main thread only.
class TimerList {
public:
    uint64_t add(std::function<void(float)> fn, float interval, unsigned repeat, float delay);
    void cancel(uint64_t id);
    bool contains(uint64_t id) const;
    void clear();
    bool empty() const;
    void update(float dt, Director& director);

private:
    struct Timer {
        uint64_t id;
        std::function<void(float)> fn;
        double interval;
        double remaining;      // time until the next firing
        double sinceFire = 0;  // time since the previous firing (or the start)
        unsigned left;         // firings left; kRepeatForever for no end
        bool alive = true;
        bool fresh = true;  // added during the running update
    };
    void fire(Timer& t, Director& director);
    void compact();

    std::vector<Timer> timers_;
    uint64_t nextId_ = 1;
    int updating_ = 0;
};

}  // namespace eng
