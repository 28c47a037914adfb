#pragma once

#include <memory>

#include "core/Json.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

class PHZDecisionActions;
class PHZGameData;
class PHZSceneEntry;

// The round's end and the way back: the "room.finish" push with its settlement record, the
// final result of the table mode, and leaving for the lobby. A section of the round controller,
// which owns it. Main thread only.
class PHZRoundEnd {
public:
    PHZRoundEnd(PHZGameData& game, PHZDecisionActions& actions, const PHZSceneEntry& scene)
        : game_(game), actions_(actions), scene_(scene) {}
    PHZRoundEnd(const PHZRoundEnd&) = delete;
    PHZRoundEnd& operator=(const PHZRoundEnd&) = delete;

    void onSettlementNewMatch(const Json& push);
    // Forgets the round's outcome and, at the end of the room, opens the mode's final result.
    void checkGameResult();
    // The last "room.finish" push, kept whole.
    const Json& getSettlementData() const { return settlementData_; }
    // The record of the last finished round, shown by the round result overlay.
    const std::shared_ptr<PHZSettlementData>& getSettlementRecord() const { return settlement_; }

    void openBackLobbyAlert();
    void enterLobby();
    void resetGame();

private:
    void openModeResult();

    PHZGameData& game_;
    PHZDecisionActions& actions_;
    const PHZSceneEntry& scene_;
    Json settlementData_;
    std::shared_ptr<PHZSettlementData> settlement_;
    int playingState_ = enums::RESULT_STATUS::BIG_RESULT;
};

}  // namespace phz
