#pragma once

#include "club/views/panels/member_info/ClubRankRow.h"

// One line of a partner group's statistics: the player, the date of the figures, the last
// login (members) or the member count (sub-partners), and the day's games in a month-card club
// or its consumption otherwise. Main thread only.
class ClubPartnerGroupQueryItem : public ClubRankRow {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group_query_item";
    static constexpr int CLIP_LENGTH = 10;

    explicit ClubPartnerGroupQueryItem(float width);

    void setPartnerRank(int type, const Json& record, const Json& club);
};
