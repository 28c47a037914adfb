#include "lobby/views/panel/bag/MergeListPanel.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/bag/MergeListItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MergeListPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

MergeListPanel::MergeListPanel(Json args) : BasePanel("MergeListPanel", optionsFor()), key_(std::move(args)) {
    EventUtils::registeEventListener("MergeListPanel", std::string(ItemController::BAG_REFRESH) + "MergeListPanel",
                                     [this](Json&) { updateItemList(); });
}

MergeListPanel::~MergeListPanel() {
    EventUtils::removeAllListeners("MergeListPanel");
}

void MergeListPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MergeListPanel>(args);
    });
}

ItemData* MergeListPanel::getData() const {
    return BagViewUtils::itemOf(key_);
}

void MergeListPanel::onLoad() {
    BagViewUtils::onClick(layout(), "close", [this] { destroy(); });
    updateItemList();
}

void MergeListPanel::updateItemList() {
    eng::Node* root = layout();
    auto* list = root ? dynamic_cast<eng::ListView*>(root->getChildByName("list")) : nullptr;
    if (!list) return;
    list->removeAllItems();
    list->setLayoutType(eng::Layout::Type::GRID);
    list->setRowCount(2);
    list->setItemsMargin(10);
    list->setLeftPadding(15);
    const ItemData* item = getData();
    if (!item || !item->mergeList) return;
    for (const ItemMergeData* recipe : *item->mergeList) {
        auto row = std::make_unique<MergeListItem>(*recipe, key_);
        ListItemExtend::extend(*row, ListItemExtend::GRID);
        row->setContentSize({MergeListItem::WIDTH, MergeListItem::HEIGHT});
        list->pushBackCustomItem(std::move(row));
    }
}
