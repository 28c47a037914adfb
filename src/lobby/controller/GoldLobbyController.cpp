#include "lobby/controller/GoldLobbyController.h"

#include <stdexcept>

#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/config/LobbyEventConfig.h"
#include "platform/PlatformManager.h"

GoldLobbyController& GoldLobbyController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("GoldLobbyController needs a director");
    return director->service<GoldLobbyController>();
}

GoldLobbyController::GoldLobbyController(eng::Director& director) : director_(director) {
    if (director.findService<GoldLobbyController>()) throw std::logic_error("singleton mode");
}

int GoldLobbyController::getSelectGameId() const {
    const int mainGame = PlatformManager::getInstance().getClientMainGameId();
    return static_cast<int>(
        director_.service<eng::KeyValueStore>().getIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME, mainGame));
}

void GoldLobbyController::setSelectGameId(int gameId) {
    if (gameId == getSelectGameId()) return;
    director_.service<eng::KeyValueStore>().setIntegerForKey(LOBBY_KEY_LAST_GOLD_GAME, gameId);
}

void GoldLobbyController::enterGoldRate() {
    EventUtils::dispatchEvent(LobbyEventConfig::MATCH_EVT_ENTER_RATE_MATCH,
                              {{"enter", true}, {"gameId", getSelectGameId()}});
}

void GoldLobbyController::enterTimerMatch() {
    EventUtils::dispatchEvent(LobbyEventConfig::MATCH_EVT_ENTER_TIMER_MATCH, {{"gameId", getSelectGameId()}});
}
