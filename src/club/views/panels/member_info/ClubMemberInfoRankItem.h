#pragma once

#include "club/views/panels/member_info/ClubRankRow.h"

// One member's line of the ranking: head, clipped nickname, big wins, games, the partner group
// and the score. Rows do not react to touches. Main thread only.
class ClubMemberInfoRankItem : public ClubRankRow {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_rank_item";
    static constexpr int CLIP_LENGTH = 8;

    explicit ClubMemberInfoRankItem(float width);

    void setRecord(const Json& record, const Json& club);
    // A club without partner privilege shows no group: the games take its place.
    void hideGroupColumn();
};
