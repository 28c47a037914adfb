/*
 * Lists the instances of one item as instance tiles, using the refresh cycle of BagItemListPanel.
 */
#include "lobby/views/panel/bag/BagPlusPanel.h"

#include "common/model/ItemData.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/views/panel/bag/BagItem.h"

BagPlusPanel::BagPlusPanel(Json args) : BagItemListPanel("BagPlusPanel", LAYOUT_PATH, std::move(args)) {}

void BagPlusPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<BagPlusPanel>(args);
    });
}

void BagPlusPanel::fillList(eng::ListView& list) {
    std::vector<ItemData*> items;
    if (ItemData* primary = getData()) {
        items = primary->getPlusItemList();
        if (items.empty()) items.push_back(primary);  // its other instances have gone meanwhile
    }
    // If the item is gone, the vector is empty and fillGrid clears any remaining tiles; the dialog
    // itself stays open.
    BagItem::fillGrid(list, items, true);
}
