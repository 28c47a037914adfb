/*
 * Starts the lobby module in two stages. createServices puts the start flag, two panel slots and
 * the controllers on the director; run() then adds the texture map, registers the view classes,
 * and sets up the routes and the pay listener. The flag service links the stages: its presence
 * tells run() that the services exist, and its value tells whether the rest has been started.
 * Calling run() again on the same director therefore does nothing.
 */
#include "lobby/run.h"

#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/core/Director.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/HeadController.h"
#include "lobby/controller/LobbyController.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/PayController.h"
#include "lobby/controller/SettingController.h"
#include "lobby/controller/ShareController.h"
#include "lobby/controller/ShopController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/event/LobbyEventRegister.h"
#include "lobby/init.h"
#include "lobby/views/bg/GoldLobbyBg.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/panel/activity/ActivityPanel.h"
#include "lobby/views/panel/activity/FullSceneActivityPanel.h"
#include "lobby/views/panel/attried/AttiredDeskDetailPanel.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/panel/bag/BagPlusPanel.h"
#include "lobby/views/panel/bag/ItemDetailPanel.h"
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"
#include "lobby/views/panel/bag/ItemRechargePanel.h"
#include "lobby/views/panel/bag/ItemRecyclePanel.h"
#include "lobby/views/panel/bag/MergeFailPanel.h"
#include "lobby/views/panel/bag/MergeItemPanel.h"
#include "lobby/views/panel/bag/MergeListPanel.h"
#include "lobby/views/panel/bag/MergeSuccessPanel.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"
#include "lobby/views/panel/customer/CustomerPanel.h"
#include "lobby/views/panel/customer/CustomerReportPanel.h"
#include "lobby/views/panel/goldTransfer/GoldTransferPanel.h"
#include "lobby/views/panel/login/LoginPanel.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "lobby/views/panel/mail/MailDetailPanel.h"
#include "lobby/views/panel/mail/MailPanel.h"
#include "lobby/views/panel/mall/MallAttiredDetailPanel.h"
#include "lobby/views/panel/mall/MallBigDetailPanel.h"
#include "lobby/views/panel/mall/MallBuyAlert.h"
#include "lobby/views/panel/mall/MallDeskDetailPanel.h"
#include "lobby/views/panel/mall/MallPanel.h"
#include "lobby/views/panel/mall/MallSmlDetailPanel.h"
#include "lobby/views/panel/mall/MallVBPanel.h"
#include "lobby/views/panel/moreGame/MoreGamePanel.h"
#include "lobby/views/panel/playBack/PlaybackPanel.h"
#include "lobby/views/panel/room/GameRoomGPSPanel.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"
#include "lobby/views/panel/roomRecord/SelectGamePanel.h"
#include "lobby/views/panel/roomResult/PlayBackRulePanel.h"
#include "lobby/views/panel/roomResult/RoomResultPanel.h"
#include "lobby/views/panel/setting/LobbySetPanel.h"
#include "lobby/views/panel/share/SharePanel.h"
#include "lobby/views/panel/shop/ShopBuyAlert.h"
#include "lobby/views/panel/shop/ShopPanel.h"
#include "lobby/views/panel/task/TaskFinishPanel.h"
#include "lobby/views/panel/task/TaskPanel.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/panel/userInfo/BindCNIDPanel.h"
#include "lobby/views/panel/userInfo/BindPhonePanel.h"
#include "lobby/views/panel/userInfo/BindWechatPanel.h"
#include "lobby/views/panel/userInfo/ModifyHeadPanel.h"
#include "lobby/views/panel/userInfo/ModifyNickPanel.h"
#include "lobby/views/panel/userInfo/ModifySexPanel.h"
#include "lobby/views/panel/userInfo/RegisterPanel.h"
#include "lobby/views/panel/userInfo/UserInfoPanel.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"
#include "lobby/views/scene/UpdateScene.h"

