/*
 * Supplies the layout, picture sizes and price kinds of a recommended-row cell; the shared goods
 * row does the rest.
 */
#include "lobby/views/panel/mall/MallRecommandItem.h"

#include "lobby/views/panel/mall/MallUIHelper.h"

namespace {

using P = MallUIHelper::PriceType;
const MallGoodsItem::Look kLook = {
    MallRecommandItem::LAYOUT_PATH, {115, 115}, 7, P::ONE_RCM, P::TWO_RCM, {75, 75}, {80, 80}, "limit"};

}  // namespace

MallRecommandItem::MallRecommandItem(const MallData& goods) : MallGoodsItem("MallRecommandItem", goods, kLook) {}
