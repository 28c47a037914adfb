/*
 * Starts a single location fix and hands its outcome to one callback. A request passes through the
 * permission prompt when the device is Android at level 23 or above, then through the locate call
 * with options picked per platform; elsewhere it goes straight to the locate call. The overload
 * taking an event record only unwraps a callback token and forwards to the other one.
 */
#include "common/controller/LocationController.h"

#include <memory>
#include <utility>

#include "core/manager/DeviceManager.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/amap/AMapLocation.h"
#include "sdk/amap/AMapUtils.h"
#include "sdk/general/PermissionsUtils.h"

namespace {

// A permission missing from the answer reads as -1 and so counts as refused.
bool granted(const Json& answer, const char* permission) {
    const Json& entry = Record::object(answer, permission);
    return Record::integer(entry, "grantResult", -1) == PermissionsUtils::Permission::PERMISSION_GRANTED;
}

}  // namespace

// Copying into a std::string makes the comparisons below compare text, not pointers. A platform
// that is neither Android nor iOS gets an empty object.
Json LocationController::optionsFor(const char* platform) {
    const std::string name = platform;
    if (name == NativeBridge::PLATFORM_ANDROID) return {{"locationMode", AMapUtils::LocationMode::Hight_Accuracy}};
    if (name == NativeBridge::PLATFORM_IOS) {
        return {{"isReGeocode", true},
                {"locationTimeout", 30},
                {"reGeocodeTimeout", 30},
                {"desiredAccuracy", AMapUtils::Accuracy::kCLLocationAccuracyHundredMeters}};
    }
    return Json::object();
}

void LocationController::onceLocation(EventCallbacks::Callback callback) {
    NativeBridge& bridge = NativeBridge::getInstance();
    const std::string platform = bridge.platformName();
    // The lambdas below are copied into callbacks that run later; sharing one holder lets every
    // copy reach the same callback, which may also be empty.
    auto shared = std::make_shared<EventCallbacks::Callback>(std::move(callback));
    auto answer = [shared](const Json& record) {
        if (*shared) (*shared)(record);
    };
    const auto start = [options = optionsFor(platform.c_str()), answer, withCallback = bridge.hasBridge()] {
        NativeParams params{options, {}};
        if (withCallback) params.callback = [answer](const Json& ret, const Json&) { answer(ret); };
        AMapUtils::startOnceLocate(std::move(params));
    };
    // Level 22 goes straight to start(), level 23 asks first. On the asking path this method
    // returns at once, and the prompt's callback either starts the fix or answers with the empty
    // record.
    if (bridge.isAndroid() && DeviceManager::getSDKVersionInt() >= kPermissionSdkLevel) {
        const char* permission = PermissionsUtils::ACCESS_FINE_LOCATION;
        PermissionsUtils::requestPermissions(
            {{{"permissions", Json::array({permission})}}, [start, answer, permission](const Json& ret, const Json&) {
                 if (granted(ret, permission)) return start();
                 answer(Json::object());
             }});
        return;
    }
    start();
    // The desktop has no location service: the sample answers at once.
    if (bridge.isDesktop()) answer(AMapLocation::desktopSample().toJson());
}

void LocationController::onceLocation(const Json& data) {
    if (!data.is_object() || !EventCallbacks::getInstance().has(data.value("callback", Json()))) return;
    // The token is copied because the answer can arrive after the caller's data is gone.
    const Json token = data["callback"];
    onceLocation([token](const Json& record) { EventCallbacks::getInstance().call(token, record); });
}
