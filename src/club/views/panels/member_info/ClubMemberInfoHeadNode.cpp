/*
 * Draws one club member as a tile and keeps it in step with changes to the member's record.
 * setMember binds at once through init, while onMemberUpdate takes the new record at once but puts
 * the drawing off to a single bind before the next frame. Both go through adopt, which also files
 * the tile with ClubShownMemberTiles while it is on screen; onLoad and onDestroy begin and end
 * that filing. The setters read the record through field, so they need a member to be set.
 */
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"

#include <cmath>

#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/member_info/ClubShownMemberTiles.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

namespace {

constexpr const char* kAvatar = "avatar";
// Times past this (milliseconds, the year 2100) are no times a server gives: the strip hides.
constexpr double kLatestTimeMs = 4102444800000.0;

}  // namespace

ClubMemberInfoHeadNode::ClubMemberInfoHeadNode(const Json& club, std::string clsName)
    : BaseNode(std::move(clsName), LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({WIDTH, HEIGHT});
    setVisible(false);
    // Looked up once: a burst of member updates binds the same tiles again and again.
    parts_.head = part("head");
    parts_.offline = part("offline");
    parts_.timeBg = part("timeBg");
    // dynamic_cast gives null for a missing part as well as for one of another type; the setters
    // skip null parts.
    parts_.time = dynamic_cast<eng::Label*>(part("timeBg.time"));
    parts_.mark = dynamic_cast<eng::Label*>(part("mark"));
    parts_.nickName = dynamic_cast<eng::Label*>(part("nickName"));
    parts_.parentPartner = dynamic_cast<eng::Label*>(part("parentPartner"));
    parts_.tag = dynamic_cast<eng::Sprite*>(part("tag"));
    parts_.ban = part("head.ban");
}

eng::Node* ClubMemberInfoHeadNode::part(const std::string& route) const {
    return clubGetChildByRoute(layout(), route);
}

eng::Node* ClubMemberInfoHeadNode::bg() const {
    return part("bg");
}

std::string ClubMemberInfoHeadNode::shownText(const std::string& route) {
    bindPendingUpdate();
    auto* label = dynamic_cast<eng::Label*>(part(route));
    return label && clubIsVisible(label) ? label->getString() : "";
}

void ClubMemberInfoHeadNode::setMember(std::shared_ptr<ClubMember> member) {
    adopt(std::move(member));
    // init below binds the whole record, so a bind still waiting would only repeat it.
    bindPending_ = false;
    if (member_) init();
}

void ClubMemberInfoHeadNode::adopt(std::shared_ptr<ClubMember> member) {
    member_ = std::move(member);
    guid_ = member_ ? member_->guid() : "";
    clubId_ = member_ ? Record::asId(member_->clubId()) : "";
    setVisible(member_ != nullptr);
    // Before loading, the tile is not filed; onLoad files it later with whatever member it holds.
    // Filing again after each change keeps the tile listed under its present member.
    if (onScreen_) {
        if (auto* shown = ClubShownMemberTiles::find()) shown->show(*this);
    }
}

void ClubMemberInfoHeadNode::bindPendingUpdate() {
    if (!bindPending_) return;
    // Cleared before binding, so a further call, from shownText or the frame's bind, does nothing.
    bindPending_ = false;
    if (member_) init();
}

void ClubMemberInfoHeadNode::init() {
    setHead();
    setMark();
    setNickName();
    setParentPartner();
    setTag();
    setBan();
}

void ClubMemberInfoHeadNode::showText(eng::Label* label, bool shown, const std::string& text) {
    if (!label) return;
    label->setVisible(shown);
    if (shown) label->setString(text);
}

const Json& ClubMemberInfoHeadNode::field(const char* key) const {
    // member_ must be set; setMember and bindPendingUpdate check that before they call init.
    return Record::field(member_->root(), key);
}

std::string ClubMemberInfoHeadNode::offlineText() const {
    const auto ms = Record::toNumber(field("offlineTime"));
    if (!ms || *ms == 0 || !std::isfinite(*ms) || std::fabs(*ms) > kLatestTimeMs) return "";
    // Milliseconds become whole seconds before the subtraction: 1700000000500 gives 1700000000,
    // and at server time 1700000060 formatTime gets 60.
    const double left = std::floor(*ms / 1000);
    return StringUtil::formatTime(static_cast<double>(TimeUtils::getServerTime()) - left);
}

std::unique_ptr<eng::Sprite> ClubMemberInfoHeadNode::avatarSprite(const Json& avatar, float size) {
    ResManager::SpriteOptions options;
    options.size = eng::Size{size, size};
    options.placeholder = DEFAULT_HEAD;
    const std::string picture = Record::asText(avatar);
    return ResManager::getInstance().loadSprite(picture.empty() ? DEFAULT_HEAD : picture, options);
}

