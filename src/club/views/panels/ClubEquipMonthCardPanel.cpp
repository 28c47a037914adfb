/*
 * Fills the month card chooser from the record it was opened with and sends the card the user
 * picks to be used for the club. onLoad sets the texts, shows the buttons that fit the case and
 * fills the list, whose callback stores the tapped card in selected_. useMonthCard reads selected_
 * later, so a tap on the list has to come before the button. The panel stays open until the answer
 * arrives or the user cancels.
 */
#include "club/views/panels/ClubEquipMonthCardPanel.h"

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubEquipMonthCardItem.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubEquipMonthCardPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ClubEquipMonthCardPanel::ClubEquipMonthCardPanel(const Json& params)
    : BasePanel("ClubEquipMonthCardPanel", options()), params_(params.is_object() ? params : Json::object()) {}

void ClubEquipMonthCardPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubEquipMonthCardPanel>(params); });
}

void ClubEquipMonthCardPanel::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    for (const char* name : {"label1", "label2"}) {
        const std::string key = name == std::string("label1") ? "title1" : "title2";
        if (auto* label = dynamic_cast<eng::Label*>(node->getChildByName(name)))
            label->setString(Record::text(params_, key));
    }
    const bool extraTime = Record::asBool(Record::field(params_, "isExtraTime"));
    // With isExtraTime set, btnConfirm and btnCancel2 show and btnEnter is hidden; without it the
    // reverse. The visibility of btnCancel is left to the layout.
    const std::pair<const char*, bool> shown[] = {
        {"btnEnter", !extraTime}, {"btnConfirm", extraTime}, {"btnCancel2", extraTime}};
    for (const auto& [name, visible] : shown) {
        if (eng::Node* b = node->getChildByName(name)) b->setVisible(visible);
    }
    for (const char* name : {"btnEnter", "btnConfirm"}) {
        if (eng::Node* b = node->getChildByName(name)) NodeEx::addNodeClick(*b, [this] { useMonthCard(); });
    }
    for (const char* name : {"btnCancel", "btnCancel2"}) {
        if (eng::Node* b = node->getChildByName(name)) NodeEx::addNodeClick(*b, [this] { destroy(); });
    }
    auto* list = dynamic_cast<eng::ListView*>(node->getChildByName("list"));
    if (!list) return;
    std::vector<std::unique_ptr<ClubMonthCardTile>> tiles;
    for (const Json& card : Record::list(params_, "monthCards"))
        tiles.push_back(std::make_unique<ClubEquipMonthCardItem>(card));
    // The cast to ClubEquipMonthCardItem holds because the loop above puts no other kind of tile
    // into the list.
    ClubMonthCardTile::fill(*list, std::move(tiles), TILE_GAP, [this](ClubMonthCardTile& tile) {
        selected_ = static_cast<ClubEquipMonthCardItem&>(tile).monthCard();
    });
}

// selected_ starts as a null value and becomes an object with the first tap, so pressing the
// button before that ends in the alert and sends nothing.
void ClubEquipMonthCardPanel::useMonthCard() {
    if (!selected_.is_object()) {
        DisplayUtils::openAlert(ClubLocalize::format("请先选择${monthCardAlias}"));
        return;
    }
    // Both values are read before the request and captured by value, so the answer can still lead
    // into the club when the user has closed the panel in the meantime. The panel itself is
    // reached through its reference, not through this.
    const Json clubId = Record::field(params_, "clubId");
    const bool enter = Record::asBool(Record::field(params_, "isEnterClub"));
    ClubMonthCardController::getInstance().useMonthCard(
        Json{{"itemId", Record::field(selected_, "itemId")},
             {"userGoodsId", Record::field(selected_, "userGoodsId")},
             {"clubId", clubId}},
        [self = getRef(), clubId, enter](const Json&) {
            if (enter) ClubManagerClubController::getInstance().sendGetClubInfo(clubId);
            if (auto* panel = static_cast<ClubEquipMonthCardPanel*>(self.get())) panel->destroy();
        });
}
