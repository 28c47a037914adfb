/*
 * Passes the start and the result of a game on to the match area as events, and does so only when
 * the game data's type is TIME_MATCH.
 */
#include "phz/round/controller/PHZTMatchController.h"

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "names/MatchEventConfig.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

bool PHZTMatchController::isTimeMatch() const {
    return game_.getGameData().getGameType() == enums::GAME_TYPE::TIME_MATCH;
}

void PHZTMatchController::onGameStart() {
    if (!isTimeMatch()) return;
    Json id = game_.getGameData().getMatchRoomDataId();
    // Listeners are handed a string even when the game data has no id, so they need not expect
    // null.
    if (id.is_null()) id = "";
    printLog("PHZTMatchController", "开始提示：%s", id.dump().c_str());
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_OPEN_TIMER_GAME_START, {{"matchRoomDataId", id}});
}

void PHZTMatchController::onGameResult(const Json& push) {
    if (!isTimeMatch()) return;
    printLog("PHZTMatchController", "timed match result: %s", push.dump().c_str());
    // The push goes out unchanged under "data".
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_OPEN_TIMER_END, {{"data", push}});
}

}  // namespace phz
