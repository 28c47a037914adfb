/*
 * Reaches the timer through a weak pointer to its list, so a handle may outlive that list.
 */
#include "engine/core/TimerHandle.h"

#include "engine/core/TimerList.h"

namespace eng {

TimerHandle& TimerHandle::operator=(TimerHandle&& o) noexcept {
    if (this != &o) {
        // Cancelled first: once overwritten, the old id could no longer stop its timer.
        cancel();
        list_ = std::move(o.list_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void TimerHandle::cancel() {
    if (auto list = list_.lock()) list->cancel(id_);
    release();
}

void TimerHandle::release() {
    list_.reset();
    id_ = 0;
}

bool TimerHandle::isActive() const {
    auto list = list_.lock();
    return list && list->contains(id_);
}

}  // namespace eng
