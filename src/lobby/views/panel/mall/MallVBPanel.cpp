/*
 * Registers a factory for the panel under its module path and, once the layout is loaded, adds the
 * currency bar, wires the close button and fills the grid. The cells come from MallController's
 * list for the VB region, one MallVBItem per pack in the list's order.
 */
#include "lobby/views/panel/mall/MallVBPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallVBItem.h"
#include "lobby/views/panel/mall/MallViews.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallVBPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    options.clearMask = true;
    return options;
}

}  // namespace

MallVBPanel::MallVBPanel(const Json&) : BasePanel("MallVBPanel", optionsFor()) {}

void MallVBPanel::registerClass() {
    // A repeated call leaves the first registration in place.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallVBPanel>(args);
    });
}

void MallVBPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    MallViews::addCurrencyBar(root, false);
    BagViewUtils::onClick(root, "top/close", [this] { destroy(); });
    updateItemList();
}

// Needs a loaded layout, which onLoad checks before calling. The grid is emptied first, so another
// call replaces the cells instead of doubling them.
void MallVBPanel::updateItemList() {
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByName("list"));
    if (!list) return;
    MallViews::resetGrid(*list, ROW_COUNT, LEFT_PADDING);
    for (const MallData* pack : MallController::getInstance().getMallList(MallController::MallRegion::VB)) {
        MallViews::addItem(*list, std::make_unique<MallVBItem>(*pack), ListItemExtend::GRID,
                           {MallVBItem::WIDTH, MallVBItem::HEIGHT});
    }
}
