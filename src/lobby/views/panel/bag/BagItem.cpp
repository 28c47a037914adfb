/*
 * Draws an item tile from a stored key instead of a held record, and fills list views with such
 * tiles. A fill first tries to refresh the tiles already there and rebuilds the grid only when
 * records, order or tile kind differ. Once loaded, a tile polls its expiry hint each second, while
 * a bag tile also updates its amount on the item's change event.
 */
#include "lobby/views/panel/bag/BagItem.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

BagItem::BagItem(ItemData& data, bool isPlusItem)
    : BaseNode("BagItem", LAYOUT_PATH),
      key_(BagViewUtils::argsOf(data)),
      itemId_(data.getItemId()),
      isPlusItem_(isPlusItem) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

// The same records in the same order keep their tiles, which only refresh what they show: an
// item push rebuilds the open bag, and remaking every tile would lay out its texts again.
bool BagItem::refreshGrid(eng::ListView& list, const std::vector<ItemData*>& items, bool isPlusItem) {
    // Two empty lists count as a match, so nothing is rebuilt. Tiles for A, B against records B, A
    // fail at the first index.
    const std::vector<eng::Node*> shown = list.getItems();
    if (shown.size() != items.size()) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* tile = dynamic_cast<BagItem*>(shown[i]);
        if (!tile || tile->isPlusItem_ != isPlusItem || tile->key_ != BagViewUtils::argsOf(*items[i])) return false;
    }
    // Refreshing waits until the whole list has matched, so a mismatch leaves the tiles unchanged.
    // The loop above has already proved each node a BagItem, which the static_cast relies on.
    for (eng::Node* node : shown) static_cast<BagItem*>(node)->refresh();
    return true;
}

void BagItem::fillGrid(eng::ListView& list, const std::vector<ItemData*>& items, bool isPlusItem) {
    if (refreshGrid(list, items, isPlusItem)) return;
    list.removeAllItems();
    list.setLayoutType(eng::Layout::Type::GRID);
    list.setRowCount(4);
    for (ItemData* item : items) {
        auto tile = std::make_unique<BagItem>(*item, isPlusItem);
        ListItemExtend::extend(*tile, ListItemExtend::GRID);
        // Set again after extend, so the tile enters the list at WIDTH by HEIGHT whatever extend
        // did to its size.
        tile->setContentSize({WIDTH, HEIGHT});
        list.pushBackCustomItem(std::move(tile));
    }
}

ItemData* BagItem::getData() const {
    return BagViewUtils::itemOf(key_);
}

std::string BagItem::tag() const {
    return "BagItem" + std::to_string(itemId_);
}

void BagItem::onLoad() {
    eng::Node* root = layout();
    // A record already gone leaves the tile without icon, taps, timer or listener.
    if (!getData()) return;
    BagViewUtils::setIcon(root, "icon", itemId_, 150);
    refresh();
    BagViewUtils::onClick(root, "back", [this] { onTap(); });
    BagViewUtils::onClick(root, "add", [this] { ItemController::getInstance().openItemPlusPanel(getData()); });
    updateTime();
    NodeEx::schedule(
        *this, [this] { updateTime(); }, 1.f);
    if (!isPlusItem_) {
        EventUtils::registeEventListener(tag(), ItemController::ITEM_CHANGE + std::to_string(itemId_),
                                         [this](Json&) { updateCount(); });
    }
}

void BagItem::refresh() {
    const ItemData* data = getData();
    if (!data) return;
    BagViewUtils::setText(layout(), "name", data->getItemName());
    updateCount();
    BagViewUtils::show(layout(), "add", !isPlusItem_ && data->isShowPlus());
    BagViewUtils::show(layout(), "overTime", data->isOverTime());
}

void BagItem::onDestroy() {
    // Tiles of one item share a tag, whether bag or instance. An instance tile that cleared it
    // would also silence the bag tile showing the same item.
    if (!isPlusItem_) EventUtils::removeAllListeners(tag());
}

void BagItem::onTap() {
    ItemData* data = getData();
    if (!data) return;
    ItemController& store = ItemController::getInstance();
    // A bag tile with the plus badge opens the list of instances; an instance tile goes straight
    // to its detail, so that list doesn't lead back to itself.
    if (!isPlusItem_ && data->isShowPlus()) {
        store.openItemPlusPanel(data);
    } else {
        // An instance tile's detail shows the same amount as the tile.
        store.openItemDetail(data, isPlusItem_);
    }
}

void BagItem::updateCount() {
    const ItemData* data = getData();
    if (!data) return;
    BagViewUtils::setText(layout(), "count", std::to_string(isPlusItem_ ? data->getRealCount() : data->getCount()));
}

void BagItem::updateTime() {
    const ItemData* data = getData();
    // A missing record gives an empty hint, which hides the hint and its background just as an
    // item without an expiry text does.
    const std::string hint = data ? data->getLeftTickDesc() : std::string();
    BagViewUtils::show(layout(), "tips", !hint.empty());
    BagViewUtils::show(layout(), "timeBack", !hint.empty());
    BagViewUtils::setText(layout(), "tips/txt", hint);
}
