/*
 * Supplies the attire dialog's layout, look and activity line to MallDetailPanel, which takes the
 * goods from the same args. Drawing the price is left to the base's drawPriceBlock, reached
 * through updateBuyCount on a redraw or a goods update.
 */
#include "lobby/views/panel/mall/MallAttiredDetailPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"

namespace {

using P = MallUIHelper::PriceType;
const MallDetailPanel::Look kLook = {100, 70, 65, P::ONE_BUY, P::TWO_BUY, "huodong"};

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallAttiredDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

MallAttiredDetailPanel::MallAttiredDetailPanel(const Json& args)
    : MallDetailPanel("MallAttiredDetailPanel", args, optionsFor(), kLook) {}

void MallAttiredDetailPanel::registerClass() {
    // A second registration leaves the first creator in place.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallAttiredDetailPanel>(args);
    });
}

void MallAttiredDetailPanel::buildInfo(const MallData& goods) {
    BagViewUtils::onClick(layout(), "close", [this] { destroy(); });
    // The activity label gets its remaining-time text only while the activity runs; otherwise it
    // is just hidden.
    BagViewUtils::show(layout(), "huodong", goods.isInActivity());
    if (goods.isInActivity()) BagViewUtils::setText(layout(), "huodong", goods.getActLeftTimeDes());
    BagViewUtils::show(layout(), "level", false);
}

void MallAttiredDetailPanel::updateBuyCount() {
    if (const MallData* goods = getData()) drawPriceBlock(*goods, true);
}

// The count is lowered first so that the price block is drawn for the reduced count; closing comes
// last.
void MallAttiredDetailPanel::onUpdate() {
    lowerCountToMax(*getData());
    updateBuyCount();
    closeSoon();
}
