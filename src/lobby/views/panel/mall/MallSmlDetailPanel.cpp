/*
 * Fills the small buy panel for one goods and lets the player step the amount. `buildInfo` writes
 * the lines, fills the item lists and wires the two step buttons. A step changes `_buyCount`, and
 * `updateBuyCount` then redraws the count and the price; `onUpdate` ends in the same redraw, after
 * the lines are rewritten.
 */
#include "lobby/views/panel/mall/MallSmlDetailPanel.h"

#include "common/views/DisplayUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "record/Record.h"

namespace {

using P = MallUIHelper::PriceType;
const MallDetailPanel::Look kLook = {100, 70, 65, P::ONE_BUY, P::TWO_BUY, "huodong"};
const std::vector<float> kSlots = {194, 165, 134};
const std::vector<float> kGiveSlots = {283, 254, 223};

// Called while the base's constructor arguments are being made, so it finds the goods by the id in
// `args` instead of through the panel. The layout with gifts needs both give items and a running
// activity; an unknown goods gets the plain one.
bool withGiveList(const Json& args) {
    const MallData* goods = MallController::getInstance().getMallData(Record::id(args, "mallId"));
    return goods && goods->isHasGiveItems() && goods->isInActivity();
}

PanelOptions optionsFor(const Json& args) {
    PanelOptions options;
    options.layoutPath = withGiveList(args) ? MallSmlDetailPanel::ACT_LAYOUT_PATH : MallSmlDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

MallSmlDetailPanel::MallSmlDetailPanel(const Json& args)
    : MallDetailPanel("MallSmlDetailPanel", args, optionsFor(args), kLook) {}

void MallSmlDetailPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallSmlDetailPanel>(args);
    });
}

void MallSmlDetailPanel::buildInfo(const MallData& goods) {
    eng::Node* root = layout();
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    showInfoLines(goods, goods.getGiveList().empty() ? kSlots : kGiveSlots);
    processGainList();
    processGiveList();
    BagViewUtils::onClick(root, "btn_add", [this] { step(1); });
    BagViewUtils::onClick(root, "btn_sub", [this] { step(-1); });
}

void MallSmlDetailPanel::processGainList() {
    const MallData* goods = getData();
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByName("getList"));
    if (goods) MallUIHelper::processPropList(list, goods->getGainItems(), MallUIHelper::PropType::SML);
}

void MallSmlDetailPanel::processGiveList() {
    const MallData* goods = getData();
    // If the chosen layout has no such list, the cast gives null and nothing is filled.
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByName("sendList"));
    if (goods && list && goods->isHasGiveItems())
        MallUIHelper::processPropList(list, goods->getGiveList(), MallUIHelper::PropType::SML);
}

// `by` is 1 or -1, and a step that would leave the range from 1 to the maximum shows a toast and
// changes nothing. With a maximum of 3, adding at 2 gives 3, and adding again is refused.
void MallSmlDetailPanel::step(int by) {
    const MallData* goods = getData();
    if (!goods) return;
    // The maximum is read at each tap, so it follows the latest limits.
    if (by > 0 && _buyCount >= goods->getMaxCount()) return DisplayUtils::showToast(AT_MOST);
    if (by < 0 && _buyCount <= 1) return DisplayUtils::showToast(AT_LEAST);
    _buyCount += by;
    updateBuyCount();
}

void MallSmlDetailPanel::updateBuyCount() {
    const MallData* goods = getData();
    if (!goods) return;
    BagViewUtils::setText(layout(), "count", std::to_string(_buyCount));
    drawPriceBlock(*goods, false);
    closeWhenSoldOut(*goods);
}

void MallSmlDetailPanel::onUpdate() {
    const MallData& goods = *getData();
    rewriteInfoLines(goods);
    // The count is settled before the redraw, so the number and the price shown are worked out
    // from the same, current count.
    lowerCountToMax(goods);
    updateBuyCount();
}

void MallSmlDetailPanel::afterActivity(const MallData& goods) {
    BagViewUtils::setText(layout(), "limit", goods.getLimitDes());
}
