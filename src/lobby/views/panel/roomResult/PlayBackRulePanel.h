#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class RoomData;

// The replayed room's facts and rules, in a frame held at the right edge of the screen.
class PlayBackRulePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.roomResult.PlayBackRulePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_playback_result";
    static constexpr float RIGHT_MARGIN = 170.f;

    explicit PlayBackRulePanel(std::shared_ptr<const RoomData> room);
    // Opened by module path with {room, playGUid}: the replayed room's server record and its viewer.
    static void registerClass();

protected:
    void onLoad() override;

private:
    std::shared_ptr<const RoomData> room_;
};
