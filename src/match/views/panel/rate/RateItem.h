#pragma once

#include <string>

#include "core/view/BaseNode.h"

class RateMatchRoomData;

// One room tile of the rated lobby: name, online count, coin range, base score and a background
// by the room's place in the match. A tap asks the controller for a table in that room, found
// again by its id in the controller's current match (the tile keeps no pointer into a match
// that a reload may replace). Main thread only.
class RateItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_rateMatch_item";
    static constexpr float WIDTH = 350;
    static constexpr float HEIGHT = 224;
    // The range label may grow this wide before it and its icon shift left.
    static constexpr float RATE_WIDTH = 110;

    RateItem(const RateMatchRoomData& room, bool noTap);

    // "match/rate/rate_back_<n>.png" for places 1 to 4, the fourth's for every later place.
    static std::string backPicture(int index);
    const std::string& getMatchRoomDataId() const { return roomId_; }

private:
    void fill(const RateMatchRoomData& room);
    void fillBaseScore(int baseScore);
    void onTap() const;

    std::string roomId_;
};
