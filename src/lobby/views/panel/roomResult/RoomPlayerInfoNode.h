#pragma once

#include <memory>
#include <vector>

#include "core/view/BaseNode.h"

class RoomData;
class RoomRoundData;

// The players' part of the score sheet: a head and a running total per column, and one row per
// round of the room. Columns follow the room's player list; fewer than four stay centred by
// moving each column right (`shiftColumn`).
class RoomPlayerInfoNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_playerInfo_item";
    using Rounds = std::vector<std::shared_ptr<RoomRoundData>>;

    RoomPlayerInfoNode(std::shared_ptr<const RoomData> room, Rounds rounds);

    // How far column `column` (1 to 4) of a table of `columns` moves right from its laid-out place.
    static float columnOffset(int columns, int column);
    // Moves a node laid out for four columns to its place for `columns` (once: nodes are built once).
    static void shiftColumn(eng::Node& node, int columns, int column);

    // Each column's total over the rounds; a round without a score for a player adds nothing.
    static std::vector<double> totals(const RoomData& room, const Rounds& rounds);

protected:
    void onLoad() override;

private:
    void showTotals(eng::Node& root, int columns);
    void showHeads(eng::Node& root, int columns);
    void fillRows(eng::Node& root, int columns);

    std::shared_ptr<const RoomData> room_;
    Rounds rounds_;
};
