/*
 * Shows one member's record in a dialog and offers the actions that the viewer's role allows. open
 * leaves its arguments in a slot held by the director, and the factory set up by registerClass
 * takes them from there, so createSlot and registerClass come before open. setMember refills all
 * rows from member_, looking the club up again for the viewer's role and the partner privilege, so
 * buttons follow changes of either. A tap hands the current member_ to the matching action, and
 * the dialog itself changes nothing in the record.
 */
#include "club/views/panels/member_info/ClubMemberInfoDetailsPanel.h"

#include <optional>
#include <tuple>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ShaderManager.h"
#include "core/util/Service.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

namespace {

constexpr const char* kAvatar = "avatar";

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubMemberInfoDetailsPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// The arguments of the dialog being opened, taken by the factory.
struct PendingDetails {
    // Filled just for the length of open(): the factory takes the value, or open() clears it
    // afterwards.
    std::optional<std::tuple<Json, std::shared_ptr<ClubMember>, ClubMemberInfoDetailsPanel::Actions>> args;
};

PendingDetails& pending() {
    return currentService<PendingDetails>();
}

// "name (ID: code)" with the name clipped, or "" without a name.
std::string nameWithId(const std::string& name, const Json& code) {
    if (name.empty()) return "";
    return formatString("%s (ID: %s)", clubClipNickName(name, ClubMemberInfoDetailsPanel::CLIP_LENGTH).c_str(),
                        Record::asId(code).c_str());
}

}  // namespace

void ClubMemberInfoDetailsPanel::createSlot(eng::Director& director) {
    director.createService<PendingDetails>();
}

void ClubMemberInfoDetailsPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& params) -> std::unique_ptr<BasePanel> {
        // Taking the arguments empties the slot, so they serve a single panel. A panel created
        // without open() finds none and gets a null member: its buttons are connected, but no row
        // is filled and taps do nothing.
        auto args = std::exchange(pending().args, std::nullopt);
        if (!args) return std::make_unique<ClubMemberInfoDetailsPanel>(params, nullptr, Actions{});
        auto& [club, member, actions] = *args;
        return std::make_unique<ClubMemberInfoDetailsPanel>(club, std::move(member), std::move(actions));
    });
}

void ClubMemberInfoDetailsPanel::open(const Json& club, std::shared_ptr<ClubMember> member, Actions actions) {
    pending().args = std::make_tuple(club, std::move(member), std::move(actions));
    PanelManager::getInstance().createPanel(MODULE_PATH);
    // When createPanel builds nothing, the factory has not taken the arguments. Left here, they
    // would keep the member and the callbacks alive and go to whichever panel is created next.
    pending().args.reset();
}

ClubMemberInfoDetailsPanel::ClubMemberInfoDetailsPanel(const Json& club, std::shared_ptr<ClubMember> member,
                                                       Actions actions)
    : BasePanel("ClubMemberInfoDetailsPanel", options()),
      club_(club.is_object() ? club : Json::object()),
      member_(std::move(member)),
      actions_(std::move(actions)) {}

eng::Node* ClubMemberInfoDetailsPanel::part(const std::string& route) const {
    return clubGetChildByRoute(layout(), route);
}

std::string ClubMemberInfoDetailsPanel::textOf(const std::string& route) const {
    auto* label = dynamic_cast<eng::Label*>(part(route));
    return label ? label->getString() : "";
}

void ClubMemberInfoDetailsPanel::setText(const std::string& route, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(part(route))) label->setString(text);
}

void ClubMemberInfoDetailsPanel::show(const std::string& route, bool shown) {
    if (eng::Node* node = part(route)) node->setVisible(shown);
}

// A club the manager does not find counts as having no privilege.
bool ClubMemberInfoDetailsPanel::clubHasPartnerPrivilege() const {
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    return club && club->hasPartnerPrivilege();
}

// The first matching role wins, so someone who is both admin and partner is treated as
// VICE_PRESIDENT. OTHER, also the answer for a club that is not found, gets none of the buttons
// that depend on the role.
ClubMemberInfoDetailsPanel::Viewer ClubMemberInfoDetailsPanel::viewer() const {
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    if (!club) return Viewer::OTHER;
    if (club->isOwner()) return Viewer::OWNER;
    if (club->isAdmin()) return Viewer::VICE_PRESIDENT;
    return club->isPartner() ? Viewer::PARTNER : Viewer::OTHER;
}

void ClubMemberInfoDetailsPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    connectButtons();
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_MEMBER, [this](Json& event) {
        const auto changed = ClubLiveRefs::getInstance().member(Record::field(Record::field(event, "data"), "member"));
        if (!changed || !member_) return;
        // Accepts the held object itself, or another object with the same guid in the same club;
        // the guid alone is not enough. In the second case setMember replaces member_, so later
        // taps pass on the newer record.
        if (changed == member_ ||
            (changed->guid() == member_->guid() && Record::asId(changed->clubId()) == Record::asId(member_->clubId())))
            setMember(changed);
    });
    if (!member_) return;
    setMember();
    // Comes after the first fill, which sets the visibility of the badge and buttons that
    // rearrange then hides or moves.
    if (!clubHasPartnerPrivilege()) rearrange();
}

void ClubMemberInfoDetailsPanel::onDestroy() {
    // The listener captures `this`, so it must not stay registered once the panel is gone.
    EventUtils::removeAllListeners(this);
}

void ClubMemberInfoDetailsPanel::connectButtons() {
    // Each route is paired with a pointer to a member of Actions, so one loop connects all the
    // buttons and the callback is looked up in actions_ at the tap.
    const std::pair<const char*, Action Actions::*> buttons[] = {
        {"bg.layout1.row2.btnModifyMark", &Actions::modifyMarkListener},
        {"bg.layout1.row5.btnGroup", &Actions::groupListener},
        {"bg.layout1.row6.btnBanGame", &Actions::banGameListener},
        {"bg.layout2.btnKick", &Actions::kickListener},
        {"bg.layout2.btnManageAdmin", &Actions::manageAdminListener},
        {"bg.layout2.btnManagePartner", &Actions::managePartnerListener},
        {"bg.layout2.btnRecord", &Actions::recordListener},
    };
    for (const auto& [route, action] : buttons) {
        eng::Node* button = part(route);
        if (!button) continue;
        // The init-capture makes a copy of the structured binding, which cannot be captured by its
        // plain name before C++20.
        NodeEx::addNodeClick(*button, [this, action = action] {
            const Action& fn = actions_.*action;
            if (fn && member_) fn(member_);
        });
    }
    if (eng::Node* close = part("bg.btnCancel")) NodeEx::addNodeClick(*close, [this] { destroy(); });
}

// Called without a member, it refills from the one already held. A new member is kept even when
// there is no layout to fill. The setters called below use member_ without testing it and rely on
// the check here.
void ClubMemberInfoDetailsPanel::setMember(std::shared_ptr<ClubMember> member) {
    if (member) member_ = std::move(member);
    if (!member_ || !layout()) return;
    setHead();
    setNickName();
    setMark();
    setJoinTime();
    setReferenceName();
    setPartner();
    setBanGame();
    setLayout2Buttons();
}

void ClubMemberInfoDetailsPanel::setHead() {
    eng::Node* holder = part("bg.head");
    if (!holder) return;
    // Every refill adds a new sprite, so the previous one, found by its name, has to go first or
    // avatars would pile up in the holder.
    if (eng::Node* old = holder->getChildByName(kAvatar)) old->removeFromParent();
    auto avatar = ClubMemberInfoHeadNode::avatarSprite(member_->get("avatar"), AVATAR_SIZE);
    if (const auto* mask = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX)) avatar->setEffect(*mask);
    const eng::Size s = holder->getContentSize();
    avatar->setPosition(s.width / 2, s.height / 2);
    // Order -1 sorts the avatar below siblings of order 0 and above, so that it does not cover
    // them.
    holder->addChild(std::move(avatar), -1, kAvatar);
    show("bg.head.admin", member_->isAdmin());
    // Testing the privilege here as well keeps the badge hidden on refills after rearrange, which
    // runs once.
    show("bg.head.partner", member_->isPartner() && clubHasPartnerPrivilege());
    show("bg.head.ban", Record::asBool(member_->get("banGame")));
}

void ClubMemberInfoDetailsPanel::setNickName() {
    setText("bg.layout1.row1.nickName", Record::asText(member_->get("nickName")));
}

