/*
 * Fills one table row from a partner record, taking name and date texts from
 * ClubPartnerGroupQueryNode so that they match that page's rows.
 */
#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberItemNode.h"

#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"
#include "record/Record.h"

ClubPartnerGroupQueryInMemberItemNode::ClubPartnerGroupQueryInMemberItemNode(float width)
    : ClubRankRow("ClubPartnerGroupQueryInMemberItemNode", LAYOUT_PATH, width) {}

void ClubPartnerGroupQueryInMemberItemNode::setPartnerRank(int, const Json& record) {
    const Json& member = Record::object(record, "member");
    setHead(Record::field(member, "avatar"));
    setText("nickNameAndId", ClubPartnerGroupQueryNode::nameAndCode(member, CLIP_LENGTH));
    setText("time", ClubPartnerGroupQueryNode::dateText(Record::int64(record, "time") / 1000));
    // Each label has the same name as its record field, so one key serves for both; renaming
    // either breaks the pair.
    for (const char* key : {"partnerNum", "gameCount", "childPartnerNum", "childPartnerGameCount"})
        setText(key, std::to_string(Record::int64(record, key)));
}
