#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work posted by any thread, run on the main thread when drained (once a frame by the
// director). Work posted while draining runs at the next drain.
class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    // Main thread only. Returns how many ran.
    size_t drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace eng
