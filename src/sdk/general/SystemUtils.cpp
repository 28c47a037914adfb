#include "sdk/general/SystemUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/SystemUtils", "SystemUtils"};

}  // namespace

bool SystemUtils::getSystemSdcardPath(NativeParams params) {
    return NativeCall::plain(kClass, "getSystemSdcardPath", std::move(params)).ok;
}

bool SystemUtils::getSDKVersionInt(NativeParams params) {
    return NativeCall::plain(kClass, "getSDKVersionInt", std::move(params)).ok;
}
