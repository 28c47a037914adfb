/*
 * Sends location operations to the native class where it is reached, and answers a one-off fix
 * locally on the desktop. Continuous locators go out as persistent requests whose answers are
 * filed in AMapLocators; stopLocate later uses the same managerId to find the filed record and
 * drop its callback.
 */
#include "sdk/amap/AMapUtils.h"

#include "sdk/NativeCall.h"
#include "sdk/amap/AMapLocation.h"
#include "sdk/amap/AMapLocators.h"

namespace {

const NativeClass kClass{AMapUtils::ANDROID_CLASS, AMapUtils::IOS_CLASS};

void send(const char* method, NativeParams params, bool persistent = false) {
    if (NativeCall::reaches(kClass)) NativeCall::directRequest(kClass, method, std::move(params), persistent);
}

// A locator's answers file it under its id before the caller's callback sees them.
void startLocator(const char* method, NativeParams params) {
    // Wrapped even when the caller gave no callback, because stopping depends on the entry that
    // note files. Each further answer with the same id replaces the stored record.
    params.callback = [callback = std::move(params.callback)](const Json& ret, const Json& answer) {
        AMapLocators::getInstance().note(ret, answer);
        if (callback) callback(ret, answer);
    };
    send(method, std::move(params), true);
}

}  // namespace

void AMapUtils::registerApp(NativeParams params) {
    send("registerApp", std::move(params));
}

void AMapUtils::startOnceLocate(NativeParams params) {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isDesktop()) {
        // Without a callback nothing is queued. Otherwise the closure owns the callback, since
        // params is gone by the time it runs.
        if (NativeCallback callback = std::move(params.callback)) {
            bridge.async([callback = std::move(callback)] {
                const Json sample = AMapLocation::desktopSample().toJson();
                callback(sample, Json{{"retValue", sample}});
            });
        }
        return;
    }
    send("startOnceLocate", std::move(params));
}

void AMapUtils::startBackgroundLocate(NativeParams params) {
    startLocator("startBackgroundLocate", std::move(params));
}

void AMapUtils::startSequentialLocate(NativeParams params) {
    startLocator("startSequentialLocate", std::move(params));
}

void AMapUtils::stopLocate(NativeParams params) {
    // The id is read before params is moved into send, and the callback keeps its own copy.
    const std::optional<std::string> id = AMapLocators::idOf(params.fields);
    params.callback = [id, callback = std::move(params.callback)](const Json& ret, const Json& answer) {
        // The locator is dropped when the stop is answered, not when it is sent, so fixes arriving
        // in between can still reach their callback. Without a usable id the request still goes
        // out, but no entry is dropped.
        if (id) AMapLocators::getInstance().stop(*id);
        if (callback) callback(ret, answer);
    };
    send("stopLocate", std::move(params));
}

void AMapUtils::isAMapDataAvailable(NativeParams params) {
    send("isAMapDataAvailable", std::move(params));
}

Json AMapUtils::onceLocateOptions() {
    const NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isAndroid()) return {{"locationMode", LocationMode::Hight_Accuracy}};
    // Keep isReGeocode on: AMapLocation::read takes the iOS address from reGeocode and gives
    // nothing when one of its four texts is missing.
    if (bridge.isIOS()) {
        return {{"isReGeocode", true},
                {"locationTimeout", 30},
                {"reGeocodeTimeout", 30},
                {"desiredAccuracy", Accuracy::kCLLocationAccuracyHundredMeters}};
    }
    return Json::object();
}
