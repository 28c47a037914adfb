#include "sdk/general/VibrateUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kIos = NativeClass::same("VibrateUtils");
const NativeClass kAndroid = NativeClass::same("com/mirowa/sdk/general/VibrateUtils");

}  // namespace

void VibrateUtils::vibrate(NativeParams params) {
    NativeCall::plain(kIos, "vibrate", std::move(params));
}

void VibrateUtils::feedback(NativeParams params) {
    NativeCall::plain(kIos, "feedback", std::move(params));
}

void VibrateUtils::singleVibrate(NativeParams params) {
    NativeCall::plain(kAndroid, "singleVibrate", std::move(params));
}

void VibrateUtils::continuesVibrate(NativeParams params) {
    NativeCall::plain(kAndroid, "continuesVibrate", std::move(params));
}

void VibrateUtils::vibrationCancel(NativeParams params) {
    NativeCall::plain(kAndroid, "vibrationCancel", std::move(params));
}
