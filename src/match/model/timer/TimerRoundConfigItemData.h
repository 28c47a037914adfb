#pragma once

#include <memory>
#include <optional>

#include "core/Json.h"

// One round of a timed match's plan: its stage and kind, the fewest players it starts with, the
// hands it lasts (for a round of a fixed number of hands) and how many go on to the next round,
// by rank in the match or by rank at the table. It reads its room's record in place.
class TimerRoundConfigItemData {
public:
    TimerRoundConfigItemData(std::shared_ptr<const Json> record, int index);

    std::optional<int> getStage() const;
    std::optional<int> getType() const;
    int getMinPlayerCount() const;
    // The hands of the round: the value of its "all tables play so many hands" end condition.
    std::optional<int> getAllRound() const { return allRound_; }
    int getNextRoundPlayerCount() const { return nextCount_; }
    bool isRankTableNext() const { return rankAtTable_; }
    int getCurIndex() const { return index_; }
    const Json& getServerData() const { return *record_; }

private:
    std::shared_ptr<const Json> record_;
    int index_;
    std::optional<int> allRound_;
    int nextCount_ = 0;
    bool rankAtTable_ = false;
};
