/*
 * Shows one club member and switches that member's game ban. The constructor turns the token in
 * the params into the member, then onLoad wires the buttons and the UPDATE_MEMBER listener and
 * fills the texts. A tap on the ban button only sends the request through the member; this panel
 * redraws its mark and texts when an update for that member arrives.
 */
#include "club/views/panels/member_info/ClubPartnerGroupUserDetailsPanel.h"

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubPartnerGroupUserDetailsPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// Only a value equal to JSON true counts as barred. A null member or any other value, such as the
// number 1, reads as free to play.
bool barred(const std::shared_ptr<ClubMember>& member) {
    return member && member->get("banGame") == Json(true);
}

}  // namespace

ClubPartnerGroupUserDetailsPanel::ClubPartnerGroupUserDetailsPanel(const Json& params)
    : BasePanel("ClubPartnerGroupUserDetailsPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      member_(ClubLiveRefs::getInstance().member(Record::field(params, "member"))) {}

void ClubPartnerGroupUserDetailsPanel::registerClass() {
    // A repeated call returns here, so the class is created once under its module path.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubPartnerGroupUserDetailsPanel>(params); });
}

eng::Node* ClubPartnerGroupUserDetailsPanel::part(const std::string& route) const {
    return clubGetChildByRoute(layout(), route);
}

std::string ClubPartnerGroupUserDetailsPanel::textOf(const std::string& route) const {
    // The cast gives null both for a missing node and for a node that is not a label, so either
    // one reads as empty text.
    auto* label = dynamic_cast<eng::Label*>(part(route));
    return label ? label->getString() : "";
}

void ClubPartnerGroupUserDetailsPanel::setText(const std::string& route, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(part(route))) label->setString(text);
}

void ClubPartnerGroupUserDetailsPanel::onLoad() {
    if (eng::Node* b = part("bg.btnCancel")) NodeEx::addNodeClick(*b, [this] { destroy(); });
    if (eng::Node* b = part("bg.row3.btnBanGame")) NodeEx::addNodeClick(*b, [this] { sendBanGame(); });
    if (eng::Node* b = part("bg.btnRecord")) {
        NodeEx::addNodeClick(*b, [this] {
            // The buttons are wired before onLoad checks the member, so this handler has to cope
            // with a token that gave none.
            if (!member_) return;
            ClubLobbyController::getInstance().showMemberRecordsWithToday(
                ClubManager::getInstance().findClub(Record::field(club_, "clubId")), member_->root());
        });
    }
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_MEMBER, [this](Json& event) {
        const Json& data = Record::field(event, "data");
        // The same player can belong to several clubs, so updates from other clubs are dropped
        // before the member is looked up.
        if (Record::asId(Record::field(data, "clubId")) != Record::asId(Record::field(club_, "clubId"))) return;
        const auto changed = ClubLiveRefs::getInstance().member(Record::field(data, "member"));
        // The match is by user code and not by object, since the event's token may lead to another
        // object for the same player.
        if (!changed || !member_ || changed->code() != member_->code()) return;
        // Keeps the member from the event, so the next tap on the ban button reads and sends from
        // that one. Only the ban state is redrawn.
        member_ = changed;
        setBanGame();
    });
    // Without a member the labels keep the layout's own texts, and the cancel button still works.
    if (!member_) return;
    setHead();
    setText("bg.row1.nickName", Record::text(member_->root(), "nickName"));
    setText("bg.row2.code", member_->code());
    setBanGame();
}

void ClubPartnerGroupUserDetailsPanel::onDestroy() {
    // The listener captures this panel, so it must not outlive it.
    EventUtils::removeAllListeners(this);
}

void ClubPartnerGroupUserDetailsPanel::setHead() {
    // Under the ban mark.
    if (eng::Node* holder = part("bg.head"))
        ClubMemberInfoHeadNode::placeMaskedAvatar(*holder, member_->get("avatar"), AVATAR_SIZE, -1);
}

void ClubPartnerGroupUserDetailsPanel::setBanGame() {
    const bool ban = barred(member_);
    if (eng::Node* mark = part("bg.head.ban")) mark->setVisible(ban);
    setText("bg.row3.banGame", ban ? "禁止游戏" : "正常游戏");
    // The button names the action and not the state: a barred player shows "禁止游戏" beside a button
    // reading "解除".
    setText("bg.row3.btnBanGame.txt", ban ? "解除" : "禁止");
}

void ClubPartnerGroupUserDetailsPanel::sendBanGame() {
    // The switch carries the state wanted, the opposite of the present one: a barred member sends
    // false, a free one true.
    if (member_) member_->sendBanOrUnBanGame(Json{{"switchState", !barred(member_)}});
}
