/*
 * Fills one row of the partner group table from a record, choosing two of its columns by case:
 * `type` decides what the shared "anything" label says, and the live club's mode decides between
 * games and cost.
 */
#include "club/views/panels/member_info/ClubPartnerGroupQueryItem.h"

#include "club/config/ClubConsts.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"
#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "record/Record.h"

ClubPartnerGroupQueryItem::ClubPartnerGroupQueryItem(float width)
    : ClubRankRow("ClubPartnerGroupQueryItem", LAYOUT_PATH, width) {}

void ClubPartnerGroupQueryItem::setPartnerRank(int type, const Json& record, const Json& club) {
    const Json& member = Record::object(record, "member");
    setHead(Record::field(member, "avatar"));
    setText("nickNameAndId", ClubPartnerGroupQueryNode::nameAndCode(member, CLIP_LENGTH));
    // Record times are in milliseconds, while dateText and getServerTimeObj take seconds.
    setText("time", ClubPartnerGroupQueryNode::dateText(Record::int64(record, "time") / 1000));
    if (type == clubConsts::PARTNER_TABS::PARTNER.TYPE) {
        const DateTable t = TimeUtils::getServerTimeObj(Record::int64(member, "loginTime") / 1000);
        setText("anything",
                formatString("%04d-%02d-%02d\n%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.min, t.sec));
    } else {
        setText("anything", std::to_string(Record::int64(record, "partnerNum")));
    }
    const auto live = ClubManager::getInstance().findClub(Record::field(club, "clubId"));
    // A club that is not found counts as not month-card, so the row shows the cost.
    const bool monthCard = live && live->isMonthCardMode();
    // Only the shown column is written: a label draws its text as soon as it is given one.
    const char* shown = monthCard ? "gameCount" : "cost";
    setText(shown, std::to_string(Record::int64(record, shown)));
    // Both visibilities are set on each call, so a row bound again after a change of mode does not
    // keep the old column.
    if (eng::Node* games = part("gameCount")) games->setVisible(monthCard);
    if (eng::Node* cost = part("cost")) cost->setVisible(!monthCard);
}
