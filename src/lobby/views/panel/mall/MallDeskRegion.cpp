/*
 * Links a row of table-type tabs to a grid of the goods of the chosen type. The first load builds
 * the tabs, then picks the starting one through updateShowBtn, the same path a tap takes. That
 * method marks the tab, stores its type in showType_ and has updateTables refill the grid from the
 * controller. The tabs must therefore exist before one can be chosen.
 */
#include "lobby/views/panel/mall/MallDeskRegion.h"

#include <memory>
#include <string>

#include "common/controller/MiniGameController.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/mall/MallDeskRegionBtn.h"
#include "lobby/views/panel/mall/MallDeskRegionItem.h"
#include "lobby/views/panel/mall/MallViews.h"

MallDeskRegion::MallDeskRegion(int tableType) : BaseNode("MallDeskRegion", LAYOUT_PATH), wanted_(tableType) {}

// Keeps the order of the open list. With types 0, 1 and 2 open and only the key 2 among the active
// tags, the result is 0 and 2; tags that are no JSON object leave just type 0.
std::vector<CMNEnums::AttiredTableTab> MallDeskRegion::shownTypes(const std::vector<CMNEnums::AttiredTableTab>& open,
                                                                  const Json& activeTags) {
    std::vector<CMNEnums::AttiredTableTab> out;
    for (const CMNEnums::AttiredTableTab& entry : open) {
        // The cloths every table type shares always have their tab.
        if (entry.type == 0 || (activeTags.is_object() && activeTags.contains(std::to_string(entry.type))))
            out.push_back(entry);
    }
    return out;
}

void MallDeskRegion::onLoad() {
    if (built_) return;
    built_ = true;
    initTableTypeList();
    // The first tab is used when the wanted type has no tab.
    int start = 1;
    for (const MallDeskRegionBtn* tab : btnList_) {
        if (tab->getData().type == wanted_) {
            start = tab->getPosition();
            break;
        }
    }
    updateShowBtn(start);
}

void MallDeskRegion::initTableTypeList() {
    auto* row = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("btnList")) : nullptr;
    if (!row) return;
    row->removeAllItems();
    // The row owns the tabs, so these pointers are dropped along with its items.
    btnList_.clear();
    row->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    row->setItemsMargin(TAB_MARGIN);
    int position = 1;
    const Json active = MiniGameController::getInstance().getActiveAttiredTagsMap();
    for (CMNEnums::AttiredTableTab& entry : shownTypes(CMNEnums::AttiredTableTypeOpen, active)) {
        // The entry can be moved from because shownTypes returned copies; the shared list of open
        // types stays whole. Positions run from 1 in list order.
        auto tab =
            std::make_unique<MallDeskRegionBtn>(std::move(entry), position++, [this](int at) { updateShowBtn(at); });
        btnList_.push_back(&static_cast<MallDeskRegionBtn&>(MallViews::addItem(
            *row, std::move(tab), ListItemExtend::HORIZONTAL, {MallDeskRegionBtn::WIDTH, MallDeskRegionBtn::HEIGHT})));
    }
}

void MallDeskRegion::updateShowBtn(int position) {
    // Also covers an empty tab list: the starting position 1 exceeds a size of 0, so showType_
    // stays unset and no grid is built.
    if (position < 1 || position > static_cast<int>(btnList_.size())) return;
    for (MallDeskRegionBtn* tab : btnList_) tab->setSelect(tab->getPosition() == position);
    showType_ = btnList_[static_cast<size_t>(position - 1)]->getData().type;
    updateTables();
}

void MallDeskRegion::updateTables() {
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    // The old cards go before anything else is decided, so a type with no goods leaves an empty
    // grid.
    MallViews::resetGrid(*list, ROW_COUNT);
    // Type 0 is a real choice, hence the test for a missing value and not for zero.
    if (!showType_) return;
    for (const MallData* goods : MallController::getInstance().getMallByTableType(*showType_)) {
        MallViews::addItem(*list, std::make_unique<MallDeskRegionItem>(*goods), ListItemExtend::GRID,
                           {MallDeskRegionItem::WIDTH, MallDeskRegionItem::HEIGHT});
    }
}
