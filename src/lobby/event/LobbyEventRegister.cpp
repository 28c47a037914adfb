#include "lobby/event/LobbyEventRegister.h"

#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/ShareController.h"
#include "lobby/views/bg/GoldLobbyBg.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"

namespace {

// Enters a home scene over its background and then runs the data's callback; while that scene
// already runs, `already` runs before the callback instead.
void enterHome(const Json& data, const char* scene, const char* clsName, const char* bg,
               const std::function<void()>& already = {}) {
    const Json callback = data.is_object() ? data.value("callback", Json()) : Json();
    const bool keepPanel = data.is_object() && data.value("keepPanel", false) == true;
    SceneManager& scenes = SceneManager::getInstance();
    const BaseScene* running = scenes.getRunScene();
    if (running && running->getClsName() == clsName && !scenes.isPreparing()) {
        if (already) already();
        EventCallbacks::getInstance().call(callback);
        return;
    }
    scenes.enterScene(scene, bg, true, keepPanel,
                      [callback](auto&&...) { EventCallbacks::getInstance().call(callback); });
}

void enterLobby(const Json& data) {
    enterHome(data, LobbyScene::MODULE_PATH, "LobbyScene", LobbyBg::MODULE_PATH);
}

// While the gold lobby runs, entering it again only refreshes it.
void enterGoldLobby(const Json& data) {
    enterHome(data, GoldLobbyScene::MODULE_PATH, "GoldLobbyScene", GoldLobbyBg::MODULE_PATH,
              [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_UPDATE_GOLD_BUTTON); });
}

void openShare(const Json& data) {
    if (!data.is_object()) return;
    const Json kind = data.value("shareFuncType", Json());
    ShareController::getInstance().openSharePanel(kind.is_number_integer() ? kind.get<int>() : 1,
                                                  data.value("data", Json()));
}

}  // namespace

void LobbyEventRegister::registerListeners() {
    EventUtils::registeAllListeners(
        TAG,
        {
            // The first entry after login: the home lobby.
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO,
                                                  [](Json&) { enterLobby(nullptr); }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_ENTERLOBBY,
                                                  [](Json& e) { enterLobby(e.value("data", Json())); }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_ENTER_GOLD_LOBBY,
                                                  [](Json& e) { enterGoldLobby(e.value("data", Json())); }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_SHARE,
                                                  [](Json& e) { openShare(e.value("data", Json())); }),
            EventUtils::createEventCustomListener(
                LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM,
                [](Json& e) { LobbyRoomController::getInstance().processJoinRoomData(e.value("data", Json())); }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_READYGAME,
                                                  [](Json& e) {
                                                      const Json ready = e.value("data", Json());
                                                      LobbyRoomController::getInstance().readyGame(ready.is_boolean() &&
                                                                                                   ready.get<bool>());
                                                  }),
            EventUtils::createEventCustomListener(LobbyEventConfig::LOBBY_EVT_OPENGPSPANEL,
                                                  [](Json&) { LobbyRoomController::getInstance().openGameRoomGPS(); }),
        });
}
