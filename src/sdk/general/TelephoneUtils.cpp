#include "sdk/general/TelephoneUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/TelephonyUtils", "TelephoneUtils"};
constexpr const char* kSlot = "TelephoneUtils.listener";

}  // namespace

void TelephoneUtils::getPhoneState(NativeParams params) {
    NativeCall::plain(kClass, "getState", std::move(params));
}

void TelephoneUtils::callPhone(NativeParams params) {
    NativeCall::plain(kClass, "call", std::move(params));
}

void TelephoneUtils::addListener(NativeParams params) {
    NativeCall::listener(kSlot, kClass, "addListener", std::move(params));
}

void TelephoneUtils::removeListener(NativeParams params) {
    NativeCall::remove(kSlot, kClass, "removeListener", std::move(params));
}
