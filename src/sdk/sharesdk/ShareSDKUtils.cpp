#include "sdk/sharesdk/ShareSDKUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{ShareSDKUtils::ANDROID_CLASS, ShareSDKUtils::IOS_CLASS};
const NativeClass kIosOnly{"", ShareSDKUtils::IOS_CLASS};

void send(const NativeClass& cls, const char* method, NativeParams params) {
    if (NativeCall::reaches(cls)) NativeCall::directRequest(cls, method, std::move(params));
}

}  // namespace

void ShareSDKUtils::registerApp(NativeParams params) {
    send(kClass, "registerApp", std::move(params));
}

void ShareSDKUtils::share(NativeParams params) {
    send(kClass, "share", std::move(params));
}

void ShareSDKUtils::shareActionSheet(NativeParams params) {
    send(kClass, "shareActionSheet", std::move(params));
}

void ShareSDKUtils::shareEditor(NativeParams params) {
    send(kIosOnly, "shareEditor", std::move(params));
}

void ShareSDKUtils::authorize(NativeParams params) {
    send(kClass, "authorize", std::move(params));
}

int ShareSDKUtils::webpageType() {
    return NativeBridge::getInstance().isAndroid() ? ContentType::WebpageWithAndroid : ContentType::Auto;
}
