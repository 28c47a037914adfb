#pragma once

#include <memory>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class RoomData;
class RoomRoundData;

// The score sheet of the private room in play: the room's facts and rules beside one column per
// seat with heads, running totals and a row for every round of the room. Built once on load.
class RoomResultPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.roomResult.RoomResultPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_result_panel";
    using Rounds = std::vector<std::shared_ptr<RoomRoundData>>;

    RoomResultPanel(std::shared_ptr<const RoomData> room, Rounds rounds);
    // Opened by module path: the room controller's current room and the rounds it fetched.
    static void registerClass();

protected:
    void onLoad() override;

private:
    std::shared_ptr<const RoomData> room_;
    Rounds rounds_;
};
