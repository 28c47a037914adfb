#include "sdk/push/PushUtils.h"

#include "sdk/NativeCall.h"
#include "sdk/NativeRequestSlots.h"

namespace {

constexpr const char* kStartSlot = "PushUtils.start";

}  // namespace

void PushUtils::start(NativeParams params) {
    if (NativeRequestSlots::getInstance().held(kStartSlot)) return;
    NativeCall::oneLive(kStartSlot, {ANDROID_CLASS, IOS_CLASS}, "start", std::move(params), true);
}
