#include "sdk/aliyun/AliyunUtils.h"

#include "sdk/NativeCall.h"

void AliyunUtils::registerApp(NativeParams params) {
    NativeCall::plain({ANDROID_CLASS, IOS_CLASS}, "registerApp", std::move(params));
}
