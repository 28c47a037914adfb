#include "sdk/general/CaptureScreenUtils.h"

#include "sdk/NativeCall.h"

bool CaptureScreenUtils::captureScreen(NativeParams params) {
    return NativeCall::direct({"com/mirowa/sdk/general/CaptureScreenUtils", "CaptureScreenUtils"}, "captureScreen",
                              std::move(params));
}
