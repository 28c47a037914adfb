#pragma once

#include <cstdint>
#include <memory>

#include "core/Json.h"

// The player's history in one timed match room (`recordInfo`): best rank and when, what it won,
// and how often the player won, reached the final or the second stage. Every count defaults to 0.
// It reads its room's record in place.
class TimerMatchRoomRecordData {
public:
    TimerMatchRoomRecordData() : record_(std::make_shared<const Json>(Json::object())) {}
    void updateServerData(std::shared_ptr<const Json> record) { record_ = std::move(record); }

    int getBestRank() const;
    int64_t getBestRankDate() const;
    const Json& getBestRankAward() const;
    int getWinChampionshipCount() const;
    // Shown as the server gives it.
    const Json& getTotalGainCash() const;
    int getReachFinalCount() const;
    int getReachSecondStageCount() const;

private:
    std::shared_ptr<const Json> record_;
};
