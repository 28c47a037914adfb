#include "sdk/general/SMSUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same("com/mirowa/sdk/general/SMSUtils");
constexpr const char* kListenerSlot = "SMSUtils.listener";
constexpr const char* kObserverSlot = "SMSUtils.observer";

}  // namespace

void SMSUtils::addListener(NativeParams params) {
    NativeCall::listener(kListenerSlot, kClass, "addListener", std::move(params));
}

void SMSUtils::removeListener(NativeParams params) {
    NativeCall::remove(kListenerSlot, kClass, "removeListener", std::move(params));
}

void SMSUtils::addObserver(NativeParams params) {
    NativeCall::listener(kObserverSlot, kClass, "addObserver", std::move(params));
}

void SMSUtils::removeObserver(NativeParams params) {
    NativeCall::remove(kObserverSlot, kClass, "removeObserver", std::move(params));
}

void SMSUtils::fetchSmsMessages(NativeParams params) {
    NativeCall::plain(kClass, "fetchSmsMessages", std::move(params));
}
