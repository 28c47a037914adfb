#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class RoomRecordData;

// The result picture of a finished room, drawn off screen into the share picture: the room's
// number, game, rounds and payment in a bar over one card per player, centred in a row.
class ShareRoomResultClipNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_result_clipImg";
    static constexpr float CARD_WIDTH = 314.f;

    explicit ShareRoomResultClipNode(std::shared_ptr<const RoomRecordData> record);

    // The space between the cards of n players.
    static float spacingFor(std::size_t players);
    // The centre x of card i (from 0) of n.
    static float cardX(std::size_t i, std::size_t players);

private:
    void init();

    std::shared_ptr<const RoomRecordData> _data;
};
