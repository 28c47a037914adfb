#include "lobby/controller/ShareController.h"

#include <stdexcept>

#include "core/Global.h"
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

void ShareController::openSharePanel(int shareFuncType, const Json& data) {
    SharePanel::open(shareFuncType, data);
}

std::string ShareController::getTitleImgByType(int shareFuncType) {
    namespace S = LobbyEnums::ShareFuncType;
    if (shareFuncType == S::INVITE_JOIN_ROOM || shareFuncType == S::SHARE_FREE_WEB) return "邀 请";
    if (shareFuncType == S::SHARE_DOWNLOAD) return "分享下载";
    return "分 享";
}

void ShareController::share(int channel, int shareFuncType, const Json&) {
    printLog("ShareController", "share channel %d kind %d", channel, shareFuncType);
}
