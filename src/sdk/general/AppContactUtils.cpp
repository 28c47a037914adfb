#include "sdk/general/AppContactUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/AppContactUtils", "AppContactUtils"};
const NativeClass kIosOnly = NativeClass::same("AppContactUtils");
constexpr const char* kSlot = "AppContactUtils.listener";

}  // namespace

void AppContactUtils::addListener(NativeParams params) {
    NativeCall::listener(kSlot, kClass, "addListener", std::move(params));
}

void AppContactUtils::removeListener(NativeParams params) {
    NativeCall::remove(kSlot, kClass, "removeListener", std::move(params));
}

void AppContactUtils::getUri(NativeParams params) {
    NativeCall::plain(kClass, "getUri", std::move(params));
}

void AppContactUtils::launchApp(NativeParams params) {
    NativeCall::plain(kClass, "launchApp", std::move(params));
}

void AppContactUtils::launchAppWithScheme(NativeParams params) {
    const char* method = NativeBridge::getInstance().isIOS() ? "launchApp" : "launchAppWithScheme";
    NativeCall::plain(kClass, method, std::move(params));
}

void AppContactUtils::isInstalledApp(NativeParams params) {
    NativeCall::plain(kClass, "queryApp", std::move(params));
}

void AppContactUtils::getLaunchOptions(NativeParams params) {
    NativeCall::plain(kIosOnly, "getLaunchOptions", std::move(params));
}

void AppContactUtils::cleanLaunchOptions(NativeParams params) {
    NativeCall::plain(kIosOnly, "cleanLaunchOptions", std::move(params));
}

void AppContactUtils::installPackage(NativeParams params) {
    NativeCall::plain(kClass, "installPackage", std::move(params));
}

void AppContactUtils::hasInstallUnKnownApkPermission(NativeParams params) {
    NativeCall::plain(kClass, "hasInstallUnKnownApkPermission", std::move(params));
}

bool AppContactUtils::isInstallPackageMethod() {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isDesktop()) return true;
    if (!bridge.isAndroid()) return false;
    return NativeCall::direct(kClass, "installPackage", NativeParams{{{"fileUrl", ""}}, nullptr});
}

bool AppContactUtils::allowInstallUnKnownApk() {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (!bridge.isAndroid()) return false;
    return bridge.nativeSide().callStaticMethod(kClass.android, "allowInstallUnKnownApk", Json::array());
}
