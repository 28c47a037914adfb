/*
 * Supplies the rows and the totals line for a page whose querying, paging and date handling run in
 * ClubPartnerGroupQueryNode. The base calls these overrides while building the table and after
 * each reply.
 */
#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberNode.h"

#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberItemNode.h"
#include "core/Global.h"
#include "record/Record.h"

ClubPartnerGroupQueryInMemberNode::ClubPartnerGroupQueryInMemberNode(const Json& club, int type)
    : ClubPartnerGroupQueryNode(club, type, LAYOUT_PATH, "ClubPartnerGroupQueryInMemberNode") {}

// One wording serves here, whatever the type or the club's mode, unlike the base version.
void ClubPartnerGroupQueryInMemberNode::setStatistic(const Json& reply) {
    setStatisticText(formatString("总计: 合伙人: %lld, 累计成员场次: %lld, 累计下级成员场次: %lld",
                                  static_cast<long long>(Record::int64(reply, "memberNum")),
                                  static_cast<long long>(Record::int64(reply, "totalGameCount")),
                                  static_cast<long long>(Record::int64(reply, "childPartnerTotalGameCount"))));
}

std::unique_ptr<eng::Node> ClubPartnerGroupQueryInMemberNode::makeItem(float width) const {
    return std::make_unique<ClubPartnerGroupQueryInMemberItemNode>(width);
}

// The unchecked cast relies on makeItem creating this same row class, so change the two together.
void ClubPartnerGroupQueryInMemberNode::bindItem(eng::Node& item, const Json& record) const {
    static_cast<ClubPartnerGroupQueryInMemberItemNode&>(item).setPartnerRank(type(), record);
}
