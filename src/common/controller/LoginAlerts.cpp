#include "common/controller/LoginAlerts.h"

#include "common/controller/LoginController.h"
#include "common/controller/LoginReaders.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/manager/DeviceManager.h"
#include "core/message/MessageCenter.h"
#include "platform/PlatformManager.h"

using login::resultOf;
using login::textOf;

namespace {

constexpr int kSessionResult = 5;

void restart() {
    DeviceManager::restartGame();
}

}  // namespace

void LoginAlerts::openLoginFailed() {
    failedAlert_.open(LoginController::RELOGIN_FAILED_TEXT, LoginController::RESTART_TEXT, restart);
}

void LoginAlerts::closeFailedAlert() {
    failedAlert_.close();
}

void LoginAlerts::openNetErrorAlert() {
    netErrorAlert_.open(LoginController::NET_ERROR_TEXT, LoginController::RESTART_TEXT, restart);
}

void LoginAlerts::closeNetErrorAlert() {
    netErrorAlert_.close();
}

void LoginAlerts::endWithAlert(const std::string& text, const std::string& button) {
    MessageCenter::getInstance().stopAllNetClient();
    DisplayUtils::openAlert(text, button, restart, {}, {}, true);
}

bool LoginAlerts::kickIsForMe(const Json& push) const {
    if (!push.is_object() || textOf(push, "project") != common::GAME_PROJECT) return false;
    if (push.value("isToAllPlat", Json()) == true) return true;
    const auto platform = push.find("platform");
    if (platform == push.end() || platform->is_null() || *platform == 0) return true;
    return textOf(push, "platform") == PlatformManager::getInstance().getPlatformVersion();
}

void LoginAlerts::onKick(const Json& push) {
    if (PlatformManager::getInstance().isWinDebug() || !kickIsForMe(push)) return;
    const std::string content = textOf(push, "content");
    endWithAlert(content.empty() ? LoginController::KICK_TEXT : content, LoginController::RESTART_TEXT);
}

void LoginAlerts::processReLogin(const Json& push) {
    const std::string content = textOf(push, "content");
    endWithAlert(content.empty() ? LoginController::DISCONNECT_TEXT : content, LoginController::RELOGIN_BUTTON);
}

void LoginAlerts::refuseLogin(const Json& reply) {
    MessageCenter::getInstance().stopAllNetClient();
    printLog(LoginController::TAG, "登陆失败 >>");
    std::string text = textOf(reply, "message");
    if (resultOf(reply) == kSessionResult) text = LoginController::SESSION_FAILED_TEXT;
    if (!text.empty()) DisplayUtils::openAlert(text, LoginController::RETRY_BUTTON, restart, {}, {}, true);
}
