/*
 * Asks for confirmation before a month card is put on a club, or explains why it cannot be. The
 * constructor settles the case once through operateTypeOf: BAN, EXCHANGE or ADD. onLoad fills the
 * club line and two card blocks, the club's present card on the left and the new one on the right,
 * and showKind picks the wording, centre image and buttons for the case. Confirming runs equip,
 * which sends the request and closes the panel from the controller's callback.
 */
#include "club/views/panels/ClubEquipMonthCardInBagPanel.h"

#include <algorithm>

#include "club/ClubLocalize.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubEquipMonthCardInBagPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// centre names the child of node.node.center to show, so it must match one of the names showKind
// loops over. Only hint goes through ClubLocalize; a placeholder in title would be shown as it
// stands.
struct Kind {
    const char* title;
    const char* hint;
    const char* centre;
};

Kind kindOf(int type) {
    using P = ClubEquipMonthCardInBagPanel;
    if (type == P::BAN)
        return {"无法装备",
                "您当前选择装备的${monthCardAlias}为: %s, 可加人上限%d人, 小于您当前${clubAlias}人数(%d)人, 无法装备",
                "banExchange"};
    if (type == P::EXCHANGE)
        return {"您是否确定要【切换】装备", "切换装备不同${monthCardAlias}, 需要${clubAlias}内无任何桌子", "exchange"};
    return {"您是否确定要装备", "装备后, ${monthCardAlias}有效时间自动累加", "plus"};
}

// The hint's placeholders are expanded first, then the card and the club fill its slots.
std::string banHint(const std::string& pattern, const std::string& name, int maxMembers, int nowMember) {
    std::string out = pattern;
    // Each call fills the first matching slot still left, so the two %d calls must keep the
    // pattern's order. With a limit of 100 and 120 members, the first %d becomes 100 and the next
    // call finds the remaining one for 120.
    auto put = [&out](const std::string& slot, const std::string& value) {
        const auto at = out.find(slot);
        if (at != std::string::npos) out.replace(at, slot.size(), value);
    };
    put("%s", name);
    put("%d", std::to_string(maxMembers));
    put("%d", std::to_string(nowMember));
    return out;
}

void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

}  // namespace

// operateType_ is computed from club_ and newMonthCard_, so the class has to declare both before
// it: members are initialised in declaration order, whatever the order of this list.
ClubEquipMonthCardInBagPanel::ClubEquipMonthCardInBagPanel(const Json& params)
    : BasePanel("ClubEquipMonthCardInBagPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      newMonthCard_(Record::asObject(Record::field(params, "newMonthCard"))),
      operateType_(operateTypeOf(club_, newMonthCard_)) {}

void ClubEquipMonthCardInBagPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubEquipMonthCardInBagPanel>(params); });
}

// The member limit is tested first and wins over the card levels. A limit of 100 with 120 members
// gives BAN, with exactly 100 it does not; a limit that cannot be read skips the test.
int ClubEquipMonthCardInBagPanel::operateTypeOf(const Json& club, const Json& newMonthCard) {
    const auto limit = Record::toInt64(Record::field(newMonthCard, "maxMembers"));
    if (limit && Record::asInt64(Record::field(club, "nowMember")) > *limit) return BAN;
    const Json& current = Record::field(club, "monthCard");
    if (!current.is_object()) return ADD;
    const auto level = Record::toInt(Record::field(current, "level"));
    // Levels 2 and 2 give ADD, 2 and 3 give EXCHANGE. A current level that cannot be read also
    // gives EXCHANGE, even if the new one is unreadable too.
    return level && level == Record::toInt(Record::field(newMonthCard, "level")) ? ADD : EXCHANGE;
}