void ClubMemberInfoDetailsPanel::setMark() {
    setText("bg.layout1.row2.mark", Record::asText(member_->get("mark")));
    const Viewer v = viewer();
    show("bg.layout1.row2.btnModifyMark", v == Viewer::OWNER || v == Viewer::VICE_PRESIDENT);
}

void ClubMemberInfoDetailsPanel::setJoinTime() {
    const auto ms = Record::toNumber(member_->get("joinTime"));
    // Zero, negative and missing times leave the label empty, and the upper bound keeps the value
    // well inside int64_t for the cast. A time of 1700000000500 ms is passed on as 1700000000
    // seconds.
    const bool valid = ms && *ms > 0 && *ms < 1e16;
    setText("bg.layout1.row3.joinTime",
            valid ? TimeUtils::getServerTimeFormat(static_cast<int64_t>(*ms / 1000)) : std::string());
}

void ClubMemberInfoDetailsPanel::setReferenceName() {
    setText("bg.layout1.row4.referenceName",
            nameWithId(Record::asText(member_->get("referenceNickName")), member_->get("referenceId")));
}

void ClubMemberInfoDetailsPanel::setPartner() {
    const Json partner = member_->get("parentPartner");
    setText("bg.layout1.row5.partnerName",
            partner.is_object() ? nameWithId(Record::text(partner, "nickName"), Record::field(partner, "code")) : "");
    // Grouping is for the owner, and not on the owner's own record.
    show("bg.layout1.row5.btnGroup", viewer() == Viewer::OWNER && !member_->isSelf());
}

void ClubMemberInfoDetailsPanel::setBanGame() {
    const bool banned = Record::asBool(member_->get("banGame"));
    setText("bg.layout1.row6.banGame", banned ? "禁止游戏" : "正常游戏");
    // The button's caption names what a tap would do, the opposite of the status beside it: a
    // banned member gets "解除".
    setText("bg.layout1.row6.btnBanGame.Label", banned ? "解除" : "禁止");
}

// An owner may discipline anyone but themselves, a vice president anyone but themselves and other
// admins. So a vice president looking at another admin sees the record button but neither kick nor
// ban. A partner looking at a member of their group gets ban and record, but not kick. The ban
// button sits in row 6, yet is decided here because it shares the kick button's condition.
void ClubMemberInfoDetailsPanel::setLayout2Buttons() {
    const Viewer v = viewer();
    const bool self = member_->isSelf();
    const bool owner = v == Viewer::OWNER;
    const bool vice = v == Viewer::VICE_PRESIDENT;
    const bool partner = v == Viewer::PARTNER;
    const bool mayDiscipline = (owner && !self) || (vice && !self && !member_->isAdmin());
    show("bg.layout1.row6.btnBanGame", mayDiscipline || (partner && member_->isGroupMember()));
    show("bg.layout2.btnKick", mayDiscipline);
    show("bg.layout2.btnManageAdmin", owner && !self);
    show("bg.layout2.btnManagePartner", owner && !self && clubHasPartnerPrivilege());
    show("bg.layout2.btnRecord", owner || vice || (partner && member_->isGroupMember()));
    setText("bg.layout2.btnManageAdmin.Label", member_->isAdmin() ? "取消管理员" : "设置管理员");
    setText("bg.layout2.btnManagePartner.Label", member_->isPartner() ? "取消合伙人" : "设置合伙人");
}

// Closes the gaps left by the partner parts. It must run once per layout: a second run would read
// the positions already moved and put kick and admin on the same spot. Row 5 stays hidden on later
// fills, as setPartner touches just the nodes inside it.
void ClubMemberInfoDetailsPanel::rearrange() {
    show("bg.head.partner", false);
    eng::Node* row5 = part("bg.layout1.row5");
    eng::Node* row6 = part("bg.layout1.row6");
    if (row5 && row6) {
        row5->setVisible(false);
        row6->setPosition(row5->getPosition());
        show("bg.layout1.row6.bg", true);
    }
    eng::Node* kick = part("bg.layout2.btnKick");
    eng::Node* admin = part("bg.layout2.btnManageAdmin");
    eng::Node* partner = part("bg.layout2.btnManagePartner");
    if (partner) partner->setVisible(false);
    if (kick && admin && partner) {
        // Kick takes admin's place before admin moves on to partner's; in the reverse order both
        // would end up in partner's place.
        kick->setPosition(admin->getPosition());
        admin->setPosition(partner->getPosition());
    }
}
