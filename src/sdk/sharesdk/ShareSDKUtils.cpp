#include "sdk/sharesdk/ShareSDKUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{ShareSDKUtils::ANDROID_CLASS, ShareSDKUtils::IOS_CLASS};
const NativeClass kIosOnly{"", ShareSDKUtils::IOS_CLASS};

}  // namespace

void ShareSDKUtils::registerApp(NativeParams params) {
    NativeCall::directWhereReached(kClass, "registerApp", std::move(params));
}

void ShareSDKUtils::share(NativeParams params) {
    NativeCall::directWhereReached(kClass, "share", std::move(params));
}

void ShareSDKUtils::shareActionSheet(NativeParams params) {
    NativeCall::directWhereReached(kClass, "shareActionSheet", std::move(params));
}

void ShareSDKUtils::shareEditor(NativeParams params) {
    NativeCall::directWhereReached(kIosOnly, "shareEditor", std::move(params));
}

void ShareSDKUtils::authorize(NativeParams params) {
    NativeCall::directWhereReached(kClass, "authorize", std::move(params));
}

int ShareSDKUtils::webpageType() {
    return NativeBridge::getInstance().isAndroid() ? ContentType::WebpageWithAndroid : ContentType::Auto;
}
