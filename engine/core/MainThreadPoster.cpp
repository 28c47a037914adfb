#include "engine/core/MainThreadPoster.h"

#include "engine/core/MainThreadQueue.h"

namespace eng {

bool MainThreadPoster::post(std::function<void()> fn) const {
    std::shared_ptr<MainThreadQueue> queue = queue_.lock();
    if (!queue) return false;
    queue->post(std::move(fn));
    return true;
}

}  // namespace eng
