#include "sdk/NativeRequestSlots.h"

#include <stdexcept>

#include "engine/core/Director.h"
#include "sdk/NativeBridge.h"

void NativeRequestSlots::drop(const std::string& name) {
    const auto it = slots_.find(name);
    if (it == slots_.end()) return;
    director_.getService<NativeBridge>().forceRemoveCallback(it->second);
    slots_.erase(it);
}

const Json* NativeRequestSlots::held(const std::string& name) const {
    const auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : &it->second;
}
