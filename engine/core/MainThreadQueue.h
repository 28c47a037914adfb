#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work posted by any thread, run on the main thread when drained (once a frame by the
// director). Work posted while draining runs at the next drain.
class MainThreadQueue {
public:
    using Runner = std::function<void(std::function<void()>&)>;

    // Any thread. False (and `fn` dropped) once the queue is closed.
    bool post(std::function<void()> fn);
    // Main thread only. Returns how many ran. With a runner, each task is handed to it
    // instead of being called directly (the director runs them under its error guard).
    size_t drain(const Runner& run = {});
    size_t pending() const;
    // Main thread: drops what is waiting and refuses later posts. The director closes its
    // queue when it goes, so the tasks it never ran are freed on the main thread and a
    // worker that still holds the queue cannot add more.
    void close();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    bool closed_ = false;
};

}  // namespace eng
