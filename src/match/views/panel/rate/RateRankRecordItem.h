#pragma once

#include "core/view/BaseNode.h"

class RateRecordData;

// One entry of the board-place history: date, board, place and its awards centred in their
// column. The history's recycling list refills it through updateData. Main thread only.
class RateRankRecordItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_rateMatch_rankRecord_item";
    static constexpr float WIDTH = 1150;
    static constexpr float HEIGHT = 80;
    static constexpr float ICON_SIZE = 60;
    static constexpr float GROUP_GAP = 70;

    RateRankRecordItem();
    void updateData(const RateRecordData& record);
};
