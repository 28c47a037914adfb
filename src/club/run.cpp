/*
 * Starts the club module under the current director: it makes the services, then registers the
 * scene, the panels, the messages and the listeners. `run` can be called repeatedly, because a
 * flag object stored as a director service records how far the start has come. That object is the
 * first service made, and `run` takes its presence to mean that the whole set exists. The start
 * also hands the rule-template store a set of functions through which it reaches the club.
 */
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
#include "club/message/ClubItemConf.h"
#include "club/message/ClubMessage.h"
#include "club/message/ClubMsgRegister.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubScene.h"
#include "club/views/panels/ClubClubInfoPanel.h"
#include "club/views/panels/ClubClubListInLobbyPanel.h"
#include "club/views/panels/ClubCreateClubPanel.h"
#include "club/views/panels/ClubDismissClubSuccessPanel.h"
#include "club/views/panels/ClubEquipMonthCardInBagPanel.h"
#include "club/views/panels/ClubEquipMonthCardPanel.h"
#include "club/views/panels/ClubHintCreateClubPanel.h"
#include "club/views/panels/ClubHintJoinClubPanel.h"
#include "club/views/panels/ClubInviteJoinRoomPanel.h"
#include "club/views/panels/ClubLobbyDeskRulePanel.h"
#include "club/views/panels/ClubLobbyPanel.h"
#include "club/views/panels/ClubLobbyRuleListStartPanel.h"
#include "club/views/panels/ClubMemberInfoPanel.h"
#include "club/views/panels/ClubPartnerGroupPanel.h"
#include "club/views/panels/ClubPushInviteJoinRoomPanel.h"
#include "club/views/panels/ClubRecommendEquipMonthCardPanel.h"
#include "club/views/panels/ClubRecordPanel.h"
#include "club/views/panels/ClubReplayListPanel.h"
#include "club/views/panels/ClubSelectEquipMonthCardClub.h"
#include "club/views/panels/ClubVerifyPhonePanel.h"
#include "club/views/panels/member_info/ClubMemberInfoDetailsPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoModifyMarkPanel.h"
#include "club/views/panels/member_info/ClubPartnerGroupUserDetailsPanel.h"
#include "club/views/panels/member_info/ClubShownMemberTiles.h"
#include "club/views/panels/playWay/ClubCreatePlayWayPanel.h"
#include "club/views/panels/playWay/ClubPlayWayPanel.h"
#include "club/views/panels/setRules/ClubSetRulesPanel.h"
#include "club/views/rule/ClubRuleItemBase.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "common/model/RuleTemplateManager.h"
#include "config/PlatformSettings.h"
#include "core/Global.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

namespace {

// The module's start flag, kept on the director so that each run of the system starts afresh:
// the club's services are made, and CLUB_MODULE_INIT once the rest of the start ran.
struct ClubModuleInit {
    // Together with the object's presence this gives three states: no object means the services
    // are not made, false means they are made but `run` has not passed, and true means that `run`
    // has begun its registrations or finished them.
    bool CLUB_MODULE_INIT = false;
};

ClubModuleInit* moduleFlag() {
    eng::Director* director = eng::Director::getInstance();
    // No director and no flag object both give nullptr, so `isModuleInit` can be asked before
    // anything is set up and answers false.
    return director ? director->findService<ClubModuleInit>() : nullptr;
}

// The rule-template store reaches the server and the client data through the club.
void linkRuleTemplates() {
    // The functions put into the link capture nothing, so they stay usable after this local object
    // is moved away and the function returns.
    RuleTemplateManager::ClubLink link;
    link.sendWithCallback = [](const CallDescriptor& d, const Json& body, std::function<void(const Json&)> cb) {
        // The callback is this lambda's own copy, so it can be moved on.
        clubSendWithCallback(d, body, std::move(cb));
    };
    link.getClientData = [](const std::vector<std::string>& keys, std::function<void(const Json&)> cb) {
        clubGetClientDataWithMulti(keys, std::move(cb));
    };
    link.setClientData = [](const std::string& key, const std::string& value) { clubSetClientData(key, value); };
    link.deleteClientData = [](const std::vector<std::string>& keys) { clubDeleteClientData(keys); };
    // Looks the controller up at each call. A captured reference would be left dangling once the
    // director that owns the controller is gone.
    link.privateTemplateIds = [] { return ClubSetRulesPanelController::getInstance().listedTemplateIds(); };
    RuleTemplateManager::setClubLink(std::move(link));
}

}  // namespace

