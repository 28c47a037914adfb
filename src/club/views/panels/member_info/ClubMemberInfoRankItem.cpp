/*
 * Fills one row of the members' ranking from a record: the player, the win and game counts, the
 * player's partner and the score. setRecord rewrites the texts each time, while hideGroupColumn
 * changes only the layout, so a reused row keeps its hidden column.
 */
#include "club/views/panels/member_info/ClubMemberInfoRankItem.h"

#include "club/config/ClubResConfig.h"
#include "club/views/ClubViewKit.h"
#include "core/Global.h"
#include "record/Record.h"

namespace {

// The games move this much further than the heading's offset, to stand under "场次".
constexpr float kRowExtraOffset = 25;

// Without a name the cell stays blank even if there is a code. Otherwise it has two lines, such as
// "Amy" over "ID: 12345678".
std::string groupText(const Json& partner) {
    const std::string name = Record::text(partner, "nickName");
    if (name.empty()) return "";
    return name + "\nID: " + Record::id(partner, "code");
}

// A count as the server gives it, whole; anything else reads as 0.
std::string count(const Json& record, const char* key) {
    return std::to_string(Record::int64(record, key));
}

}  // namespace

ClubMemberInfoRankItem::ClubMemberInfoRankItem(float width)
    : ClubRankRow("ClubMemberInfoRankItem", LAYOUT_PATH, width) {}

void ClubMemberInfoRankItem::setRecord(const Json& record, const Json&) {
    const Json& user = Record::object(record, "userInfo");
    setHead(Record::field(user, "avatar"));
    setText("nickName", clubClipNickName(Record::text(user, "nickName"), CLIP_LENGTH));
    setText("bigWinner", count(record, "bigWinner") + "次");
    setText("round", count(record, "gameCount") + "场");
    setText("group", groupText(Record::object(record, "partner")));
    // Whole scores skip %g, which keeps six significant digits and would show 1234567 as
    // 1.23457e+06. A fraction such as 12.5 prints as "12.5", and a missing or non-numeric score as
    // "0".
    const Json& score = Record::field(record, "score");
    setText("score", score.is_number_integer() ? std::to_string(score.get<int64_t>())
                     : score.is_number()       ? formatString("%g", score.get<double>())
                                               : "0");
}

void ClubMemberInfoRankItem::hideGroupColumn() {
    eng::Node* group = part("group");
    eng::Node* round = part("round");
    if (!group || !round) return;
    group->setVisible(false);
    // Measured from the hidden group cell, which does not move, and not from the games cell's own
    // place, so calling this again does not shift it further.
    round->setPositionX(group->getPositionX() + clubRes::CLUB_MEMBER_INFO_RANK_OFFSET_X + kRowExtraOffset);
}
