#include "sdk/general/BatteryUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/BatteryStatusUtils", "BatteryUtils"};
constexpr const char* kSlot = "BatteryUtils.listener";

}  // namespace

void BatteryUtils::getState(NativeParams params) {
    NativeCall::plain(kClass, "getState", std::move(params));
}

void BatteryUtils::addListener(NativeParams params) {
    NativeCall::listener(kSlot, kClass, "addListener", std::move(params));
}

void BatteryUtils::removeListener(NativeParams params) {
    NativeCall::remove(kSlot, kClass, "removeListener", std::move(params));
}
