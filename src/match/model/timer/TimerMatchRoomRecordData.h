#pragma once

#include <cstdint>

#include "core/Json.h"

// The player's history in one timed match room (`recordInfo`): best rank and when, what it won,
// and how often the player won, reached the final or the second stage. Every count defaults to 0.
class TimerMatchRoomRecordData {
public:
    explicit TimerMatchRoomRecordData(Json record = Json::object()) : record_(std::move(record)) {}
    void updateServerData(Json record) { record_ = std::move(record); }

    int getBestRank() const;
    int64_t getBestRankDate() const;
    const Json& getBestRankAward() const;
    int getWinChampionshipCount() const;
    // Shown as the server gives it.
    const Json& getTotalGainCash() const;
    int getReachFinalCount() const;
    int getReachSecondStageCount() const;

private:
    Json record_;
};
