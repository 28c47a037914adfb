/*
 * Shows the history entries passed in at opening as rows of a vertical list. The constructor keeps
 * the entries, and onLoad wires the close button, switches between the titles and the empty text,
 * and builds the list. The list gets blank rows from one function and has them filled from an
 * entry by another.
 */
#include "match/views/panel/rate/RateRankRecordPanel.h"

#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "match/model/rate/RateRecordData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RateRankRecordItem.h"
#include "record/Record.h"

RateRankRecordPanel::RateRankRecordPanel(const Json& args)
    : BasePanel("RateRankRecordPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      historys_(Record::list(args, "historys")) {}

void RateRankRecordPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateRankRecordPanel>(args);
    });
}

void RateRankRecordPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    MatchViewKit::onClick(root, "close", [this] { destroy(); });
    MatchViewKit::show(root, "noItem", historys_.empty());
    MatchViewKit::show(root, "titles", !historys_.empty());
    eng::Node* holder = root->getChildByName("list");
    if (!holder) return;
    auto list = std::make_unique<AsynListView>(eng::Size{LIST_WIDTH, LIST_HEIGHT});
    list->setItemSize({RateRankRecordItem::WIDTH, RateRankRecordItem::HEIGHT});
    list->setDirection(AsynListView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setCreateItemFunc([](const Json&, int) { return std::make_unique<RateRankRecordItem>(); });
    list->setItemAddFunc([](eng::Node& item, const Json& entry, int, int) {
        // The cast holds because the create function above makes nothing but RateRankRecordItem.
        // The RateRecordData is a temporary that lives only for this call.
        static_cast<RateRankRecordItem&>(item).updateData(RateRecordData(entry));
        item.setPosition(LIST_WIDTH / 2, RateRankRecordItem::HEIGHT / 2);
    });
    // The holder owns the list; list_ only points to it and stays null when the layout or its
    // "list" node is absent.
    list_ = &static_cast<AsynListView&>(holder->addChild(std::move(list), 0, "listView"));
    // Comes last, once the sizes and both row functions are set.
    list_->resetData(historys_);
}
