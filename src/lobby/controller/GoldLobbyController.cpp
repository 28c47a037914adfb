#include "lobby/controller/GoldLobbyController.h"

#include <stdexcept>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/controller/LobbyController.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "platform/PlatformManager.h"

GoldLobbyController::GoldLobbyController(eng::Director& director) : Service(director), director_(director) {}

// Read at the first question, so that the stored game and the edition are those of then, not
// those of the start.
int GoldLobbyController::getSelectGameId() const {
    if (!selectGameId_) {
        eng::KeyValueStore& store = director_.getService<eng::KeyValueStore>();
        selectGameId_ = store.hasKey(LOBBY_KEY_LAST_GOLD_GAME)
                            ? static_cast<int>(store.getIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME))
                            : PlatformManager::getInstance().getClientMainGameId();
    }
    return *selectGameId_;
}

void GoldLobbyController::setSelectGameId(int gameId) {
    if (gameId == getSelectGameId()) return;
    selectGameId_ = gameId;
    director_.getService<eng::KeyValueStore>().setIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME, gameId);
}

void GoldLobbyController::enterGoldRate() {
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH,
                              {{"enter", true}, {"gameId", getSelectGameId()}});
}

void GoldLobbyController::enterTimerMatch() {
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH, {{"gameId", getSelectGameId()}});
}

void GoldLobbyController::enterGoldLobby(const Json& event) {
    // A build without the gold-lobby screens keeps the player in the private-room lobby rather
    // than on the screen they came from.
    if (!ViewRegistry::hasScene(SCENE_PATH)) {
        printLog("GoldLobbyController", "no gold lobby in this build: entering the private-room lobby");
        LobbyController::getInstance().enterLobby(event);
        return;
    }
    // Shown already: the scene only redraws the selected game's button.
    LobbyController::enterHomeScene(event, "GoldLobbyScene", SCENE_PATH, BG_PATH,
                                    [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_UPDATE_GOLD_BUTTON); });
}
