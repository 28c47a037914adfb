#pragma once

#include <climits>
#include <cstdint>
#include <memory>

namespace eng {

class TimerList;

inline constexpr unsigned kRepeatForever = UINT_MAX;

// Move-only handle to one timer. Dropping the handle does not cancel the timer; cancel()
// does, and is harmless after the timer ran out or its owner was destroyed. Main thread only.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(std::weak_ptr<TimerList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    TimerHandle(TimerHandle&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    TimerHandle& operator=(TimerHandle&& o) noexcept {
        list_ = std::move(o.list_);
        id_ = o.id_;
        o.id_ = 0;
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

    void cancel();
    // True while the timer will still fire.
    bool isActive() const;

private:
    std::weak_ptr<TimerList> list_;
    uint64_t id_ = 0;
};

}  // namespace eng
