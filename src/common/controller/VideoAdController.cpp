/*
 * Plays and preloads video ads through the ad SDK and brings each answer back to its requester.
 * take files the callback in pending_ under a fresh number, which travels to the SDK as "extra"
 * and returns in the answer, where onAnswer uses it to find the callback. An entry is removed
 * before its callback runs, so a request is answered at most once.
 */
#include "common/controller/VideoAdController.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/manager/DeviceManager.h"
#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/mwone/MWOneAdSdkUtils.h"

namespace {

// The callback finds the controller through the director at answer time, so an answer that comes
// after the controller is gone is dropped. The director is held by reference and has to outlive
// the request.
NativeParams sdkParams(eng::Director& director, int number) {
    return {{{"extra", number}}, [&director](const Json& ret, const Json&) {
                if (auto* self = director.findService<VideoAdController>()) self->onAnswer(ret);
            }};
}

}  // namespace

VideoAdController::VideoAdController(eng::Director& director) : director_(director) {}

// Numbers the request and stores it under the number's text, since onAnswer reads "extra" as text:
// 7 is filed as "7". A null funcType or an empty callback gives no number, and the callers then
// leave the SDK alone.
std::optional<int> VideoAdController::take(const Json& funcType, Callback callback) {
    if (funcType.is_null() || !callback) {
        printLog(TAG, "%s", BAD_PARAMS_TEXT);
        return std::nullopt;
    }
    const int number = ++counter_;
    pending_[std::to_string(number)] = {funcType, std::move(callback), false};
    return number;
}

void VideoAdController::preloadVideoAd(const Json& funcType, Callback callback) {
    const std::optional<int> number = take(funcType, std::move(callback));
    if (number) MWOneAdSdkUtils::preloadVideoAd(sdkParams(director_, *number));
}

void VideoAdController::showVideoAd(const Json& funcType, Callback callback) {
    // Below this system level the ad starts without asking for the permission.
    if (DeviceManager::getSDKVersionInt() < kPermissionSdkLevel) return startShow(funcType, std::move(callback));
    const char* permission = PermissionsUtils::READ_PHONE_STATE;
    PermissionsUtils::requestPermissions(
        {{{"permissions", Json::array({permission})}},
         [&director = director_, funcType, callback = std::move(callback), permission](const Json& ret, const Json&) {
             // The answer is keyed by permission name; a missing entry reads as null and counts as
             // not granted.
             const Json entry = ret.is_object() ? ret.value(permission, Json()) : Json();
             if (!entry.is_object() ||
                 entry.value("grantResult", Json()) != PermissionsUtils::Permission::PERMISSION_GRANTED) {
                 // Without the permission the player gets an alert and the requester's callback
                 // isn't called.
                 DisplayUtils::openAlert(NO_PERMISSION_TEXT);
                 return;
             }
             if (auto* self = director.findService<VideoAdController>()) self->startShow(funcType, callback);
         }});
}

void VideoAdController::startShow(const Json& funcType, Callback callback) {
    const std::optional<int> number = take(funcType, std::move(callback));
    if (number) MWOneAdSdkUtils::showVideoAd(sdkParams(director_, *number));
}

void VideoAdController::onAnswer(const Json& answer) {
    printLog(TAG, "ad func:%s", answer.dump().c_str());
    if (!answer.is_object() || !answer.contains("action")) return;
    const std::string action = Record::text(answer, "action");
    const auto it = pending_.find(Record::text(answer, "extra"));
    const Json channel = answer.value("channel", Json());
    using A = MWOneAdSdkUtils::ActionType;
    // Comes before the pending test, so the player sees the alert even when the answer matches no
    // request.
    if (action == A::ADSDK_ACTION_VIDEO_FAILED) {
        DisplayUtils::openAlert(PLAY_FAILED_TEXT);
        return;
    }
    // An unknown number, or one already answered, is ignored.
    if (it == pending_.end()) return;
    Json reply;
    // Either action completes the request. If both arrive, the first removes the entry and the
    // second finds nothing.
    if (action == A::ADSDK_ACTION_VIDEO_COMPLETE || action == A::ADSDK_ACTION_VIDEO_END) {
        reply = {{"complete", true}, {"channel", channel}, {"money", answer.value("money", Json())}};
    } else if (action == A::ADSDK_ACTION_VIDEO_LOADSUC || action == A::ADSDK_ACTION_VIDEO_LOADFAILED) {
        reply = {{"loaded", action == A::ADSDK_ACTION_VIDEO_LOADSUC}, {"channel", channel}};
    } else {
        // Other actions leave the request pending for a later answer.
        return;
    }
    // The callback is moved out and its entry erased before the call, so it can request another ad
    // and change pending_ freely.
    Callback callback = std::move(it->second.callback);
    pending_.erase(it);
    if (callback) tryCall(callback, reply);
}
