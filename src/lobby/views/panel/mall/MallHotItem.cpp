/*
 * Supplies the layout, picture sizes and price kinds of a hot-list row; the shared goods row does
 * the rest.
 */
#include "lobby/views/panel/mall/MallHotItem.h"

#include "lobby/views/panel/mall/MallUIHelper.h"

namespace {

using P = MallUIHelper::PriceType;
const MallGoodsItem::Look kLook = {
    MallHotItem::LAYOUT_PATH, {80, 80}, 7, P::ONE_HOT, P::TWO_HOT, {50, 50}, {50, 50}, "limit/txt"};

}  // namespace

MallHotItem::MallHotItem(const MallData& goods) : MallGoodsItem("MallHotItem", goods, kLook) {}
