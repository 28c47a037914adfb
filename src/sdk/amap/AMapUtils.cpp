#include "sdk/amap/AMapUtils.h"

#include "sdk/NativeCall.h"

void AMapUtils::registerApp(NativeParams params) {
    NativeCall::plain({ANDROID_CLASS, IOS_CLASS}, "registerApp", std::move(params));
}
