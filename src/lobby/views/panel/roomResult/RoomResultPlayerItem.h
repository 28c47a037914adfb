#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class RoomPlayerData;

// One head of the score sheet: the rounded head picture in its avatar frame, and the nickname
// cut to four characters.
class RoomResultPlayerItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_playerHead_item";
    static constexpr float HEAD_SIZE = 84.f;
    static constexpr float FRAME_SIZE = 115.92f;  // 1.38 times the head
    static constexpr int NAME_CHARS = 4;

    explicit RoomResultPlayerItem(std::shared_ptr<RoomPlayerData> player);

protected:
    void onLoad() override;

private:
    std::shared_ptr<RoomPlayerData> player_;
};
