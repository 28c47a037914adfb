#include "lobby/views/panel/mall/MallNormalRegion.h"

#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/mall/MallNormalItem.h"
#include "lobby/views/panel/mall/MallViews.h"

MallNormalRegion::MallNormalRegion() : BaseNode("MallNormalRegion", LAYOUT_PATH) {}

MallNormalRegion::ItemMaker MallNormalRegion::_getItemCls(int) {
    return [](const MallData& goods) -> std::unique_ptr<eng::Node> { return std::make_unique<MallNormalItem>(goods); };
}

void MallNormalRegion::updateItemsByReionId(int regionId) {
    if (regionId == _regionId) return;
    _regionId = regionId;
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    MallViews::resetGrid(*list, ROW_COUNT, LEFT_PADDING);
    list->setItemsMargin(0);
    const ItemMaker make = _getItemCls(regionId);
    for (const MallData* goods : MallController::getInstance().getMallList(regionId)) {
        MallViews::addItem(*list, make(*goods), ListItemExtend::GRID, {MallNormalItem::WIDTH, MallNormalItem::HEIGHT});
    }
}
