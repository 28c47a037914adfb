#pragma once

#include <map>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class ClubInviteJoinRoomMembersNode;

// Inviting players into the club room the player waits in: the share to other platforms, and
// two tabs, the club's members and the recent fellow players. Each tab's page is made on first
// choice and kept, hidden, with its list and running cool-downs while the other is shown. The
// club core closes it with the waiting room. One at a time; main thread only.
class ClubInviteJoinRoomPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubInviteJoinRoomPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_invite_join_room";
    static constexpr const char* TAB_ON = "club/common/A/5.png";
    static constexpr const char* TAB_OFF = "club/common/A/6.png";

    explicit ClubInviteJoinRoomPanel(const Json& params);
    static void registerClass();

    // 1: the club's members, 2: the recent fellow players.
    void changeTab(int tab);
    int currentTab() const { return tab_; }
    ClubInviteJoinRoomMembersNode* page(int tab) const;
    void share();

protected:
    void onLoad() override;

private:
    eng::Node* part(const char* route) const;
    void paintTabs();

    Json clubInfo_;
    Json room_;
    int tab_ = 0;
    std::map<int, eng::NodeRef> views_;
};
