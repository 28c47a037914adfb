#pragma once

#include <string>

#include "match/model/base/MatchBaseRoomData.h"

// One room of a rated match: its base score and its coin range (the section of its first entry
// fee), as numbers and as the shown range text.
class RateMatchRoomData : public MatchBaseRoomData {
public:
    using MatchBaseRoomData::MatchBaseRoomData;

    int getBaseScore() const;
    // nullptr when the room has no entry fee or that fee no section.
    const MatchSection* getRateSection() const;
    // "1000-5万", "20万以上"; empty for a single value, an unlimited range or none.
    std::string getRateDesc() const;
    // Whether the room's range holds that many coins; a room without a range holds any.
    bool holdsCoins(int64_t coins) const;
};
