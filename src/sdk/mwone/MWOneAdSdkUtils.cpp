#include "sdk/mwone/MWOneAdSdkUtils.h"

#include <initializer_list>
#include <string>

#include "sdk/NativeCall.h"

namespace {

using Action = MWOneAdSdkUtils::ActionType;

const NativeClass kClass = NativeClass::same(MWOneAdSdkUtils::CLASS);

// How one operation answers without the SDK.
struct Operation {
    const char* method;
    const char* slot;
    const char* failed;                                 // when the call or its answer fails
    std::initializer_list<const char*> desktopAnswers;  // in order, before the call returns
};

const Operation kPreload{"preloadVideoAd",
                         "MWOneAdSdkUtils.preloadVideoAd",
                         Action::ADSDK_ACTION_VIDEO_LOADFAILED,
                         {Action::ADSDK_ACTION_VIDEO_LOADSUC}};
const Operation kShow{"showVideoAd",
                      "MWOneAdSdkUtils.showVideoAd",
                      Action::ADSDK_ACTION_VIDEO_FAILED,
                      {Action::ADSDK_ACTION_VIDEO_COMPLETE, Action::ADSDK_ACTION_VIDEO_DISMISS}};

Json answerRecord(const char* channel, const char* action, const Json& extra) {
    return Json{{"channel", channel},
                {"type", MWOneAdSdkUtils::Type::ADSDK_TYPE_SHOWVIDEO},
                {"action", action},
                {"extra", extra}};
}

// The fields the rewarded-video service reads, with their types.
bool isWellFormed(const Json& ret) {
    if (!ret.is_object()) return false;
    const auto action = ret.find("action");
    if (action == ret.end() || !action->is_string()) return false;
    const auto money = ret.find("money");
    return money == ret.end() || money->is_null() || money->is_number();
}

void request(const Operation& op, NativeParams params) {
    NativeBridge& bridge = NativeBridge::getInstance();
    const auto found = params.fields.find("extra");
    const Json extra = found == params.fields.end() ? Json() : *found;
    const NativeCallback callback = std::move(params.callback);
    params.callback = nullptr;
    if (bridge.isDesktop()) {
        for (const char* action : op.desktopAnswers) {
            const Json record = answerRecord("winTest", action, extra);
            if (callback) callback(record, Json{{"retValue", record}});
        }
        return;
    }
    if (callback) {
        params.callback = [callback, failed = op.failed, extra](const Json& ret, const Json& answer) {
            if (isWellFormed(ret)) return callback(ret, answer);
            NativeBridge::log(std::string("rewarded-video answer malformed (") + failed + ")");
            callback(answerRecord("null", failed, extra), answer);
        };
    }
    const ExpressCall call = NativeCall::oneLive(op.slot, kClass, op.method, std::move(params), true);
    if (!call.ok && callback) {
        const Json record = answerRecord("null", op.failed, extra);
        callback(record, Json{{"retValue", record}});
    }
}

}  // namespace

void MWOneAdSdkUtils::preloadVideoAd(NativeParams params) {
    request(kPreload, std::move(params));
}

void MWOneAdSdkUtils::showVideoAd(NativeParams params) {
    request(kShow, std::move(params));
}