namespace {

// The module's start flag: the lobby's services are made on the director, and `started` once the
// rest of the start ran under it.
struct LOBBY_MOULDE_INIT {
    // Kept on the director rather than in a static, so it belongs to that director: another one
    // would begin with false and go through the start again.
    bool started = false;
};

// Fills the registries by hand, one call for each class. Scenes and backgrounds get a factory here
// under their MODULE_PATH, while panels register through their own static registerClass.
void registerViews() {
    // The factory ignores its JSON argument and makes a new scene on each call; nothing is built
    // at registration.
    SceneManager::createSceneClass(UpdateScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<UpdateScene>(); });
    SceneManager::createSceneClass(LobbyScene::MODULE_PATH, [](const Json&) { return std::make_unique<LobbyScene>(); });
    // Backgrounds go through the same createSceneClass call as scenes, told apart only by their
    // path.
    SceneManager::createSceneClass(LobbyBg::MODULE_PATH, [](const Json&) { return std::make_unique<LobbyBg>(); });
    SceneManager::createSceneClass(GoldLobbyScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<GoldLobbyScene>(); });
    SceneManager::createSceneClass(GoldLobbyBg::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<GoldLobbyBg>(); });
    MoreGamePanel::registerClass();
    RoomPanel::registerClass();
    SharePanel::registerClass();
    GameRoomGPSPanel::registerClass();
    // This panel comes from the club module, yet the lobby registers it and also creates its slot
    // in createServices.
    ClubJoinClubPanel::registerClass();
    LoginPanel::registerClass();
    LoginPhonePanel::registerClass();
    UpdatePanel::registerClass();
    AttiredDeskDetailPanel::registerClass();
    BagPanel::registerClass();
    BagPlusPanel::registerClass();
    ItemDetailPanel::registerClass();
    ItemRechargePanel::registerClass();
    ItemDropDownListPanel::registerClass();
    ItemRecyclePanel::registerClass();
    MergeListPanel::registerClass();
    MergeItemPanel::registerClass();
    MergeSuccessPanel::registerClass();
    MergeFailPanel::registerClass();
    RoomResultPanel::registerClass();
    PlayBackRulePanel::registerClass();
    SelectCalendarPanel::registerClass();
    SelectGamePanel::registerClass();
    RoomRecordPanel::registerClass();
    PlaybackPanel::registerClass();
    MallBuyAlert::registerClass();
    LobbySetPanel::registerClass();
    CustomerPanel::registerClass();
    CustomerReportPanel::registerClass();
    GoldTransferPanel::registerClass();
    ActivityPanel::registerClass();
    FullSceneActivityPanel::registerClass();
    UserInfoPanel::registerClass();
    ModifyHeadPanel::registerClass();
    ModifyNickPanel::registerClass();
    ModifySexPanel::registerClass();
    BindPhonePanel::registerClass();
    BindCNIDPanel::registerClass();
    BindWechatPanel::registerClass();
    RegisterPanel::registerClass();
    MallPanel::registerClass();
    MallDeskDetailPanel::registerClass();
    MallSmlDetailPanel::registerClass();
    MallBigDetailPanel::registerClass();
    MallAttiredDetailPanel::registerClass();
    MallVBPanel::registerClass();
    ShopPanel::registerClass();
    ShopBuyAlert::registerClass();
    TaskPanel::registerClass();
    TaskFinishPanel::registerClass();
    MailPanel::registerClass();
    MailDetailPanel::registerClass();
}

}  // namespace

// Takes the director as an argument, so it can be called ahead of run(), which then finds the flag
// and does not create the services again. It makes no check of its own, so a caller must not
// repeat it on the same director.
void lobby::createServices(eng::Director& director) {
    // This is the service run() looks for. Without it here, run() would take the services as not
    // yet created and call this function once more.
    director.createService<LOBBY_MOULDE_INIT>();
    // These two panels have a slot on the director besides their class registration in
    // registerViews, so a change to either panel may concern both places.
    MoreGamePanel::createSlot(director);
    ClubJoinClubPanel::createSlot(director);
    // The controllers are created here, before run() reaches lobby::init() and the event routes. A
    // controller kept as a director service needs its own line in this list.
    director.createService<LobbyController>();
    director.createService<GoldLobbyController>();
    director.createService<ShopController>();
    director.createService<SettingController>();
    director.createService<UserInfoController>();
    director.createService<LobbyRoomController>();
    director.createService<ShareController>();
    director.createService<ActivityController>();
    director.createService<MailController>();
    // run() calls on this controller in its last step to register the pay listener.
    director.createService<PayController>();
    director.createService<MallController>();
    director.createService<LobbyRecordController>();
    director.createService<HeadController>();
    director.createService<GoldTransferController>();
    director.createService<LobbyTaskController>();
    director.createService<CustomerController>();
}

void lobby::run() {
    eng::Director* director = eng::Director::getInstance();
    // Without a director nothing is started and no flag is set, so a later call can still do the
    // whole start.
    if (!director) return;
    // Covers both ways in: services made earlier by a direct call to createServices, or not made
    // yet.
    if (!director->findService<LOBBY_MOULDE_INIT>()) createServices(*director);
    // Must be a reference: the assignment below has to reach the flag held by the service. With a
    // copy, each call would run all the steps again.
    bool& started = director->getService<LOBBY_MOULDE_INIT>().started;
    if (started) return;
    // Set before the steps rather than after them, so a call to run() from inside one of them
    // returns at once instead of registering everything twice. It also means a step that throws is
    // not tried again by a later call.
    started = true;
    ResManager::getInstance().addResMap("lobby.TextureMap");
    // Comes before lobby::init() and the listeners, so the view classes are already known by the
    // time the routes are in place.
    registerViews();
    // The controllers and message routes, then the event routes: all before the first login.
    lobby::init();
    // Registered once per start thanks to the flag above.
    LobbyEventRegister::registerListeners();
    // The channel's adapter exists once the platform has started, before the lobby module.
    PayController::getInstance().registerPayListener();
}