void ClubMemberInfoHeadNode::placeMaskedAvatar(eng::Node& holder, const Json& avatar, float size, int z) {
    constexpr const char* kMasked = "maskedAvatar";
    // Found by name, so that binding again replaces the picture instead of stacking a new one on
    // it.
    if (eng::Node* old = holder.getChildByName(kMasked)) old->removeFromParent();
    auto picture = avatarSprite(avatar, size);
    if (const auto* mask = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX)) picture->setEffect(*mask);
    const eng::Size s = holder.getContentSize();
    picture->setPosition(s.width / 2, s.height / 2);
    holder.addChild(std::move(picture), z, kMasked);
}

void ClubMemberInfoHeadNode::setHead() {
    eng::Node* holder = parts_.head;
    if (!holder) return;
    const std::string picture = Record::asText(field("avatar"));
    const bool online = Record::asBool(field("online"));
    eng::Node* old = holder->getChildByName(kAvatar);
    // A member update that leaves the picture as it was keeps the sprite.
    if (!old || picture != shownAvatar_ || online != shownOnline_) {
        if (old) old->removeFromParent();
        auto avatar = avatarSprite(picture, AVATAR_SIZE);
        // The mask program depends on the online state, which is why a change of that state alone
        // also rebuilds the sprite.
        const char* program = online ? ShaderManager::DIV_CIRCLE : ShaderManager::DIV_CIRCLE_GRAY;
        if (const auto* mask = ShaderManager::getProgram(program)) avatar->setEffect(*mask);
        const eng::Size s = holder->getContentSize();
        avatar->setPosition(s.width / 2, s.height / 2);
        // Below the ban overlay, which the layout puts in the holder.
        holder->addChild(std::move(avatar), -1, kAvatar);
        shownAvatar_ = picture;
        shownOnline_ = online;
    }
    if (parts_.offline) parts_.offline->setVisible(!online);
    // Worked out on each bind, even when the sprite is kept, since the time away keeps growing.
    const std::string since = online ? "" : offlineText();
    if (parts_.timeBg) parts_.timeBg->setVisible(!since.empty());
    showText(parts_.time, !since.empty(), since);
}

void ClubMemberInfoHeadNode::setMark() {
    const std::string mark = Record::asText(field("mark"));
    showText(parts_.mark, !mark.empty(), mark.empty() ? mark : "备注:" + clubClipNickName(mark, CLIP_LENGTH));
}

void ClubMemberInfoHeadNode::setNickName() {
    showText(parts_.nickName, true, clubClipNickName(Record::asText(field("nickName")), CLIP_LENGTH));
}

void ClubMemberInfoHeadNode::setParentPartner() {
    // The privilege is read from the live club, not from the record in club_; when no such club is
    // found the label hides.
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    const Json& partner = field("parentPartner");
    const bool shown = club && club->hasPartnerPrivilege() && partner.is_object();
    showText(parts_.parentPartner, shown,
             shown ? "分组:" + clubClipNickName(Record::text(partner, "nickName"), CLIP_LENGTH) : "");
}

void ClubMemberInfoHeadNode::setTag() {
    eng::Sprite* tag = parts_.tag;
    if (!tag) return;
    const bool owner = member_->isOwner();
    // Owner wins when a member is both, so there is one badge at most.
    const bool admin = !owner && member_->isAdmin();
    tag->setVisible(owner || admin);
    if (!owner && !admin) return;
    std::shared_ptr<eng::SpriteFrame>& frame = owner ? ownerFrame_ : adminFrame_;
    // Loaded on first need and kept by the tile; a load that gave nothing is tried again at the
    // next bind.
    if (!frame) frame = ResManager::getInstance().loadFrame(owner ? OWNER_TAG : ADMIN_TAG);
    if (frame) tag->setSpriteFrame(frame);
}

void ClubMemberInfoHeadNode::setBan() {
    if (parts_.ban) parts_.ban->setVisible(Record::asBool(field("banGame")));
}

void ClubMemberInfoHeadNode::onMemberUpdate(int64_t token, const std::shared_ptr<ClubMember>& changed) {
    if (!member_) return;
    // Another token can still mean the same member under a new record: with equal guid and club
    // the tile moves to it. A null record passes only with the tile's own token, and then the
    // record already held is bound again.
    if (token != member_->ref()) {
        if (!changed || changed->guid() != guid_ || Record::asId(changed->clubId()) != clubId_) return;
        adopt(changed);
    }
    // The record is the tile's at once; its texts and pictures follow once per frame however
    // many updates a burst brings.
    if (bindPending_) return;
    // With three updates in one frame, the first sets the flag and queues the tile, the other two
    // return above, and one init binds the latest record.
    bindPending_ = true;
    if (auto* shown = ClubShownMemberTiles::find()) {
        shown->bindBeforeNextFrame(*this);
    } else {
        bindPendingUpdate();
    }
}

void ClubMemberInfoHeadNode::onLoad() {
    onScreen_ = true;
    if (auto* shown = ClubShownMemberTiles::find()) shown->show(*this);
}

void ClubMemberInfoHeadNode::onDestroy() {
    // Cleared so that a later adopt does not file the tile again.
    onScreen_ = false;
    if (auto* shown = ClubShownMemberTiles::find()) shown->hide(*this);
}
