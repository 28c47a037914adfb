/*
 * Handles the end of a round and of the room. A "room.finish" push with finish info updates the
 * scores, builds the settlement record and raises the round result, with the seats' scores
 * following after a delay. One without finish info goes straight to checkGameResult, which clears
 * the round and, if the room is over, opens the final result of the table mode. That step works
 * from settlementData_ and playingState_, so both are stored before either path is taken.
 */
#include "phz/round/controller/PHZRoundEnd.h"

#include <cstdint>
#include <optional>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScheduleUtils.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZBattleController.h"
#include "phz/round/controller/PHZDecisionActions.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZSceneEntry.h"
#include "phz/round/controller/PHZTMatchController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

namespace E = eventIdx;
constexpr float kScoreUpdateDelay = 2.f;

}  // namespace

void PHZRoundEnd::onSettlementNewMatch(const Json& push) {
    if (!game_.isGetRoomData()) {
        printLog(RoundKit::TAG, "onSettlementNewMatch: isGetRoomData is nil.");
        return;
    }
    // Kept only once it is known to be this room's: a late push of another room must not
    // become the record the final result is built from.
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room || !RoundKit::acceptCards(*room, "room.finish")) return;
    // Stored ahead of the finish info test because the branch without finish info reads both
    // fields at once, through checkGameResult.
    settlementData_ = push;
    playingState_ = Record::integer(*room, "playingState");
    const Json* finish = Record::find(*room, "finishInfo");
    if (!finish || finish->empty()) {
        checkGameResult();
        return;
    }
    RoundKit::forEachPlayerEntry(*room, game_, [](PHZPlayerData& player, const Json& entry) {
        // A player whose entry has no readable score keeps the one already held.
        if (const std::optional<int64_t> score = Record::toInt64(Record::field(entry, "score")))
            player.setScore(*score);
    });
    // A new record is made for each round, so a view still holding the previous one is not changed
    // under it. The winner and the other outcome values are copied now because checkGameResult
    // later has actions_ clear the round.
    settlement_ = std::make_shared<PHZSettlementData>(*room, game_.getScoreRage());
    settlement_->setWinGUid(actions_.getWinUid());
    settlement_->setIsHuangZhuang(actions_.isHuangZhuang());
    settlement_->setFlyType(actions_.getFlyType());
    // The seats' scores change once the result is on the screen.
    ScheduleUtils::getInstance().performWithDelay(
        [this] {
            RoundKit::raise(E::EVENT_UPDATE_SCORE, RoundKit::gameRef(game_));
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->rateCtl) ns->rateCtl->onSettlment();
        },
        kScoreUpdateDelay);
    // Panels are closed before the result event is raised, so that a result view opened by that
    // event is not closed along with them.
    PanelManager::getInstance().closeAllPanel();
    RoundKit::raise(E::EVENT_SETTLEMENT_A, RoundKit::gameRef(game_));
}

void PHZRoundEnd::checkGameResult() {
    actions_.clearRound();
    resetGame();
    namespace R = enums::RESULT_STATUS;
    // Clearing above happens in every case; only the final result depends on the state. A replay
    // stops here even when its record says the room is over.
    if ((playingState_ != R::BIG_RESULT && playingState_ != R::ROOMOVER) || game_.getIsReplay()) {
        printLog(RoundKit::TAG, "not big result.");
        return;
    }
    openModeResult();
}

void PHZRoundEnd::openModeResult() {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns) return;
    namespace G = enums::GAME_TYPE;
    printLog(RoundKit::TAG, "final result of mode %d", game_.getGameMode().value_or(0));
    // A game without a mode counts as 0. Each mode's controller may be absent, and then nothing
    // opens.
    switch (game_.getGameMode().value_or(0)) {
        case G::RATE:
            if (ns->rateCtl) ns->rateCtl->openRateResultView(settlementData_, actions_.getFlyType());
            break;
        case G::TIME_MATCH:
            if (ns->tMatchCtl) ns->tMatchCtl->onGameResult(settlementData_);
            break;
        case G::BATTLE:
            if (ns->battleCtl) ns->battleCtl->openResultView(settlementData_);
            break;
        default:
            printLog(RoundKit::TAG, "no table mode, no final result.");
    }
}

void PHZRoundEnd::openBackLobbyAlert() {
    // Without the game scene on screen there is no table to leave, so no alert is shown.
    if (!scene_.isGameSceneRunning()) return;
    DisplayUtils::openAlert(
        "游戏已结束", "返回大厅",
        [] {
            // The button looks the controller up when pressed and captures nothing, so it does
            // nothing if the round's namespace has gone by then.
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->enterLobby();
        },
        {}, {}, true);
}

void PHZRoundEnd::enterLobby() {
    RoundKit::raise(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY);
}

void PHZRoundEnd::resetGame() {
    if (PHZTingController* ting = RoundKit::ting()) ting->resetTing();
}

}  // namespace phz
