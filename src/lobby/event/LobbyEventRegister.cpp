#include "lobby/event/LobbyEventRegister.h"

#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/views/scene/LobbyScene.h"

void LobbyEventRegister::registerListeners() {
    EventUtils::registeAllListeners(
        TAG, {
                 // The first entry after login: the home lobby.
                 EventUtils::createEventCustomListener(
                     LobbyEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO,
                     [](Json&) { SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH); }),
             });
}
