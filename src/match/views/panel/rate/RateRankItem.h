#pragma once

#include "core/view/BaseNode.h"

class RateRankPlayerData;

// One row of the leader board: place (a medal for 1 to 3, else the number in the board font),
// head with its frame, name, location and ability score, on alternating backs. The board's
// recycling list refills it through updateData. Main thread only.
class RateRankItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_rateMatch_rank_item";
    static constexpr float WIDTH = 674;
    static constexpr float HEIGHT = 83;
    static constexpr float HEAD_SIZE = 66;
    static constexpr float FRAME_SIZE = 91.08f;
    static constexpr float NUMBER_RISE = 25;

    RateRankItem();
    // `index` counts from 1.
    void updateData(const RateRankPlayerData& entry, int index);

    // "match/rateRank/rank_icon_<place>.png" for places 1 to 3; empty text for any other.
    static std::string medalFor(int place);

private:
    void showRank(int place);
};
