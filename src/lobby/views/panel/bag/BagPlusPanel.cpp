#include "lobby/views/panel/bag/BagPlusPanel.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagItem.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = BagPlusPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

BagPlusPanel::BagPlusPanel(Json args) : BasePanel("BagPlusPanel", optionsFor()), key_(std::move(args)) {
    EventUtils::registeEventListener("BagPlusPanel", std::string(ItemController::BAG_REFRESH) + "BagPlusPanel",
                                     [this](Json&) { updateItemList(); });
}

BagPlusPanel::~BagPlusPanel() {
    EventUtils::removeAllListeners("BagPlusPanel");
}

void BagPlusPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<BagPlusPanel>(args);
    });
}

ItemData* BagPlusPanel::getData() const {
    return BagViewUtils::itemOf(key_);
}

void BagPlusPanel::onLoad() {
    BagViewUtils::onClick(layout(), "close", [this] { destroy(); });
    updateItemList();
}

void BagPlusPanel::updateItemList() {
    eng::Node* root = layout();
    auto* list = root ? dynamic_cast<eng::ListView*>(root->getChildByName("list")) : nullptr;
    if (!list) return;
    std::vector<ItemData*> items;
    if (ItemData* primary = getData()) {
        items = primary->getPlusItemList();
        if (items.empty()) items.push_back(primary);  // its other instances have gone meanwhile
    }
    BagItem::fillGrid(*list, items, true);
}