void ClubEquipMonthCardInBagPanel::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    setText(clubGetChildByRoute(node, "node.clubInfo"),
            Record::text(club_, "clubName") + "(ID: " + Record::id(club_, "clubId") + ")");
    fillCard("node.node.left", Record::field(club_, "monthCard"));
    fillCard("node.node.right", newMonthCard_);
    showKind();
    if (eng::Node* b = node->getChildByName("btnCancel")) NodeEx::addNodeClick(*b, [this] { destroy(); });
    // btnConfrim equips while btnConfrim2 only closes; showKind shows btnConfrim2 and hides
    // btnConfrim in the BAN case.
    if (eng::Node* b = node->getChildByName("btnConfrim")) NodeEx::addNodeClick(*b, [this] { equip(); });
    if (eng::Node* b = node->getChildByName("btnConfrim2")) NodeEx::addNodeClick(*b, [this] { destroy(); });
}

void ClubEquipMonthCardInBagPanel::fillCard(const char* side, const Json& card) {
    eng::Node* block = clubGetChildByRoute(layout(), side);
    if (!block) return;
    if (!card.is_object()) {
        if (eng::Node* icon = block->getChildByName("icon")) icon->setVisible(false);
        setText(block->getChildByName("name"), "暂无装备");
        setText(block->getChildByName("expireTime"), "剩余时间 --:--:--");
        return;
    }
    ClubMonthCardLook::showImage(block->getChildByName("icon"), Record::field(card, "itemId"));
    setText(block->getChildByName("name"), Record::text(card, "itemName"));
    setText(block->getChildByName("expireTime"), "剩余时间 " + ClubMonthCardLook::remainingText(card));
}

void ClubEquipMonthCardInBagPanel::showKind() {
    const Kind kind = kindOf(operateType_);
    setText(clubGetChildByRoute(layout(), "node.title"), kind.title);
    std::string hint = ClubLocalize::format(kind.hint);
    if (operateType_ == BAN)
        hint = banHint(hint, Record::text(newMonthCard_, "itemName"), Record::integer(newMonthCard_, "maxMembers"),
                       Record::integer(club_, "nowMember"));
    setText(clubGetChildByRoute(layout(), "node.node.hint"), hint);
    // Has to follow the new hint text, because the band's height is taken from the hint's size.
    fitBand();
    for (const char* centre : {"plus", "banExchange", "exchange"}) {
        // The std::string makes this compare the text; two const char* would compare addresses.
        if (eng::Node* image = clubGetChildByRoute(layout(), std::string("node.node.center.") + centre))
            image->setVisible(centre == std::string(kind.centre));
    }
    const bool banned = operateType_ == BAN;
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnCancel")) b->setVisible(!banned);
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnConfrim")) b->setVisible(!banned);
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnConfrim2")) b->setVisible(banned);
    if (operateType_ == EXCHANGE) setText(clubGetChildByRoute(layout(), "node.btnConfrim.txt"), "确定交换");
}

void ClubEquipMonthCardInBagPanel::fitBand() {
    eng::Node* hint = clubGetChildByRoute(layout(), "node.node.hint");
    eng::Node* band = clubGetChildByRoute(layout(), "node.node.bottombg");
    if (!hint || !band) return;
    // The band grows upwards from its bottom edge: its anchor sits on that edge.
    const float height = std::max(BAND_MIN_HEIGHT, hint->getContentSize().height + BAND_PADDING);
    band->setContentSize({band->getContentSize().width, height});
    // With anchor y 0, position y 50 and height 80, bottom is 50 and the hint goes to y 90, the
    // middle of the band.
    const float bottom = band->getPositionY() - band->getAnchorPoint().y * height;
    hint->setPosition(band->getPositionX(), bottom + height / 2);
}

void ClubEquipMonthCardInBagPanel::equip() {
    ClubMonthCardController::getInstance().useMonthCard(
        Json{{"itemId", Record::field(newMonthCard_, "itemId")},
             {"userGoodsId", Record::field(newMonthCard_, "userGoodsId")},
             {"clubId", Record::field(club_, "clubId")}},
        [self = getRef()](const Json&) {
            // The toast and the closing of the selection panel do not need this panel and run even
            // if it is already gone; only destroy depends on the reference.
            DisplayUtils::showToast("装备成功");
            clubClosePanel("ClubSelectEquipMonthCardClub");
            if (auto* panel = static_cast<ClubEquipMonthCardInBagPanel*>(self.get())) panel->destroy();
        });
}
