#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/views/result/PHZSirenResultItemData.h"

namespace phz {

class PHZGameData;

// A private room's final result: the record the private-room controller assembles (`gameId`,
// `dismiss`, `roomCode`, `round`, `paymentType`, `roomFinish`) and one item per player in the
// order of the final score list. The player who proposed the dismissal is marked on its item.
class PHZSirenResultData {
public:
    PHZSirenResultData(Json record, std::vector<PHZSirenResultItemData> players);
    // From the private-room hook's record, whose `players` carry each line's `playerInfo` and
    // `baseScore`: the lines get copies of the players, with the own and owner flags and the
    // view id of the table's player of that guid when `game` seats one.
    static PHZSirenResultData fromResult(const Json& result, const PHZGameData* game);

    // The room code cut to 10 characters, "..." added when it was longer; "" without one.
    std::string getRoomCode() const;
    std::string getGame() const;
    int getCurRound() const;
    // `totalRound` of the final room record's configuration, 0 without it.
    int getTotleRound() const;
    // The payment type's display name, "AA" for one without.
    std::string getType() const;
    // Server time now, as the panel asks for it.
    std::string getEndTime() const;
    const std::vector<PHZSirenResultItemData>& getPlayerInfos() const { return players_; }
    // The dismissal's proposer, "0" without a dismissal.
    std::string getDismissGUid() const;
    const Json& getRoomFinish() const;

private:
    Json record_;
    std::vector<PHZSirenResultItemData> players_;
};

}  // namespace phz
