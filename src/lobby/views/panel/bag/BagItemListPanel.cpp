/*
 * Keeps a dialog's list in step with the store: loading and the refresh event both end in
 * updateItemList, which finds the list node and hands it to the subclass.
 */
#include "lobby/views/panel/bag/BagItemListPanel.h"

#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

PanelOptions optionsFor(std::string layoutPath) {
    PanelOptions options;
    options.layoutPath = std::move(layoutPath);
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

BagItemListPanel::BagItemListPanel(std::string clsName, std::string layoutPath, Json key)
    : BasePanel(clsName, optionsFor(std::move(layoutPath))), key_(std::move(key)) {
    // The class name is both the listener tag and the event suffix. The first fill waits for
    // onLoad, since fillList is pure virtual here and can't be dispatched to the subclass during
    // construction.
    EventUtils::registeEventListener(clsName, std::string(ItemController::BAG_REFRESH) + clsName,
                                     [this](Json&) { updateItemList(); });
}

BagItemListPanel::~BagItemListPanel() {
    EventUtils::removeAllListeners(getClsName());
}

ItemData* BagItemListPanel::getData() const {
    return BagViewUtils::itemOf(key_);
}

void BagItemListPanel::onLoad() {
    BagViewUtils::onClick(layout(), "close", [this] { destroy(); });
    updateItemList();
}

void BagItemListPanel::updateItemList() {
    eng::Node* root = layout();
    // A refresh that finds no layout or no list node does nothing.
    if (auto* list = root ? dynamic_cast<eng::ListView*>(root->getChildByName("list")) : nullptr) fillList(*list);
}
