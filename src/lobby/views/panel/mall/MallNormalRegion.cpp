#include "lobby/views/panel/mall/MallNormalRegion.h"

#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/mall/MallNormalItem.h"
#include "lobby/views/panel/mall/MallViews.h"

// Only the rows in the list's view are shown, now and as it scrolls, and a cell is built when
// first shown: a region of many goods builds and draws a screenful of cells, not every one.
void MallNormalRegion::showRowsInView(eng::ListView& list) {
    list.doLayout();
    const float offset = list.getContentOffset().y;
    const float height = list.getContentSize().height;
    for (eng::Node* row : list.getItems()) {
        const eng::Rect box = row->getBoundingBox();
        const bool inView = box.origin.y + offset + box.size.height > 0 && box.origin.y + offset < height;
        row->setVisible(inView);
        if (auto* cell = dynamic_cast<MallGoodsItem*>(row); cell && inView) cell->build();
    }
}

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
    // The rows in view are found once all are placed, not again at every row added.
    list->addEventListener(nullptr);
    const ItemMaker make = _getItemCls(regionId);
    for (const MallData* goods : MallController::getInstance().getMallList(regionId))
        MallViews::addItem(*list, make(*goods), ListItemExtend::GRID, {MallNormalItem::WIDTH, MallNormalItem::HEIGHT});
    list->addEventListener([](eng::ScrollView& view, eng::ScrollView::EventType) {
        if (auto* rows = dynamic_cast<eng::ListView*>(&view)) showRowsInView(*rows);
    });
    showRowsInView(*list);
}
