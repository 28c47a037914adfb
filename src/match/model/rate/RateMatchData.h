#pragma once

#include <cstdint>
#include <optional>

#include "match/model/base/MatchBaseData.h"
#include "match/model/rate/RateMatchRoomData.h"

// The rated match of one game, built with the player's coins at that moment: its default room is
// the first whose range holds them, or the first room when none does.
class RateMatchData : public MatchBaseData {
public:
    RateMatchData(Json record, int64_t coins);

    // Chooses the default room again, for `coins` when given (kept from then on).
    void processDefaultMatch(std::optional<int64_t> coins = std::nullopt);
    int64_t getCoins() const { return coins_; }
    RateMatchRoomData* getDefaultRateRoom() const { return static_cast<RateMatchRoomData*>(default_); }
    RateMatchRoomData* getRateRoom(const std::string& matchRoomDataId) const {
        return static_cast<RateMatchRoomData*>(getMatchRoom(matchRoomDataId));
    }
    RateMatchRoomData& rateRoomAt(std::size_t i) const { return static_cast<RateMatchRoomData&>(*rooms_[i]); }

private:
    int64_t coins_;
};
