#include "lobby/controller/GoldLobbyController.h"

#include <stdexcept>

#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/controller/LobbyController.h"
#include "match/config/MatchEventConfig.h"
#include "platform/PlatformManager.h"

GoldLobbyController& GoldLobbyController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("GoldLobbyController needs a director");
    return director->service<GoldLobbyController>();
}

GoldLobbyController::GoldLobbyController(eng::Director& director) : director_(director) {
    if (director.findService<GoldLobbyController>()) throw std::logic_error("singleton mode");
    eng::KeyValueStore& store = director.service<eng::KeyValueStore>();
    selectGameId_ = store.hasKey(LOBBY_KEY_LAST_GOLD_GAME)
                        ? static_cast<int>(store.getIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME))
                        : PlatformManager::getInstance().getClientMainGameId();
}

void GoldLobbyController::setSelectGameId(int gameId) {
    if (gameId == selectGameId_) return;
    selectGameId_ = gameId;
    director_.service<eng::KeyValueStore>().setIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME, gameId);
}

void GoldLobbyController::enterGoldRate() {
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH,
                              {{"enter", true}, {"gameId", selectGameId_}});
}

void GoldLobbyController::enterTimerMatch() {
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH, {{"gameId", selectGameId_}});
}

void GoldLobbyController::enterGoldLobby(const Json& event) {
    // Shown already: the scene only redraws the selected game's button.
    LobbyController::enterHomeScene(event, "GoldLobbyScene", SCENE_PATH, BG_PATH,
                                    [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_UPDATE_GOLD_BUTTON); });
}
