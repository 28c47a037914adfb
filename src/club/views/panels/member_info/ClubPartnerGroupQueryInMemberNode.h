#pragma once

#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"

// The month-card club's partners on the members screen, for its managers: each partner's
// members and games, sub-partners and their members' games, with the totals of all partners.
// The condition, the query, the dates and the search are those of the partner group's page.
// Main thread only.
class ClubPartnerGroupQueryInMemberNode : public ClubPartnerGroupQueryNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group_query_in_member";

    ClubPartnerGroupQueryInMemberNode(const Json& club, int type);

    void setStatistic(const Json& reply) override;

protected:
    void loadHeadings() override {}
    std::unique_ptr<eng::Node> makeItem(float width) const override;
    void bindItem(eng::Node& item, const Json& record) const override;
};
