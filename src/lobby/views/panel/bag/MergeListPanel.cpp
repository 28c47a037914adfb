/*
 * Fills the base panel's list with one row per recipe of the current item. The list is set up as a
 * grid before the item is looked at, so an item without recipes still leaves a clean, empty grid.
 */
#include "lobby/views/panel/bag/MergeListPanel.h"

#include "common/model/ItemData.h"
#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/MergeListItem.h"

MergeListPanel::MergeListPanel(Json args) : BagItemListPanel("MergeListPanel", LAYOUT_PATH, std::move(args)) {}

void MergeListPanel::registerClass() {
    // A second registration under the same path does nothing.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MergeListPanel>(args);
    });
}

void MergeListPanel::fillList(eng::ListView& list) {
    // Emptying the list first makes a refill replace the old rows instead of adding to them.
    list.removeAllItems();
    list.setLayoutType(eng::Layout::Type::GRID);
    list.setRowCount(2);
    list.setItemsMargin(10);
    list.setLeftPadding(15);
    const ItemData* item = getData();
    if (!item || !item->mergeList) return;
    for (const ItemMergeData* recipe : *item->mergeList) {
        auto row = std::make_unique<MergeListItem>(*recipe, key());
        ListItemExtend::extend(*row, ListItemExtend::GRID);
        row->setContentSize({MergeListItem::WIDTH, MergeListItem::HEIGHT});
        list.pushBackCustomItem(std::move(row));
    }
}
