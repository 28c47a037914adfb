#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "match/model/rate/RateRankPlayerData.h"

// One leader board from a "match.getRankInfo" reply, with the server time (seconds) it came at,
// from which the cache measures its age. Its rows are built once.
class RateRankData {
public:
    RateRankData(Json reply, int64_t arrivedAt);

    std::string getGame() const;
    int getRankType() const;
    int getRankNum() const;
    int getMinGameCount() const;
    const Json& getDayRewards() const;
    const Json& getAllRewards() const;
    const std::vector<RateRankPlayerData>& getRankList() const { return rows_; }
    // The rows as the server sent them, which the board's recycling list is fed with.
    const Json& getRankInfos() const;
    const RateRankPlayerData* getMyRankInfo() const { return mine_ ? &*mine_ : nullptr; }
    int64_t getTime() const { return arrivedAt_; }
    bool isRankOver() const;
    std::string getActiveTimeDesc() const;
    // "phz1": the cache's key of a board.
    static std::string cacheKey(const std::string& game, int rankType) { return game + std::to_string(rankType); }

private:
    Json reply_;
    int64_t arrivedAt_;
    std::vector<RateRankPlayerData> rows_;
    std::optional<RateRankPlayerData> mine_;
};
