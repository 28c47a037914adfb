#pragma once

#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"

// The member tile of the partner picker: the tile with a selection mark, hidden at first.
// Every live custom tile hides its mark on UNSELECT_EVENT. Main thread only.
class ClubMemberInfoHeadNodeCustom : public ClubMemberInfoHeadNode {
public:
    static constexpr const char* UNSELECT_EVENT = "CLUB_MEMBER_INFO_HEAD_NODE_UNSELECT";
    static constexpr const char* MARK = "club/member_info/select.png";

    explicit ClubMemberInfoHeadNodeCustom(const Json& club);

    void select();
    void unselect();
    bool isSelected() const;

protected:
    void onLoad() override;
};
