#pragma once

#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ClubMember;

// A player's details from the partner statistics: head with the ban mark, nickname, user code
// and play status, a switch that bars the player from the club's games or lifts the bar, and
// the player's records of today. It follows UPDATE_MEMBER of a member with the same code in
// its club. Opened with {club, member: the member's live token}; one at a time; main thread
// only.
class ClubPartnerGroupUserDetailsPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.member_info.ClubPartnerGroupUserDetailsPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group_user_details";
    static constexpr float AVATAR_SIZE = 110;

    explicit ClubPartnerGroupUserDetailsPanel(const Json& params);
    static void registerClass();

    const std::shared_ptr<ClubMember>& member() const { return member_; }
    eng::Node* part(const std::string& route) const;
    std::string textOf(const std::string& route) const;
    void setBanGame();
    void sendBanGame();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void setText(const std::string& route, const std::string& text);
    void setHead();

    Json club_;
    std::shared_ptr<ClubMember> member_;
};
