/*
 * Shows the store's item list as a grid of bag tiles. Construction, loading and the store's
 * refresh event run the same update, which takes a new list from the store and then draws it if
 * the layout has a list node. BagItem decides whether existing tiles can stay.
 */
#include "lobby/views/panel/bag/BagPanel.h"

#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagItem.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = BagPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

BagPanel::BagPanel() : BasePanel("BagPanel", optionsFor()) {
    // Listed from the start: the store opens the bag only once its data is in.
    EventUtils::registeEventListener("BagPanel", std::string(ItemController::BAG_REFRESH) + "BagPanel",
                                     [this](Json&) { updateItemList(); });
    updateItemList();
}

BagPanel::~BagPanel() {
    EventUtils::removeAllListeners("BagPanel");
}

void BagPanel::registerClass() {
    // Makes repeated calls harmless: a path that is already registered is left alone.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> { return std::make_unique<BagPanel>(); });
}

void BagPanel::onLoad() {
    BagViewUtils::onClick(layout(), "close", [this] { destroy(); });
    updateItemList();
}

void BagPanel::updateItemList() {
    // Taken before the layout is looked up, so getShownItems() is current even when there is no
    // list to draw into. The pointers are not owned here.
    shown_ = ItemController::getInstance().getItemList();
    eng::Node* root = layout();
    auto* list = root ? dynamic_cast<eng::ListView*>(root->getChildByName("list")) : nullptr;
    if (!list) return;
    BagItem::fillGrid(*list, shown_, false);
    BagViewUtils::show(root, "noItem", shown_.empty());
}
