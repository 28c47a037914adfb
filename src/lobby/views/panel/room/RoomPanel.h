#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class RoomData;

// The waiting room of the current private room: room number with copy, dismiss and back, the
// seats, the rules, and ready, cancel and invite. It reads the room controller's current room
// and closes with it (the controller closes it by class name). Main thread only.
class RoomPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.room.RoomPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_panel";
    // The template name whose title picture is "2.png".
    static constexpr const char* REGIONAL_TEMPLATE_NAME = "衡阳跑胡子";
    // The distance of the top bar's close-up for a player who did not create the room.
    static constexpr float ROOM_NUM_SHIFT = 43.f;
    static constexpr float BUTTON_SHIFT = 53.f;

    RoomPanel();
    static void registerClass();

    // The default table picture of a game key, and the worn-cloth table type it asks for
    // (0: none).
    static std::string defaultTablePicture(const std::string& game);
    static int tableTypeOf(const std::string& game);

    void updateBg(const Json& value, bool isPath);
    void updateBtn();
    void onPlayerReady(const Json& player);
    void updateUI();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    RoomData* data() const;
    void init();
    void initTop();
    void initBottom();
    eng::Node* find(const std::string& path) const;

    eng::NodeRef sp;
    eng::NodeRef _playerLayer;
    // The layout positions of the top bar's nodes, which updateBtn moves from.
    Json origins_ = Json::object();
};