namespace club {

bool isModuleInit() {
    const ClubModuleInit* flag = moduleFlag();
    return flag && flag->CLUB_MODULE_INIT;
}

void createServices(eng::Director& director) {
    // Made first because `run` tests for this object alone. Test support that calls
    // `createServices` beforehand therefore makes `run` skip the creation and go on with the
    // registrations.
    director.createService<ClubModuleInit>();
    // Comes before the managers and, with destruction in reverse, outlasts them: ClubMember
    // enrolls here when it is created and dispatches its changes through this class.
    director.createService<ClubLiveRefs>();
    director.createService<ClubMessage>();
    director.createService<ClubItemConf>();
    Club::createHints(director);
    // Has to exist before ClubMemberManager is used, since that one asks it for the club on every
    // member lookup.
    director.createService<ClubManager>();
    director.createService<ClubMemberManager>();
    director.createService<ClubShownMemberTiles>();
    director.createService<ClubApproveManager>();
    ClubMemberInfoDetailsPanel::createSlot(director);
    ClubMemberInfoModifyMarkPanel::createSlot(director);
    director.createService<ClubSetRulesPanelController>();
    director.createService<ClubJoinClubController>();
    director.createService<ClubManagerClubController>();
    director.createService<ClubLobbyController>();
    director.createService<ClubPushSubjectController>();
    // The target of ClubMember's send methods, which fetch it at the moment of sending and not
    // when a member is created.
    director.createService<ClubManagerMemberController>();
    director.createService<ClubRecordController>();
    director.createService<ClubInviteJoinRoomController>();
    director.createService<ClubCreateClubController>();
    director.createService<ClubMonthCardController>();
    director.createService<ClubLayout>();
    director.createService<ClubWebViewService>();
    ClubEventsRegister::createCounter(director);
    ClubRuleItemBase::createSerials(director);
    ClubRuleItemList::createSerials(director);
}

void run() {
    eng::Director* director = eng::Director::getInstance();
    // Returns with nothing marked, so a later call can still do the full start.
    if (!director) return;
    // The check is needed on repeated calls, as making the services a second time throws.
    if (!moduleFlag()) createServices(*director);
    // Looked up again because the object may have been made by the line above; after that line it
    // exists.
    ClubModuleInit* flag = moduleFlag();
    if (flag->CLUB_MODULE_INIT) return;
    // Raised before the registrations, so a call that arrives while they are still running returns
    // above and registers nothing twice. It also means that `isModuleInit` answers true from here
    // on, not only at the end of the start.
    flag->CLUB_MODULE_INIT = true;
    printLog("Club", "==>> club module start");
    // A missing texture map is logged and does not stop the start.
    if (!ResManager::getInstance().addResMap("club.TextureMap")) printLog("Club", "the club texture map is missing");
    // Hands over a factory, not a scene: a ClubScene is built each time the factory is called, and
    // the JSON argument is ignored.
    SceneManager::createSceneClass(ClubScene::MODULE_PATH, [](const Json&) { return std::make_unique<ClubScene>(); });
    // The flag lives with the director, so under a new director these registrations run once more.
    ClubSetRulesPanel::registerClass();
    ClubLobbyPanel::registerClass();
    ClubLobbyDeskRulePanel::registerClass();
    ClubLobbyRuleListStartPanel::registerClass();
    ClubMemberInfoPanel::registerClass();
    ClubMemberInfoDetailsPanel::registerClass();
    ClubMemberInfoModifyMarkPanel::registerClass();
    ClubMemberInfoGroupPanel::registerClass();
    ClubClubInfoPanel::registerClass();
    ClubVerifyPhonePanel::registerClass();
    ClubEquipMonthCardPanel::registerClass();
    ClubSelectEquipMonthCardClub::registerClass();
    ClubEquipMonthCardInBagPanel::registerClass();
    ClubRecommendEquipMonthCardPanel::registerClass();
    ClubCreatePlayWayPanel::registerClass();
    ClubPlayWayPanel::registerClass();
    ClubClubListInLobbyPanel::registerClass();
    ClubCreateClubPanel::registerClass();
    ClubDismissClubSuccessPanel::registerClass();
    ClubHintCreateClubPanel::registerClass();
    ClubHintJoinClubPanel::registerClass();
    ClubInviteJoinRoomPanel::registerClass();
    ClubPushInviteJoinRoomPanel::registerClass();
    ClubPartnerGroupPanel::registerClass();
    ClubPartnerGroupUserDetailsPanel::registerClass();
    ClubRecordPanel::registerClass();
    ClubReplayListPanel::registerClass();
    ClubMsgRegister::registerAll();
    // The view kit: the side inset is the display's safe edge until a native answer says more.
    ClubLayout::getInstance().initForPlatform();
    // The link's functions reach for club services when called, so it is installed only after
    // `createServices` has run.
    linkRuleTemplates();
    // Every help button of the club screens opens a page under this host.
    ClubWebViewService::getInstance().setHelpHost(kEditionSettings.helpHost);
    // The help host is set just above, before this listener is in place.
    ClubWebViewService::getInstance().registerListener();
    ClubEventsRegister::registerListeners();
}

}  // namespace club
