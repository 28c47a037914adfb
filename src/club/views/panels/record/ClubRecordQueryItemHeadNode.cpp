/*
 * Fills one player's cell in a record row from JSON: head picture, rank mark, owner and dismissal
 * marks, nickname and score. The constructor and later resets take the same path, so a reused cell
 * has to overwrite or hide what the previous player left. The head and the rank remember what they
 * last showed and skip the picture work when it is unchanged, while the marks and texts are set
 * again on each reset.
 */
#include "club/views/panels/record/ClubRecordQueryItemHeadNode.h"

#include "club/views/ClubViewKit.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

namespace {

// Rank 1 gives "club/record/4.png".
constexpr int kRankPictureOffset = 3;

}  // namespace

ClubRecordQueryItemHeadNode::ClubRecordQueryItemHeadNode(const Json& params)
    : BaseNode("ClubRecordQueryItemHeadNode", LAYOUT_PATH) {
    setContentSize({SIZE, SIZE});
    setAnchorPoint({0.5f, 0.5f});
    reset(params);
}

void ClubRecordQueryItemHeadNode::reset(const Json& params) {
    const Json& record = Record::asObject(Record::field(params, "record"));
    const Json& player = Record::asObject(Record::field(params, "player"));
    setHead(player);
    setRank(player);
    setMarks(record, player);
    if (auto* name = dynamic_cast<eng::Label*>(part("nickName"))) name->setString(Record::text(player, "nickname"));
    if (auto* score = dynamic_cast<eng::Label*>(part("score")))
        ClubRecordFilter::showScore(*score, Record::field(player, "score"));
}

eng::Node* ClubRecordQueryItemHeadNode::part(const char* name) const {
    return clubGetChildByRoute(layout(), std::string("node.") + name);
}

std::string ClubRecordQueryItemHeadNode::rankPicture(int rank) {
    return "club/record/" + std::to_string(rank + kRankPictureOffset) + ".png";
}

void ClubRecordQueryItemHeadNode::setHead(const Json& player) {
    eng::Node* icon = part("icon");
    if (!icon) return;
    const std::string avatar = Record::text(player, "avatar");
    // The same picture keeps its masked sprite.
    if (hasAvatar_ && avatar == shownAvatar_) return;
    // The sprite is added below under the name "head", so this finds the previous player's;
    // without it, heads would pile up in a reused cell.
    if (eng::Node* old = icon->getChildByName("head")) icon->removeChild(*old);
    shownAvatar_ = avatar;
    // Tells "nothing shown yet" from an empty avatar: a first player without one would otherwise
    // match the initial empty shownAvatar_ and never get DEFAULT_HEAD.
    hasAvatar_ = true;
    std::unique_ptr<eng::Sprite> head = clubCreateRectRoundHead(avatar.empty() ? DEFAULT_HEAD : avatar, SIZE);
    head->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    icon->addChild(std::move(head), 0, "head");
}

void ClubRecordQueryItemHeadNode::setRank(const Json& player) {
    auto* rank = dynamic_cast<eng::Sprite*>(part("rank"));
    if (!rank) return;
    const std::optional<int> place = Record::toInt(Record::field(player, "rank"));
    // A rank the club has no picture for shows no mark, as a player without a rank.
    const std::string picture = place ? rankPicture(*place) : std::string();
    // The picture shown already stays; only another rank looks a frame up.
    if (!picture.empty() && picture == shownRank_) {
        rank->setVisible(true);
        return;
    }
    // Stays empty until a frame is really set, so it names a picture only while the mark shows it.
    // Rank 1, then no rank, then rank 1 again looks the frame up anew.
    shownRank_.clear();
    ResManager& res = ResManager::getInstance();
    // The frame is loaded only for a picture that has a size, so a non-null frame implies a size,
    // which the dereference below relies on.
    const std::optional<eng::Size> size = picture.empty() ? std::nullopt : res.getResSize(picture);
    std::shared_ptr<eng::SpriteFrame> frame = size ? res.loadFrame(picture) : nullptr;
    rank->setVisible(frame != nullptr);
    if (!frame) return;
    rank->setSpriteFrame(std::move(frame));
    rank->setContentSize(*size);
    shownRank_ = picture;
}

void ClubRecordQueryItemHeadNode::setMarks(const Json& record, const Json& player) {
    // A player without a guid gets neither mark; an empty guid could otherwise equal an owner or
    // proponent that is empty too.
    const std::string guid = Record::id(player, "guid");
    const Json& dismiss = Record::field(record, "dismiss");
    if (eng::Node* mark = part("dismiss"))
        mark->setVisible(!guid.empty() && dismiss.is_object() && Record::id(dismiss, "proponent") == guid);
    if (eng::Node* mark = part("owner")) mark->setVisible(!guid.empty() && Record::id(record, "owner") == guid);
}
