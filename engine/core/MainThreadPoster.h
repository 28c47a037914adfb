#pragma once

#include <functional>
#include <memory>

namespace eng {

class MainThreadQueue;

// What a worker thread keeps to hand work to the main thread: a weak reference to its
// director's queue. Copyable, any thread. Once the director is gone (its queue closed or
// freed), post() drops the task and returns false, so a worker that outlives its director never
// reaches freed memory.
class MainThreadPoster {
public:
    MainThreadPoster() = default;
    explicit MainThreadPoster(std::weak_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}

    // Any thread: `fn` runs on the main thread at the start of the next frame, or never
    // when the director is gone (then false).
    bool post(std::function<void()> fn) const;
    // The same as post(), so a poster fits wherever a `void(std::function<void()>)` post
    // function is taken.
    void operator()(std::function<void()> fn) const { post(std::move(fn)); }
    bool expired() const { return queue_.expired(); }

private:
    std::weak_ptr<MainThreadQueue> queue_;
};

}  // namespace eng
