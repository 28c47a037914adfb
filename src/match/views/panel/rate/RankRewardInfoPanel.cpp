/*
 * Shows the current board's award tiers in a vertical list with two tabs. The constructor takes
 * both tier lists from the controller, so switching tabs asks for nothing more. onLoad wires the
 * buttons, builds the list and then selects the first tab; selectTab rebuilds the rows at each
 * call.
 */
#include "match/views/panel/rate/RankRewardInfoPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateRankData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RankRewardInfoItem.h"

namespace {

constexpr float kItemMargin = 8;
constexpr float kPadding = 10;

}  // namespace

RankRewardInfoPanel::RankRewardInfoPanel(const Json&)
    : BasePanel("RankRewardInfoPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)) {
    // Without a controller or a current board both lists become empty arrays, and the panel opens
    // with no rows.
    const RateMatchController* c = RateMatchController::find();
    const RateRankData* board = c ? c->getCurrentBoard() : nullptr;
    dayAwards_ = board ? board->getDayRewards() : Json::array();
    allAwards_ = board ? board->getAllRewards() : Json::array();
}

void RankRewardInfoPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RankRewardInfoPanel>(args);
    });
}

void RankRewardInfoPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    MatchViewKit::onClick(root, "close", [this] { destroy(); });
    for (const int tab : {1, 2})
        MatchViewKit::onClick(root, "tab_" + std::to_string(tab), [this, tab] { selectTab(tab); });
    if (eng::Node* holder = root->getChildByName("list")) {
        auto list = std::make_unique<eng::ListView>();
        list->setDirection(eng::ScrollView::Direction::VERTICAL);
        list->setContentSize({LIST_WIDTH, LIST_HEIGHT});
        list->setAnchorPoint({0, 0});
        list->setItemsMargin(kItemMargin);
        list->setPadding(kPadding, kPadding, 0, kPadding);
        // The holder owns the list and this is only a borrowed pointer. It stays null when the
        // layout has no "list" node.
        list_ = &static_cast<eng::ListView&>(holder->addChild(std::move(list), 0, "listView"));
    }
    // Must come after the list is made, since selectTab fills rows only through list_.
    selectTab(1);
}

void RankRewardInfoPanel::selectTab(int tab) {
    tab_ = tab;
    for (const int n : {1, 2}) {
        // Each tab has two nodes: "tab_show_n" for the selected state and the clickable "tab_n"
        // for the other, so the open tab cannot be tapped again.
        MatchViewKit::show(layout(), "tab_show_" + std::to_string(n), n == tab_);
        MatchViewKit::show(layout(), "tab_" + std::to_string(n), n != tab_);
    }
    if (!list_) return;
    list_->removeAllItems();
    for (const Json& tier : tab_ == 1 ? dayAwards_ : allAwards_)
        list_->pushBackCustomItem(std::make_unique<RankRewardInfoItem>(tier));
}
