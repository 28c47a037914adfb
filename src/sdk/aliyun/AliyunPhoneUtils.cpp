#include "sdk/aliyun/AliyunPhoneUtils.h"

#include "sdk/NativeCall.h"

void AliyunPhoneUtils::setAuthSDKInfo(NativeParams params) {
    NativeCall::plain({ANDROID_CLASS, IOS_CLASS}, "setAuthSDKInfo", std::move(params));
}
