#pragma once

#include <memory>
#include <vector>

#include "core/view/BaseNode.h"

class RoomPlayerData;
class RoomRoundData;

// One row of a private room's score sheet: the round number on the alternating background and
// each column's score in that round; a round not played yet shows the number alone.
class RoomResultScoreItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_score_item";
    // As laid out; rows are measured before their layout loads, so the list can stack them.
    static constexpr float WIDTH = 800.f;
    static constexpr float HEIGHT = 50.f;
    using Players = std::vector<std::shared_ptr<RoomPlayerData>>;

    RoomResultScoreItem(std::shared_ptr<const RoomRoundData> round, int index, int maxPlayers, Players players);

protected:
    void onLoad() override;

private:
    std::shared_ptr<const RoomRoundData> round_;
    int index_;
    int maxPlayers_;
    Players players_;
};
