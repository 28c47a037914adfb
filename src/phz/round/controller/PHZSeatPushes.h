#pragma once

#include "core/Json.h"

namespace phz {

class PHZDecisionFlow;
class PHZGameData;
class PHZPlayerData;

// The pushes about the seats' players: who sat down, trustee taken or ended, who went offline,
// locations and emoji. A section of the round controller, which owns it. Main thread only.
class PHZSeatPushes {
public:
    PHZSeatPushes(PHZGameData& game, PHZDecisionFlow& flow) : game_(game), flow_(flow) {}
    PHZSeatPushes(const PHZSeatPushes&) = delete;
    PHZSeatPushes& operator=(const PHZSeatPushes&) = delete;

    void onSitDown(const Json& push);
    void onCancelTrusteeship(const Json& push);
    void processPlayerTakeOver(const PHZPlayerData* player);
    void onDisconnect(const Json& push);
    void onLocation(const Json& push);
    void onEmoji(const Json& push);

private:
    PHZGameData& game_;
    PHZDecisionFlow& flow_;
};

}  // namespace phz
