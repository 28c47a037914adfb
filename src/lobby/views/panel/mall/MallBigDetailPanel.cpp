/*
 * Fills the large goods detail on top of MallDetailPanel. buildInfo sets up the close button,
 * currency bar, picture, info lines and gift list, while updatePrice draws the price block and
 * serves both redraws and goods updates. The detail nodes sit under the layout's info node, which
 * body() returns.
 */
#include "lobby/views/panel/mall/MallBigDetailPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "lobby/views/panel/mall/MallViews.h"

namespace {

using P = MallUIHelper::PriceType;
const MallDetailPanel::Look kLook = {90, 55, 60, P::ONE_BIG, P::TWO_BIG, "act"};
const std::vector<float> kSlots = {221, 190, 162};

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallBigDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    return options;
}

}  // namespace

MallBigDetailPanel::MallBigDetailPanel(const Json& args)
    : MallDetailPanel("MallBigDetailPanel", args, optionsFor(), kLook) {}

void MallBigDetailPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallBigDetailPanel>(args);
    });
}

// Null without a layout or an info node.
eng::Node* MallBigDetailPanel::body() const {
    return layout() ? layout()->getChildByName("info") : nullptr;
}

void MallBigDetailPanel::buildInfo(const MallData& goods) {
    eng::Node* root = body();
    // The close button, currency bar and large picture hang on the layout itself, so they are
    // addressed through layout() and not body().
    BagViewUtils::onClick(layout(), "top/close", [this] { destroy(); });
    MallViews::addCurrencyBar(layout(), true);
    MallUIHelper::processMallIcon(layout()->getChildByName("bigIcon"), &goods);
    showInfoLines(goods, kSlots);
    // The gift block needs both a running activity and at least one gift; an activity with an
    // empty gift list shows no block.
    BagViewUtils::show(root, "active", goods.isInActivity() && !goods.getGiveList().empty());
    processGiveList();
}

void MallBigDetailPanel::processGiveList() {
    const MallData* goods = getData();
    auto* list = dynamic_cast<eng::ListView*>(body()->getChildByPath("active/list"));
    if (goods) MallUIHelper::processPropList(list, goods->getGiveList(), MallUIHelper::PropType::BIG);
}

// Draws first and then lets closeWhenSoldOut decide, so the last purchase is still reflected in
// the price block.
void MallBigDetailPanel::updatePrice() {
    const MallData* goods = getData();
    if (!goods) return;
    drawPriceBlock(*goods, true);
    closeWhenSoldOut(*goods);
}

// The info lines are rewritten before updatePrice, since that call may close the panel.
void MallBigDetailPanel::onUpdate() {
    rewriteInfoLines(*getData());
    updatePrice();
}

void MallBigDetailPanel::afterActivity(const MallData& goods) {
    BagViewUtils::setText(body(), "limit", goods.getLimitDes());
}
