/*
 * Holds the queue alive just for one post, by locking the weak reference.
 */
#include "engine/core/MainThreadPoster.h"

#include "engine/core/MainThreadQueue.h"

namespace eng {

bool MainThreadPoster::post(std::function<void()> fn) const {
    std::shared_ptr<MainThreadQueue> queue = queue_.lock();
    return queue && queue->post(std::move(fn));
}

}  // namespace eng
