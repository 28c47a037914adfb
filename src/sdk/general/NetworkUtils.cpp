#include "sdk/general/NetworkUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/NetworkChangeUtils", "ConnectUtils"};
constexpr const char* kSlot = "NetworkUtils.observer";

}  // namespace

void NetworkUtils::addNetStateObserver(NativeParams params) {
    NativeCall::listener(kSlot, kClass, "addObserver", std::move(params));
}

void NetworkUtils::removeNetStateObserver(NativeParams params) {
    NativeCall::remove(kSlot, kClass, "removeObserver", std::move(params));
}

void NetworkUtils::getCurrentStatus(NativeParams params) {
    NativeCall::plain(kClass, "getCurrentStatus", std::move(params));
}
