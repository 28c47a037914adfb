#pragma once

#include "core/view/BaseNode.h"

class RoomRecordPlayerData;

// One player of a record row: rounded head, nickname cut to six characters, the room's final
// score (red above 0, else green), the rank badge and the dismissal and owner marks.
class RoomRecordPlayer : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_record_player_item";
    static constexpr float HEAD_SIZE = 98.f;
    static constexpr int NAME_CHARS = 6;

    // Bound at once; the player must outlive the cell or be rebound first.
    explicit RoomRecordPlayer(const RoomRecordPlayerData& player);
    void updateInfo(const RoomRecordPlayerData& player);

    // The rank badge of ranks 1 to 4, else "".
    static std::string rankPicture(int rank);

private:
    void bindHead(eng::Node& root, const RoomRecordPlayerData& player);
};
