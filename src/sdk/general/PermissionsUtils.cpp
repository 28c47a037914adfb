#include "sdk/general/PermissionsUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same("com/mirowa/sdk/general/PermissionsUtils");

}  // namespace

void PermissionsUtils::requestPermissions(NativeParams params) {
    NativeCall::plain(kClass, "requestPermissions", std::move(params));
}

void PermissionsUtils::checkPermissions(NativeParams params) {
    NativeCall::plain(kClass, "checkPermissions", std::move(params));
}

void PermissionsUtils::shouldShowRequestPermissionRationale(NativeParams params) {
    NativeCall::plain(kClass, "shouldShowRequestPermissionRationale", std::move(params));
}

void PermissionsUtils::isShouldOpenSetting(NativeParams params) {
    NativeCall::plain(kClass, "isShouldOpenSetting", std::move(params));
}
