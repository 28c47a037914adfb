/*
 * Gives the shared goods row the look of a grid cell and leaves its layout unbuilt until `build`.
 * The two overrides serve the base's `updatePrice`, which asks for the owned state, leaves out the
 * prices by it and then passes it on to `showOwned`.
 */
#include "lobby/views/panel/mall/MallNormalItem.h"

#include "core/ext/NodeEx.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"

namespace {

using P = MallUIHelper::PriceType;
const MallGoodsItem::Look kLook = {
    MallNormalItem::LAYOUT_PATH, {150, 150}, 8, P::ONE_NORMAL, P::TWO_NORMAL, {80, 80}, {90, 90}, "limit"};

}  // namespace

MallNormalItem::MallNormalItem(const MallData& goods) : MallGoodsItem("MallNormalItem", goods, kLook, Build::IN_VIEW) {}

bool MallNormalItem::isOwned(const MallData& goods) const {
    return goods.isAttiredForever();
}

void MallNormalItem::showOwned(bool owned) {
    BagViewUtils::show(layout(), "owner", owned);
    if (eng::Node* back = layout() ? layout()->getChildByName("back") : nullptr)
        NodeEx::setDiableNodeClick(*back, owned);
}
