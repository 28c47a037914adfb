#include "platform/StoreChannelAdapter.h"

#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "platform/PlatformManager.h"
#include "sdk/mwone/MWOneSdkUtils.h"

namespace {

bool succeeded(const Json& answer) {
    return answer.is_object() && answer.value("result", Json()) == true;
}

bool hasData(const Json& answer) {
    return answer.is_object() && answer.contains("data") && answer["data"].is_object();
}

}  // namespace

void StoreChannelAdapter::init(PlatformManager& manager, const Json&) {
    openId_.clear();
    manager.setPlatformPay(true);
    manager.setLoginType(PlatformManager::LOGINTYPE_SDK);
}

bool StoreChannelAdapter::login(const LoginCallback& callback) {
    MWOneSdkUtils::login({{}, [this, callback](const Json& answer, const Json&) { onLogin(answer, callback); }});
    return true;
}

void StoreChannelAdapter::onLogin(const Json& answer, const LoginCallback& callback) {
    if (!answer.is_object()) return;
    const Json type = answer.value("type", Json());
    if (type == MWOneSdkUtils::SDK_TYPE_SWITCH) {
        if (succeeded(answer)) DeviceManager::restartGame();
        return;
    }
    if (type != MWOneSdkUtils::SDK_TYPE_LOGIN || !callback) return;
    if (succeeded(answer) && hasData(answer)) {
        const Json& data = answer["data"];
        openId_ = data.value("openId", "");
        callback(Json{{"code", 0},
                      {"openId", openId_},
                      {"accessToken", data.value("authToken", Json())},
                      {"authType", authType_},
                      {"appId", data.value("appId", Json())}});
    } else if (answer.contains("msg")) {
        callback(Json{{"code", 1}, {"msg", answer["msg"]}});
    }
}

bool StoreChannelAdapter::exitGame(const ExitAnswer& answer) {
    MWOneSdkUtils::exitGame({{}, [answer](const Json& ret, const Json&) {
                                 if (answer) answer(ret);
                             }});
    return true;
}

void StoreChannelAdapter::report(const Json& record) {
    if (!record.is_object()) return;
    MWOneSdkUtils::report({{{"data",
                             {{"uid", record.value("guid", Json())},
                              {"level", record.value("level", Json())},
                              {"name", record.value("name", Json())},
                              {"gameId", record.value("gameId", Json())},
                              {"gameName", record.value("gameName", Json())}}}},
                           nullptr});
}

void StoreChannelAdapter::sendPay(Json params) {
    MWOneSdkUtils::pay({std::move(params), [this](const Json& answer, const Json&) {
                            if (!succeeded(answer) || !hasData(answer)) {
                                EventUtils::dispatchEvent(CORE_HIDE_LOADING);
                                return;
                            }
                            paid(answer["data"]);
                        }});
}

void StoreChannelAdapter::completeTransaction(const Json& data) {
    Json fields{{"data", {{"transNo", data.value("transNo", Json())}, {"isReOder", data.value("isReOder", Json())}}}};
    MWOneSdkUtils::completePay({std::move(fields), nullptr});
}
