#pragma once

#include <string>

#include "club/views/ClubViewKit.h"
#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/TimerHandle.h"

class ClubLobbyTopNode;
class ClubLobbyBottomNode;
class ClubLobbyDeskListNode;
class ClubLobbyDeskNode;
class ClubLobbyPlayWayNode;

// The club lobby: one club of the player over the lobby scene, the frame of its floor list,
// desk list, top bar and bottom bar (the bars above the lists, so the switcher's drop-down
// covers them). It decides the floor shown, seats the player at a tapped desk, shows a desk's
// rules, announces the floor's notice to the marquee and re-enters the clubs when its club is
// taken away. The club's controllers reach it only through its commands: "init" {clubs, club,
// playWayId} rebuilds it in place for another club or after a reconnection, "showClubList" and
// "hideClubList" go to the top bar, "pushPlayWayNotice" re-announces the notice.
// One at a time; main thread only.
class ClubLobbyPanel : public BasePanel, public ClubPanelCommands {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubLobbyPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby";
    // The lists lie just above the layout's background, which the panel adds after them.
    static constexpr int LIST_Z_ORDER = 1;
    static constexpr int BAR_Z_ORDER = 10;
    static constexpr float NOTICE_DELAY = 0.5f;

    explicit ClubLobbyPanel(const Json& props);
    static void registerClass();

    void init(const Json& props);
    void clubCommand(const std::string& method, const Json& args) override;
    void pushPlayWayNotice();
    void reloadPlayWayList(const Json& club, const Json& playWayId);
    // The lobby's two desk callbacks.
    void ruleListener(ClubLobbyDeskNode& desk);
    void deskListener(ClubLobbyDeskNode& desk);

    const Json& props() const { return props_; }
    ClubLobbyTopNode* topNode() const;
    ClubLobbyBottomNode* bottomNode() const;
    ClubLobbyDeskListNode* deskList() const;
    ClubLobbyPlayWayNode* playWayNode() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void buildDeskList(const Json& club, const Json& playWay);
    void onChangePlayWay(const Json& data);
    void onDeleteClub(const Json& data);
    int64_t clubId() const;

    Json props_;
    eng::NodeRef deskList_;
    eng::NodeRef playWayNode_;
    eng::TimerHandle noticeTimer_;
    eng::NodeRef topNode_;
    eng::NodeRef bottomNode_;
};
