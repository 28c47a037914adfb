#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One player of a record row: the head picture with soft corners, the nickname, the score in
// red or green, and the marks for the rank, the room's owner and the player who asked to
// dismiss the room. Filled when made and again by `reset`, which a recycled row uses instead
// of making new cells. Main thread only.
class ClubRecordQueryItemHeadNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_record_query_item_head";
    static constexpr float SIZE = 100;
    static constexpr const char* DEFAULT_HEAD = "club/member_info/head_default.png";

    // `params`: {record, player}.
    explicit ClubRecordQueryItemHeadNode(const Json& params);
    void reset(const Json& params);

    // A named part ("rank", "score", ...), for the row and tests.
    eng::Node* part(const char* name) const;
    // The picture of a rank: "club/record/" + (rank + 3) + ".png".
    static std::string rankPicture(int rank);

private:
    void setHead(const Json& player);
    void setRank(const Json& player);
    void setMarks(const Json& record, const Json& player);

    std::string shownAvatar_;
    std::string shownRank_;
    bool hasAvatar_ = false;
};
