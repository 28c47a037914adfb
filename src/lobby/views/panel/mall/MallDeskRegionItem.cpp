/*
 * Shows one table cloth as a card in the region's grid. Loading fills the picture, name and term
 * and binds two taps, then updatePrice draws all that can change: prices, label and owned badge.
 * The goods' update event runs updatePrice again, and the record is looked up by id each time.
 */
#include "lobby/views/panel/mall/MallDeskRegionItem.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "names/LobbyEventConfig.h"

MallDeskRegionItem::MallDeskRegionItem(const MallData& goods)
    : BaseNode("MallDeskRegionItem", LAYOUT_PATH), mallId_(goods.getMallIdText()) {}

const MallData* MallDeskRegionItem::getData() const {
    return MallController::getInstance().getMallData(mallId_);
}

void MallDeskRegionItem::onLoad() {
    const MallData* goods = getData();
    eng::Node* root = layout();
    // Goods the controller does not know leave the card unfilled, with no taps or listener.
    if (!goods || !root) return;
    // The picture is added, not replaced: a card that enters the scene again keeps its own.
    if (!pictured_) MallUIHelper::processMallIcon(root->getChildByName("icon"), goods, eng::Size{ICON_W, ICON_H});
    pictured_ = true;
    BagViewUtils::setText(root, "name", goods->getName());
    const MallItemData* gain = goods->getFirstGainItem();
    BagViewUtils::setText(root, "time", gain ? gain->getUseTime() : std::string());
    BagViewUtils::onClick(root, "bg", [this] {
        // The record is read at the time of the tap, so a cloth that became owned for ever since
        // the last redraw does not open its purchase panel.
        const MallData* shown = getData();
        if (shown && !shown->isAttiredForever()) MallController::getInstance().openGoodDetail(shown);
    });
    // This button stays usable for an owned cloth; only the card's background is switched off in
    // updatePrice.
    BagViewUtils::onClick(root, "btnShow", [this] {
        if (const MallData* shown = getData()) MallController::getInstance().openMallDeskDetailPanel(*shown);
    });
    updatePrice();
    EventUtils::registeEventListener(this, LobbyEventConfig::MALL_GOODS_UPDATE + mallId_,
                                     [this](Json&) { updatePrice(); });
    // The end of a running activity is a second reason to redraw the price, apart from the update
    // event.
    MallViews::refreshAtActivityEnd(*this, *goods, [this] { updatePrice(); });
}

void MallDeskRegionItem::onDestroy() {
    EventUtils::removeAllListeners(this);
}

void MallDeskRegionItem::updatePrice() {
    const MallData* goods = getData();
    eng::Node* root = layout();
    if (!goods || !root) return;
    const bool forever = goods->isAttiredForever();
    MallViews::showPrices(root, *goods, !forever, {"one/price", "two/price_1", "two/price_2"},
                          MallUIHelper::PriceType::DESK, MallUIHelper::PriceType::DESK);
    MallUIHelper::processMallLabel(root->getChildByName("label"), goods, eng::Size{80, 80});
    BagViewUtils::show(root, "owner", forever);
    // Set on every redraw in both directions, so the tap returns if the cloth is no longer owned
    // for ever.
    if (eng::Node* bg = root->getChildByName("bg")) NodeEx::setDiableNodeClick(*bg, forever);
}
