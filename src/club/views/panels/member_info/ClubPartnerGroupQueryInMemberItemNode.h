#pragma once

#include "club/views/panels/member_info/ClubRankRow.h"

// One partner of a month-card club on the members screen: the partner, the date of the
// figures, its members and their games, its sub-partners and their members' games. Main
// thread only.
class ClubPartnerGroupQueryInMemberItemNode : public ClubRankRow {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group_query_in_member_item";
    static constexpr int CLIP_LENGTH = 8;

    explicit ClubPartnerGroupQueryInMemberItemNode(float width);

    void setPartnerRank(int type, const Json& record);
};
