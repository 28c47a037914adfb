#include "lobby/controller/ShareController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEnums.h"
#include "lobby/views/panel/share/SharePanel.h"

ShareController& ShareController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ShareController needs a director");
    return director->service<ShareController>();
}

ShareController::ShareController(eng::Director& director) {
    if (director.findService<ShareController>()) throw std::logic_error("singleton mode");
}

void ShareController::note(const std::string& operation) {
    ++calls_[operation];
    if (LogManager* logs = LogManager::getInstance()) logs->log("ShareController." + operation);
}

void ShareController::openSharePanel(const Json& shareFuncType, const Json& data) {
    note("openSharePanel");
    const int kind =
        shareFuncType.is_number_integer() ? shareFuncType.get<int>() : LobbyEnums::ShareFuncType::INVITE_JOIN_ROOM;
    SharePanel::open(kind, data);
}

std::string ShareController::getTitleImgByType(int shareFuncType) {
    namespace S = LobbyEnums::ShareFuncType;
    if (shareFuncType == S::INVITE_JOIN_ROOM || shareFuncType == S::SHARE_FREE_WEB) return "邀 请";
    if (shareFuncType == S::SHARE_DOWNLOAD) return "分享下载";
    return "分 享";
}

void ShareController::share(int channel, int shareFuncType, const Json&) {
    note("share");
    if (LogManager* logs = LogManager::getInstance())
        logs->log("ShareController share channel " + std::to_string(channel) + " kind " +
                  std::to_string(shareFuncType));
}
