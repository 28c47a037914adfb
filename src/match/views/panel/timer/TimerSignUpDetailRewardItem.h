#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class MatchAwardData;

// One rank award of the match details: the medal of places 1 to 3, else the place or the range
// of places, and the award's gains as "name*amount + name*amount".
class TimerSignUpDetailRewardItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_detail_rewarditem";

    explicit TimerSignUpDetailRewardItem(const MatchAwardData& award);

    // The medal picture of a place 1 to 3.
    static std::string medalOf(int64_t place);
    // "第4-10名" for a range, "第5名" for a single place (a medal place shows no text).
    static std::string placeText(int64_t min, int64_t max);
    static std::string gainsText(const Json& gains);
};
