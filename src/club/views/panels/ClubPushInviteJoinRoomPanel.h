#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// An invitation into a club room pushed by the server: who invites, the room, its rules, mode
// and cost, and the club. "马上加入" joins the room and closes; "稍后再说" closes; a player
// still seated elsewhere gets only "我知道了". Every push opens one more, on top; only its
// buttons close it. Main thread only.
class ClubPushInviteJoinRoomPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubPushInviteJoinRoomPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_push_invite_join_room";
    static constexpr float HEAD_SIZE = 115;

    explicit ClubPushInviteJoinRoomPanel(const Json& params);
    static void registerClass();

    // The game picture behind the details, by game key.
    static const char* gamePicture(const std::string& game);
    // "免费" without costs; else the last gold cost as "<name>*<amount>"; empty without one.
    static std::string costText(const Json& costs);
    void join();

protected:
    void onLoad() override;

private:
    eng::Node* part(const char* route) const;
    void fillRows();
    void bindButtons();

    Json push_;
    bool isGaming_ = false;
};
