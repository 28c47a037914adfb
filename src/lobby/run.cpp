#include "lobby/run.h"

#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/core/Director.h"
#include "lobby/event/LobbyEventRegister.h"
#include "lobby/init.h"
#include "lobby/views/bg/GoldLobbyBg.h"
#include "lobby/views/bg/LobbyBg.h"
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
#include "lobby/views/panel/login/LoginPanel.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "lobby/views/panel/moreGame/MoreGamePanel.h"
#include "lobby/views/panel/playBack/PlaybackPanel.h"
#include "lobby/views/panel/room/GameRoomGPSPanel.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"
#include "lobby/views/panel/roomRecord/SelectGamePanel.h"
#include "lobby/views/panel/roomResult/PlayBackRulePanel.h"
#include "lobby/views/panel/roomResult/RoomResultPanel.h"
#include "lobby/views/panel/share/SharePanel.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"
#include "lobby/views/scene/UpdateScene.h"

namespace {

// The module's start flag: set on the director once the lobby has started under it.
struct LOBBY_MOULDE_INIT {};

void registerViews() {
    SceneManager::createSceneClass(UpdateScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<UpdateScene>(); });
    SceneManager::createSceneClass(LobbyScene::MODULE_PATH, [](const Json&) { return std::make_unique<LobbyScene>(); });
    SceneManager::createSceneClass(LobbyBg::MODULE_PATH, [](const Json&) { return std::make_unique<LobbyBg>(); });
    SceneManager::createSceneClass(GoldLobbyScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<GoldLobbyScene>(); });
    SceneManager::createSceneClass(GoldLobbyBg::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<GoldLobbyBg>(); });
    MoreGamePanel::registerClass();
    RoomPanel::registerClass();
    SharePanel::registerClass();
    GameRoomGPSPanel::registerClass();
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
}

}  // namespace

void lobby::run() {
    eng::Director* director = eng::Director::getInstance();
    if (director) {
        if (director->findService<LOBBY_MOULDE_INIT>()) return;
        director->service<LOBBY_MOULDE_INIT>();
    }
    ResManager::getInstance().addResMap("lobby.TextureMap");
    registerViews();
    // The controllers and message routes, then the event routes: all before the first login.
    lobby::init();
    LobbyEventRegister::registerListeners();
}
