#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/views/result/PHZSirenResultItemData.h"

namespace phz {

// A private room's final result: the record the private-room controller assembles (`gameId`,
// `dismiss`, `roomCode`, `round`, `paymentType`, `roomFinish`) and one item per player in the
// order of the final score list. The player who proposed the dismissal is marked on its item.
class PHZSirenResultData {
public:
    PHZSirenResultData(Json record, std::vector<PHZSirenResultItemData> players);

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
