#include "lobby/run.h"

#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "lobby/event/LobbyEventRegister.h"
#include "lobby/message/LobbyWatcher.h"
#include "lobby/views/bg/GoldLobbyBg.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/panel/login/LoginPanel.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "lobby/views/panel/moreGame/MoreGamePanel.h"
#include "lobby/views/panel/room/GameRoomGPSPanel.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/share/SharePanel.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"
#include "lobby/views/scene/UpdateScene.h"

void lobby::run() {
    ResManager::getInstance().addResMap("lobby.TextureMap");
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
    LobbyWatcher::registerHandlers(MessageCenter::getInstance());
    ClubJoinClubController::registerHandlers(MessageCenter::getInstance());
    ClubSetRulesPanelController::registerHandlers(MessageCenter::getInstance());
    ClubJoinClubController::registerListeners();
    LoginPanel::registerClass();
    LoginPhonePanel::registerClass();
    UpdatePanel::registerClass();
    BagPanel::registerClass();
    LobbyEventRegister::registerListeners();
}
