#include "sdk/quillo/QuilloUtils.h"

#include <stdexcept>

#include "engine/core/Director.h"
#include "sdk/NativeCall.h"
#include "sdk/general/AppContactUtils.h"

namespace {

struct QuilloState {
    bool installed = false;
    std::string downloadPage = QuilloUtils::ANDROID_DOWNLOAD_PAGE;
};

QuilloState& state() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("QuilloUtils needs a director");
    return director->getService<QuilloState>();
}

}  // namespace

void QuilloUtils::createState(eng::Director& director) {
    director.createService<QuilloState>();
}

bool QuilloUtils::isInstalled() {
    return state().installed;
}

std::string QuilloUtils::downloadPage() {
    return state().downloadPage;
}

void QuilloUtils::init() {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isDesktop()) return;
    const bool ios = bridge.isIOS();
    state().downloadPage = ios ? IOS_DOWNLOAD_PAGE : ANDROID_DOWNLOAD_PAGE;
    AppContactUtils::isInstalledApp(
        {{{"scheme", ios ? IOS_SCHEME : ANDROID_PACKAGE}}, [](const Json& retValue, const Json&) {
             const Json installed = retValue.is_object() ? retValue.value("isInstalled", Json(false)) : Json(false);
             state().installed = installed.is_boolean() && installed.get<bool>();
         }});
}

void QuilloUtils::shareImage(NativeParams params) {
    share(std::move(params), ShareType::IMAGE);
}

void QuilloUtils::shareWebUrl(NativeParams params) {
    share(std::move(params), ShareType::WEBURL);
}

void QuilloUtils::share(NativeParams params, const char* type) {
    if (!isInstalled()) {
        if (params.callback) {
            const Json answer{{"error", NOT_INSTALLED}, {"url", downloadPage()}};
            params.callback(answer, nullptr);
        }
        return;
    }
    Json record{{"shareContent", params.fields}, {"type", type}};
    if (const auto guid = params.fields.find("guid"); guid != params.fields.end()) record["guid"] = *guid;
    NativeCall::direct(NativeClass{ANDROID_CLASS, IOS_CLASS}, "share", {std::move(record), std::move(params.callback)});
}
