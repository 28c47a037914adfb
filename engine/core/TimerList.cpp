#include "engine/core/TimerList.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/TimerHandle.h"

namespace eng {

namespace {
// Frame steps are floats summed in doubles: a tolerance keeps "at or after" exact for
// intervals that are whole numbers of frames.
constexpr double kEpsilon = 1e-6;
}  // namespace

uint64_t TimerList::add(std::function<void(float)> fn, float interval, unsigned repeat, float delay) {
    const uint64_t id = nextId_++;
    const double iv = std::max(0.f, interval);
    const double first = delay < 0.f ? iv : delay;
    timers_.push_back(Timer{id, std::move(fn), iv, first, 0.0, repeat == 0 ? 1u : repeat, true, updating_ > 0});
    return id;
}

void TimerList::cancel(uint64_t id) {
    for (Timer& t : timers_) {
        if (t.id == id) t.alive = false;
    }
    if (updating_ == 0) compact();
}

bool TimerList::contains(uint64_t id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id && t.alive; });
}

void TimerList::clear() {
    for (Timer& t : timers_) t.alive = false;
    if (updating_ == 0) timers_.clear();
}

bool TimerList::empty() const {
    return std::none_of(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; });
}

void TimerList::update(float dt, Director& director) {
    ++updating_;
    // Index loop: callbacks may append (the vector may reallocate).
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!timers_[i].alive || timers_[i].fresh) continue;
        timers_[i].remaining -= dt;
        timers_[i].sinceFire += dt;
        if (timers_[i].remaining <= kEpsilon) fire(timers_[i], director);
    }
    --updating_;
    for (Timer& t : timers_) t.fresh = false;
    if (updating_ == 0) compact();
}

void TimerList::fire(Timer& t, Director& director) {
    const float since = static_cast<float>(t.sinceFire);
    t.sinceFire = 0;
    if (t.left != kRepeatForever && --t.left == 0) t.alive = false;
    // Keep the cadence of the due times; after a long frame that missed several, start again
    // from now rather than firing a burst.
    t.remaining += t.interval;
    if (t.remaining <= kEpsilon) t.remaining = t.interval;
    // Copy: the callback may add timers and so move the vector.
    auto fn = t.fn;
    director.guard("timer", [&] { fn(since); });
}

void TimerList::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.alive; }),
                  timers_.end());
}

}  // namespace eng
