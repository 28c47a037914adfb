#include "sdk/sharesdk/ShareSDKUtils.h"

#include "sdk/NativeCall.h"

void ShareSDKUtils::registerApp(NativeParams params) {
    NativeCall::plain({ANDROID_CLASS, IOS_CLASS}, "registerApp", std::move(params));
}
