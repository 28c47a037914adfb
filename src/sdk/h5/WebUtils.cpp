#include "sdk/h5/WebUtils.h"

#include "sdk/NativeCall.h"

void WebUtils::launch(NativeParams params) {
    NativeCall::plain({ANDROID_CLASS, IOS_CLASS}, "launch", std::move(params));
}
