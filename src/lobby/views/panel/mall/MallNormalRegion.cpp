#include "lobby/views/panel/mall/MallNormalRegion.h"

#include "core/ext/NodeEx.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/mall/MallNormalItem.h"
#include "lobby/views/panel/mall/MallViews.h"

// Only the rows in the list's view are shown, now and as it scrolls: a region of many goods
// draws a screenful of cells, not every one.
void MallNormalRegion::showRowsInView(eng::ListView& list) {
    list.doLayout();
    const float offset = list.getContentOffset().y;
    const float height = list.getContentSize().height;
    for (eng::Node* row : list.getItems()) {
        const eng::Rect box = row->getBoundingBox();
        row->setVisible(box.origin.y + offset + box.size.height > 0 && box.origin.y + offset < height);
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
    list->addEventListener([](eng::ScrollView& view, eng::ScrollView::EventType) {
        if (auto* rows = dynamic_cast<eng::ListView*>(&view)) showRowsInView(*rows);
    });
    pending_.clear();
    next_ = 0;
    for (const MallData* goods : MallController::getInstance().getMallList(regionId))
        pending_.push_back(goods->getMallIdText());
    ++fill_;
    addPending(*list, FIRST_CELLS);
}

// A screenful of cells at once, the rest a few a frame: a region of many goods shows without
// waiting for the cells below the view.
void MallNormalRegion::addPending(eng::ListView& list, size_t count) {
    const ItemMaker make = _getItemCls(_regionId);
    MallController& mall = MallController::getInstance();
    for (size_t added = 0; next_ < pending_.size() && added < count;) {
        if (const MallData* goods = mall.getMallData(pending_[next_++])) {
            MallViews::addItem(list, make(*goods), ListItemExtend::GRID,
                               {MallNormalItem::WIDTH, MallNormalItem::HEIGHT});
            ++added;
        }
    }
    showRowsInView(list);
    if (next_ >= pending_.size()) return;
    // A later fill (another region) calls off what an earlier one left to add.
    NodeEx::performWithDelay(
        *this,
        [this, fill = fill_] {
            auto* rows = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
            if (rows && fill == fill_) addPending(*rows, CELLS_PER_FRAME);
        },
        0);
}

bool MallNormalRegion::isFilled() const {
    return next_ >= pending_.size();
}
