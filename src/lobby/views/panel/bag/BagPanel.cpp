#include "lobby/views/panel/bag/BagPanel.h"

#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"

BagPanel::BagPanel() : BasePanel("BagPanel") {
    // Listed from the start: the store opens the bag only once its data is in.
    EventUtils::registeEventListener("BagPanel", std::string(ItemController::BAG_REFRESH) + "BagPanel",
                                     [this](Json&) { updateItemList(); });
    updateItemList();
}

BagPanel::~BagPanel() {
    EventUtils::removeAllListeners("BagPanel");
}

void BagPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> { return std::make_unique<BagPanel>(); });
}

void BagPanel::updateItemList() {
    shown_ = ItemController::getInstance().getItemList();
}
