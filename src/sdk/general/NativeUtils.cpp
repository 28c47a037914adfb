#include "sdk/general/NativeUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kPlatform{"com/mirowa/sdk/general/AndroidExclusiveUtils", "iOSExclusiveUtils"};
const NativeClass kOrientation{"com/mirowa/sdk/general/OrientationUtils", "OrientationUtils"};
const NativeClass kAndroidOnly = NativeClass::same(kPlatform.android);
const NativeClass kIosOnly = NativeClass::same(kPlatform.ios);

}  // namespace

void NativeUtils::showActivityIndicator(NativeParams params) {
    NativeCall::plain(kPlatform, "showActivityIndicator", std::move(params));
}

void NativeUtils::hideActivityIndicator(NativeParams params) {
    NativeCall::plain(kPlatform, "hideActivityIndicator", std::move(params));
}

void NativeUtils::showAlertView(NativeParams params) {
    NativeCall::plain(kPlatform, "showAlertView", std::move(params));
}

void NativeUtils::fetchRAMInfo(NativeParams params) {
    NativeCall::plain(kPlatform, "fetchRAMInfo", std::move(params));
}

void NativeUtils::changeOrientation(NativeParams params) {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isDesktop()) {
        if (NativeCallback callback = std::move(params.callback))
            bridge.async([callback = std::move(callback)] { callback(nullptr, nullptr); });
        return;
    }
    NativeCall::plain(kOrientation, "changeOrientation", std::move(params));
}

void NativeUtils::recoverOrientation(NativeParams params) {
    NativeCall::plain(kOrientation, "recoverOrientation", std::move(params));
}

void NativeUtils::getDisplayCutout(NativeParams params) {
    NativeCall::plain(kAndroidOnly, "getDisplayCutout", std::move(params));
}

void NativeUtils::getSafeAreaInsets(NativeParams params) {
    NativeCall::plain(kIosOnly, "getSafeAreaInsets", std::move(params));
}

void NativeUtils::isSpecialScreen(NativeParams params) {
    NativeCall::plain(kPlatform, "isSpecialScreen", std::move(params));
}

void NativeUtils::openSettings(NativeParams params) {
    NativeCall::plain(kAndroidOnly, "openSettings", std::move(params));
}

void NativeUtils::fetchDeviceInfo(NativeParams params) {
    NativeCall::plain(kPlatform, "fetchDeviceInfo", std::move(params));
}
