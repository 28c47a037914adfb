#include "engine/core/TimerHandle.h"

#include "engine/core/TimerList.h"

namespace eng {

void TimerHandle::cancel() {
    if (auto list = list_.lock()) list->cancel(id_);
    list_.reset();
}

bool TimerHandle::isActive() const {
    auto list = list_.lock();
    return list && list->contains(id_);
}

}  // namespace eng
