#include "sdk/h5/WebUtils.h"

#include <optional>
#include <string>

#include "engine/services/UrlOpener.h"
#include "record/Record.h"
#include "sdk/NativeCall.h"
#include "sdk/NativeRequestSlots.h"

namespace {

const NativeClass kClass{WebUtils::ANDROID_CLASS, WebUtils::IOS_CLASS};

// The slot of an open instance; only texts and whole numbers name one.
std::optional<std::string> instanceSlot(const Json& id) {
    if (!id.is_string() && !id.is_number_integer()) return std::nullopt;
    return "WebUtils.instance." + id.dump();
}

// Drops the push callback of the instance `id` names and forgets it, when it is open.
void close(const Json& id) {
    if (const auto slot = instanceSlot(id)) NativeRequestSlots::getInstance().drop(*slot);
}

void plain(const char* method, NativeParams params) {
    NativeCall::plain(kClass, method, std::move(params));
}

}  // namespace

void WebUtils::launch(NativeParams params) {
    plain("launch", std::move(params));
}

void WebUtils::push(NativeParams params) {
    const auto url = params.fields.find("url");
    if (url != params.fields.end() && !(url->is_string() && eng::UrlOpener::isAllowedUrl(url->get<std::string>()))) {
        NativeBridge::log("web view refused: only http and https pages open");
        return;
    }
    NativeCallback callback = std::move(params.callback);
    params.callback = [callback = std::move(callback)](const Json& ret, const Json& answer) {
        if (const auto slot = instanceSlot(Record::field(ret, "id")))
            NativeRequestSlots::getInstance().hold(*slot, answer);
        if (callback) callback(ret, answer);
    };
    NativeBridge::getInstance().invokeNativeExpress(kClass.forPlatform(NativeBridge::getInstance().platformName()),
                                                    "push", std::move(params), true);
}

void WebUtils::pop(NativeParams params) {
    NativeCallback callback = std::move(params.callback);
    params.callback = [callback = std::move(callback)](const Json& ret, const Json& answer) {
        close(Record::field(ret, "id"));
        if (callback) callback(ret, answer);
    };
    plain("pop", std::move(params));
}

void WebUtils::popWithInstanceId(NativeParams params) {
    const Json id = Record::field(params.fields, "id");
    NativeCallback callback = std::move(params.callback);
    params.callback = [id, callback = std::move(callback)](const Json& ret, const Json& answer) {
        close(id);
        if (callback) callback(ret, answer);
    };
    plain("popWithInstanceId", std::move(params));
}

bool WebUtils::isOpen(const Json& id) {
    const auto slot = instanceSlot(id);
    return slot && NativeRequestSlots::getInstance().held(*slot) != nullptr;
}

void WebUtils::isCanBack(NativeParams params) {
    plain("isCanBack", std::move(params));
}

void WebUtils::back(NativeParams params) {
    plain("back", std::move(params));
}

void WebUtils::isCanForward(NativeParams params) {
    plain("isCanForward", std::move(params));
}

void WebUtils::forward(NativeParams params) {
    plain("forward", std::move(params));
}

void WebUtils::clearCache(NativeParams params) {
    plain("clearCache", std::move(params));
}

void WebUtils::clearHistory(NativeParams params) {
    plain("clearHistory", std::move(params));
}

void WebUtils::clearFormData(NativeParams params) {
    plain("clearFormData", std::move(params));
}

void WebUtils::canUseTbsPlayer(NativeParams params) {
    plain("canUseTbsPlayer", std::move(params));
}

void WebUtils::openVideo(NativeParams params) {
    plain("openVideo", std::move(params));
}
