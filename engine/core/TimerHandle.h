#pragma once

#include <climits>
#include <cstdint>
#include <memory>

namespace eng {

class TimerList;

inline constexpr unsigned kRepeatForever = UINT_MAX;

// Move-only owner of one timer: destroying the handle, or assigning another timer to it,
// cancels the timer, so a callback capturing `this` ends with the object holding its handle.
// release() lets the timer run on without a handle (fire-and-forget; it still ends with the
// node or scheduler that runs it). cancel() is harmless after the timer ran out or its owner
// was destroyed. Main thread only.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(std::weak_ptr<TimerList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    TimerHandle(TimerHandle&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    TimerHandle& operator=(TimerHandle&& o) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

    void cancel();
    // Gives the timer up without cancelling it; the handle is empty afterwards.
    void release();
    // True while the timer will still fire.
    bool isActive() const;

private:
    std::weak_ptr<TimerList> list_;
    uint64_t id_ = 0;
};

}  // namespace eng
