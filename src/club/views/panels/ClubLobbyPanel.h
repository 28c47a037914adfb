#pragma once

#include <string>

#include "club/views/ClubViewKit.h"
#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class ClubLobbyTopNode;
class ClubLobbyBottomNode;

// The club lobby: one club of the player over the lobby scene, the frame of its top bar and
// bottom bar (above the lists, so the switcher's drop-down covers them). The club's controllers
// reach it only through its commands: "init" {clubs, club, playWayId} rebuilds it in place for
// another club or after a reconnection, "showClubList" and "hideClubList" go to the top bar.
// One at a time; main thread only.
class ClubLobbyPanel : public BasePanel, public ClubPanelCommands {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubLobbyPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby";
    static constexpr int BAR_Z_ORDER = 10;

    explicit ClubLobbyPanel(const Json& props);
    static void registerClass();

    void init(const Json& props);
    void clubCommand(const std::string& method, const Json& args) override;
    void pushPlayWayNotice();

    const Json& props() const { return props_; }
    ClubLobbyTopNode* topNode() const;
    ClubLobbyBottomNode* bottomNode() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    Json props_;
    eng::NodeRef topNode_;
    eng::NodeRef bottomNode_;
};
