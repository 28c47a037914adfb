#pragma once

#include <string>

#include "core/Json.h"

// One rank award the server pushed ("match.rankAwardPush"): what was won, for which board and
// place, and the period it was won in.
class RateRankGetRewardData {
public:
    explicit RateRankGetRewardData(Json push);

    const Json& getAwards() const;
    int getRankType() const;
    std::string getGame() const;
    std::string getRankAwardId() const;
    int getRank() const;
    std::string getTimeDesc() const;
    const Json& getServerData() const { return push_; }

private:
    Json push_;
};
