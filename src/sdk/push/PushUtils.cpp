#include "sdk/push/PushUtils.h"

#include "sdk/NativeCall.h"
#include "sdk/NativeRequestSlots.h"

namespace {

const NativeClass kClass{PushUtils::ANDROID_CLASS, PushUtils::IOS_CLASS};
// The live start's request; held exactly while the service is started.
constexpr const char* kStartSlot = "PushUtils.start";

enum class On { Phones, IosOnly };

bool sendsOn(On on) {
    const NativeBridge& bridge = NativeBridge::getInstance();
    return bridge.isIOS() || (on == On::Phones && bridge.isAndroid());
}

void send(const char* method, NativeParams params, On on = On::Phones) {
    if (sendsOn(on)) NativeCall::direct(kClass, method, std::move(params));
}

}  // namespace

void PushUtils::start(NativeParams params) {
    if (isStarted() || !sendsOn(On::Phones)) return;
    NativeBridge& bridge = NativeBridge::getInstance();
    NativeRequestSlots& slots = NativeRequestSlots::getInstance();
    const Json request = bridge.createRequest(params, true);
    slots.hold(kStartSlot, request);
    if (bridge.invokeDirect(kClass.forPlatform(bridge.platformName()), "start", request)) return;
    // Left started, the service could never be started again in this run.
    slots.drop(kStartSlot);
    NativeBridge::log("push service start refused");
}

void PushUtils::stop(NativeParams params) {
    send("stop", std::move(params));
    NativeRequestSlots::getInstance().drop(kStartSlot);
}

bool PushUtils::isStarted() {
    return NativeRequestSlots::getInstance().held(kStartSlot) != nullptr;
}

void PushUtils::setNotificationConfigure(NativeParams params) {
    send("setNotificationConfigure", std::move(params));
}

void PushUtils::setPresentationOptions(NativeParams params) {
    send("setPresentationOptions", std::move(params), On::IosOnly);
}

void PushUtils::reportLocation(NativeParams params) {
    send("reportLocation", std::move(params), On::IosOnly);
}

void PushUtils::setBadge(NativeParams params) {
    send("setBadge", std::move(params), On::IosOnly);
}

void PushUtils::setXgApplicationBadgeNumber(NativeParams params) {
    send("setXgApplicationBadgeNumber", std::move(params), On::IosOnly);
}

void PushUtils::getXgApplicationBadgeNumber(NativeParams params) {
    send("getXgApplicationBadgeNumber", std::move(params), On::IosOnly);
}

void PushUtils::getDeviceTokenString(NativeParams params) {
    send("getDeviceTokenString", std::move(params));
}

void PushUtils::getXGTokenString(NativeParams params) {
    send("getXGTokenString", std::move(params));
}

void PushUtils::bindWithIdentifier(NativeParams params) {
    send("bindWithIdentifier", std::move(params));
}

void PushUtils::unbindWithIdentifier(NativeParams params) {
    send("unbindWithIdentifier", std::move(params));
}

void PushUtils::bindWithIdentifiers(NativeParams params) {
    send("bindWithIdentifiers", std::move(params));
}

void PushUtils::unbindWithIdentifiers(NativeParams params) {
    send("unbindWithIdentifiers", std::move(params));
}

void PushUtils::clearAllIdentifiers(NativeParams params) {
    send("clearAllIdentifiers", std::move(params));
}

void PushUtils::updateBindedIdentifiers(NativeParams params) {
    send("updateBindedIdentifiers", std::move(params), On::IosOnly);
}

void PushUtils::identifiersWithType(NativeParams params) {
    send("identifiersWithType", std::move(params), On::IosOnly);
}

void PushUtils::deviceNotificationIsAllowed(NativeParams params) {
    send("deviceNotificationIsAllowed", std::move(params));
}

void PushUtils::sdkVersion(NativeParams params) {
    send("sdkVersion", std::move(params), On::IosOnly);
}

void PushUtils::sendLocalNotification(NativeParams params) {
    send("sendLocalNotification", std::move(params));
}

void PushUtils::cancelLocalNotification(NativeParams params) {
    send("cancelLocalNotification", std::move(params));
}

void PushUtils::cancelAllLocalNotification(NativeParams params) {
    send("cancelAllLocalNotification", std::move(params));
}
