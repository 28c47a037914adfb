#include "sdk/wx/WeixinUtils.h"

#include "sdk/NativeCall.h"

void WeixinUtils::registerApp(NativeParams params) {
    params.fields["checkSignature"] = true;
    NativeCall::direct({ANDROID_CLASS, IOS_CLASS}, "registerApp", std::move(params));
}
