/*
 * Shows the login alerts and decides which pushes and replies deserve one. The two kept alerts are
 * opened and closed from outside, while a kick, a login elsewhere and a refused login first stop
 * the net clients and then put up an alert. Every alert here is given the same restart action.
 */
#include "common/controller/LoginAlerts.h"

#include "common/controller/LoginController.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/manager/DeviceManager.h"
#include "core/message/MessageCenter.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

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

// The clients are stopped before the alert opens, so the session is already ended while the player
// reads the text.
void LoginAlerts::endWithAlert(const std::string& text, const std::string& button) {
    MessageCenter::getInstance().stopAllNetClient();
    DisplayUtils::openAlert(text, button, restart, {}, {}, true);
}

// The tests run from broad to narrow: another project is never matched, the all-platforms flag
// then settles it, and only after that does the platform count. It is compared as text because the
// platform version is text.
bool LoginAlerts::kickIsForMe(const Json& push) const {
    if (Record::text(push, "project") != common::GAME_PROJECT) return false;
    if (Record::boolean(push, "isToAllPlat")) return true;
    // A kick that names no platform (none, or 0) is for every platform.
    const Json& platform = Record::field(push, "platform");
    if (platform.is_null() || Record::toNumber(platform) == 0.0) return true;
    return Record::asText(platform) == PlatformManager::getInstance().getPlatformVersion();
}

// Windows debug builds ignore kicks altogether. A push without content falls back to the fixed
// kick text.
void LoginAlerts::onKick(const Json& push) {
    if (PlatformManager::getInstance().isWinDebug() || !kickIsForMe(push)) return;
    const std::string content = Record::text(push, "content");
    endWithAlert(content.empty() ? LoginController::KICK_TEXT : content, LoginController::RESTART_TEXT);
}

void LoginAlerts::processReLogin(const Json& push) {
    const std::string content = Record::text(push, "content");
    endWithAlert(content.empty() ? LoginController::DISCONNECT_TEXT : content, LoginController::RELOGIN_BUTTON);
}

void LoginAlerts::refuseLogin(const Json& reply) {
    MessageCenter::getInstance().stopAllNetClient();
    printLog(LoginController::TAG, "登陆失败 >>");
    std::string text = Record::text(reply, "message");
    // Result 5 replaces whatever message the reply carried. A reply built by the client with only
    // a message, as buildCurrentUser does, has no result and keeps its own text.
    if (LoginController::resultOf(reply) == kSessionResult) text = LoginController::SESSION_FAILED_TEXT;
    if (!text.empty()) DisplayUtils::openAlert(text, LoginController::RETRY_BUTTON, restart, {}, {}, true);
}
