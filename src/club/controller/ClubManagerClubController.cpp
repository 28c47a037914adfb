#include "club/controller/ClubManagerClubController.h"

#include <stdexcept>

#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "ClubManagerClubController";

// Club requests name the club application themselves; the standard request adds nothing.
Json withAppId(const Json& request) {
    Json body = request.is_object() ? request : Json::object();
    body["appId"] = ClubMessage::CLUB_APP_ID;
    return body;
}

}  // namespace

ClubManagerClubController& ClubManagerClubController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubManagerClubController needs a director");
    return director->service<ClubManagerClubController>();
}

void ClubManagerClubController::processGetClubInfo(const Json& reply) {
    printLog(kTag, "==>> processGetClubInfo not yet handled");
}

void ClubManagerClubController::processCreateDesk(const Json& reply) {
    printLog(kTag, "==>> processCreateDesk not yet handled");
}

void ClubManagerClubController::processRedDot(const Json& reply) {
    printLog(kTag, "==>> processRedDot not yet handled");
}
void ClubManagerClubController::sendCreateCustomConfig(const Json& request) {
    clubCreateSimpleGrpcRequest(GrpcDefines::club_createCustomConfig, withAppId(request), [request](const Json& reply) {
        const Json config = reply.value("customConfig", Json());
        if (config.is_object())
            ClubManager::getInstance().addCustomConfig(request.value("clubId", Json()),
                                                       request.value("playWayId", Json()), config);
        ClubSetRulesPanelController::getInstance().closePanel();
        DisplayUtils::openAlert("【创建成功】");
    });
}

void ClubManagerClubController::sendSaveCustomConfig(const Json& request) {
    clubCreateSimpleGrpcRequest(GrpcDefines::club_saveCustomConfig, withAppId(request), [request](const Json&) {
        const Json config = request.value("customConfig", Json());
        if (config.is_object())
            ClubManager::getInstance().updateCustomConfig(request.value("clubId", Json()),
                                                          request.value("playWayId", Json()), config);
        ClubSetRulesPanelController::getInstance().closePanel();
        DisplayUtils::openAlert("【保存成功】");
    });
}
