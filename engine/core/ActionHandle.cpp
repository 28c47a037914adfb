/*
 * Looks the action up by id through a weak pointer, so an expired list reads as inactive.
 */
#include "engine/core/ActionHandle.h"

#include "engine/core/ActionList.h"

namespace eng {

void ActionHandle::stop() {
    if (auto list = list_.lock()) list->stop(id_);
    list_.reset();
}

bool ActionHandle::isActive() const {
    auto list = list_.lock();
    return list && list->contains(id_);
}

}  // namespace eng
