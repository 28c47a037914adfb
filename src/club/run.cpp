#include "club/run.h"

#include "club/ClubEventsRegister.h"
#include "club/controller/ClubCreateClubController.h"
#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/controller/ClubRecordController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubClientData.h"
#include "club/message/ClubMessage.h"
#include "club/message/ClubMsgRegister.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubScene.h"
#include "club/views/panels/setRules/ClubSetRulesPanel.h"
#include "common/model/RuleTemplateManager.h"
#include "core/Global.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

namespace {

// The module's start flag, kept on the director so that each run of the system starts afresh.
struct ClubModuleInit {
    bool CLUB_MODULE_INIT = false;
};

ClubModuleInit* moduleFlag() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->service<ClubModuleInit>() : nullptr;
}

// The rule-template store reaches the server and the client data through the club.
void linkRuleTemplates() {
    RuleTemplateManager::ClubLink link;
    link.sendWithCallback = [](const CallDescriptor& d, const Json& body, std::function<void(const Json&)> cb) {
        clubSendWithCallback(d, body, std::move(cb));
    };
    link.getClientData = [](const std::vector<std::string>& keys, std::function<void(const Json&)> cb) {
        clubGetClientDataWithMulti(keys, std::move(cb));
    };
    link.setClientData = [](const std::string& key, const std::string& value) { clubSetClientData(key, value); };
    link.deleteClientData = [](const std::vector<std::string>& keys) { clubDeleteClientData(keys); };
    link.privateTemplateIds = [] { return ClubSetRulesPanelController::getInstance().listedTemplateIds(); };
    RuleTemplateManager::setClubLink(std::move(link));
}

}  // namespace

namespace club {

bool isModuleInit() {
    const ClubModuleInit* flag = moduleFlag();
    return flag && flag->CLUB_MODULE_INIT;
}

void run() {
    ClubModuleInit* flag = moduleFlag();
    if (!flag || flag->CLUB_MODULE_INIT) return;
    flag->CLUB_MODULE_INIT = true;
    printLog("Club", "==>> club module start");
    if (!ResManager::getInstance().addResMap("club.TextureMap")) printLog("Club", "the club texture map is missing");
    // The managers first, as the controllers and the message layer reach them; then the
    // controllers in their order.
    ClubManager::getInstance();
    ClubMemberManager::getInstance();
    ClubApproveManager::getInstance();
    MessageCenter::getInstance();
    ClubSetRulesPanelController::getInstance();
    ClubJoinClubController::getInstance();
    ClubManagerClubController::getInstance();
    ClubLobbyController::getInstance();
    ClubPushSubjectController::getInstance();
    ClubManagerMemberController::getInstance();
    ClubRecordController::getInstance();
    ClubInviteJoinRoomController::getInstance();
    ClubCreateClubController::getInstance();
    ClubMonthCardController::getInstance();
    SceneManager::createSceneClass(ClubScene::MODULE_PATH, [](const Json&) { return std::make_unique<ClubScene>(); });
    ClubSetRulesPanel::registerClass();
    ClubMsgRegister::registerAll();
    // The view kit: the side inset is the display's safe edge until a native answer says more.
    ClubLayout::getInstance().initForPlatform();
    linkRuleTemplates();
    ClubWebViewService::getInstance().registerListener();
    ClubEventsRegister::registerListeners();
}

}  // namespace club
