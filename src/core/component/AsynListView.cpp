/*
 * Shows a data array as table rows of rowCount_ entries, making item nodes on demand and reusing
 * them. The table pulls rows through its data source: cellAt fills a cell with items from the pool
 * or the creator, places them and lets the add callback bind each entry, and recycleCell moves the
 * items back to the pool. A reload needs a creator and a positive item size first, or checkReady
 * throws. Scroll callbacks from the table move the scroll bar thumb and then go on to the scroll
 * function, unless didScroll filters them out.
 */
#include "core/component/AsynListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Global.h"
#include "core/component/AsynListCell.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr const char* kItemSizeAssert = "setItemSize can't be nil and width or height must > 0";
// Lower bound on thumb length as a share of the view: in a 400 point view the thumb stays at least
// 20 points long however long the content is.
constexpr float kMinThumbRatio = 0.05f;

void require(bool condition, const char* message) {
    if (!condition) throw std::logic_error(message);
}

}  // namespace

AsynListView::AsynListView(eng::Size viewSize) : viewSize_(viewSize) {
    setAnchorPoint({0, 0});
    setContentSize(viewSize);
    auto table = std::make_unique<eng::TableView>();
    table->setContentSize(viewSize);
    table->setPosition(0, 0);
    table->setBounceEnabled(false);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDirection(eng::ScrollView::Direction::VERTICAL);
    table->setDataSource({
        [this](eng::TableView&) { return cellCount(); },
        [this](eng::TableView&, size_t) { return itemSize_; },
        [this](eng::TableView&, size_t idx) { return cellAt(idx); },
    });
    table->setDelegate({
        [this](eng::TableView&, eng::TableViewCell& cell) { recycleCell(cell); },
        [this](eng::TableView&) { didScroll(); },
    });
    // The widget owns the table as a child; table_ is a plain pointer to it, used by nearly every
    // method and by the destructor.
    table_ = &addChild(std::move(table));
}

AsynListView::~AsynListView() {
    // The table view goes after this object: it must not call back into it.
    table_->setDataSource({});
    table_->setDelegate({});
}

void AsynListView::setItemSize(eng::Size size) {
    require(size.width > 0 && size.height > 0, kItemSizeAssert);
    itemSize_ = size;
}

void AsynListView::setRowCount(int count) {
    // Never below 1, because rowCount_ is a divisor in cellCount, rebindData and
    // getItemByDataIndex.
    rowCount_ = std::max(1, count);
}

void AsynListView::setRowDistance(float points) {
    rowDistance_ = points;
}

void AsynListView::setCreateItemFunc(CreateItemFunc fn) {
    require(static_cast<bool>(fn), "createItemFunc must be a function");
    if (createItem_) creatorChanged_ = true;
    createItem_ = std::move(fn);
}

void AsynListView::setItemAddFunc(ItemAddFunc fn) {
    require(static_cast<bool>(fn), "itemAddFunc must be a function");
    itemAdd_ = std::move(fn);
}

void AsynListView::setScrollFunc(ScrollFunc fn) {
    require(static_cast<bool>(fn), "scrollFunc must be a function");
    scrollFunc_ = std::move(fn);
}

void AsynListView::setDirection(Direction direction) {
    direction_ = direction;
    table_->setDirection(direction == Direction::VERTICAL ? eng::ScrollView::Direction::VERTICAL
                                                          : eng::ScrollView::Direction::HORIZONTAL);
}

void AsynListView::setVerticalFillOrder(eng::TableView::VerticalFillOrder order) {
    table_->setVerticalFillOrder(order);
}

void AsynListView::setTouchEnabled(bool enabled) {
    table_->setTouchEnabled(enabled);
}

void AsynListView::setBounceable(bool bounce) {
    table_->setBounceEnabled(bounce);
}

// --- data ---

void AsynListView::resetData(const Json& list, bool keepPosition) {
    // Anything that is not an array becomes an empty list, so the other methods can index and
    // count data_ without checking its type.
    data_ = list.is_array() ? list : Json::array();
    if (keepPosition) {
        keepPosReloadData();
    } else {
        reloadData();
    }
}

void AsynListView::pushData(const Json& list) {
    if (list.is_array()) {
        for (const Json& entry : list) data_.push_back(entry);
    }
    keepPosReloadData();
}

void AsynListView::rebindData(const Json& list) {
    if (!list.is_array() || list.size() != data_.size()) {
        resetData(list, true);
        return;
    }
    // The length is unchanged here, so the row count and every entry's place stay valid and only
    // the bindings need renewing.
    data_ = list;
    if (!itemAdd_) return;
    for (int dataIndex = 1; dataIndex <= static_cast<int>(data_.size()); ++dataIndex) {
        eng::Node* item = getItemByDataIndex(dataIndex);
        if (!item) continue;
        // Column from 1: with 3 per row, data index 7 gives 6 % 3 + 1 = 1 and index 9 gives 3.
        const int column = (dataIndex - 1) % rowCount_ + 1;
        tryCall(itemAdd_, *item, data_[static_cast<size_t>(dataIndex - 1)], dataIndex, column);
    }
}

size_t AsynListView::cellCount() const {
    const size_t rows = static_cast<size_t>(rowCount_);
    // Rounds up so that a partly filled last row gets a cell: 7 entries at 3 per row give 9 / 3 =
    // 3 cells, and no entries give 2 / 3 = 0.
    return (data_.size() + rows - 1) / rows;
}

void AsynListView::checkReady() const {
    require(static_cast<bool>(createItem_), "createItemFunc can't be nil");
    require(itemSize_.width > 0 && itemSize_.height > 0, kItemSizeAssert);
}

// Idle cells and pooled items go first; the reload then runs with creatorChanged_ still true, so
// recycleCell destroys the items of the rows it gets instead of pooling them. Clearing the flag
// before the reload would let the old creator's items back into the pool.
void AsynListView::dropKeptItems() {
    while (table_->dequeueCell()) {}
    pool_.clear();
    table_->reloadData();
    creatorChanged_ = false;
}

void AsynListView::reloadData() {
    if (creatorChanged_) dropKeptItems();
    checkReady();
    // With no last offset, the first unsuppressed scroll callback after a reload only records
    // where the table stands and reports nothing.
    lastOffset_.reset();
    table_->reloadData();
    updateScrollBar();
}

void AsynListView::keepPosReloadData() {
    // Both values must be read before the reload, which replaces the content they describe.
    const eng::Vec2 oldOffset = table_->getContentOffset();
    const eng::Size oldContent = table_->getInnerContainerSize();
    quiet_ = true;
    reloadData();
    const eng::Size newContent = table_->getInnerContainerSize();
    const eng::Vec2 minOffset = table_->minContainerOffset();
    const eng::Vec2 maxOffset = table_->maxContainerOffset();
    bool animated = false;
    if (direction_ == Direction::VERTICAL) {
        if (maxOffset.y >= oldOffset.y) {
            // Vertical offsets are measured from the bottom, so the height change is subtracted to
            // keep the same distance from the top. If content grows from 300 to 500 while the
            // offset is -200, the new offset is -400.
            table_->setContentOffset({oldOffset.x, oldOffset.y - (newContent.height - oldContent.height)});
        } else {
            table_->setContentOffset(minOffset, true);
            animated = true;
        }
    } else if (oldOffset.x >= minOffset.x && oldOffset.x <= maxOffset.x) {
        // Horizontal offsets are measured from the left, where the list starts, so content added
        // at the end needs no correction.
        table_->setContentOffset(oldOffset);
    } else {
        table_->setContentOffset({0, 0}, true);
        animated = true;
    }
    // Runs while quiet_ is still true, so callbacks caused by bringing the cells up to the new
    // offset are not reported either.
    table_->updateCells();
    quiet_ = false;
    // The reload's own moves are not scrolling: a list that stood at its end must not ask
    // for the next page again only because it was reloaded. An animated return to the start
    // is real movement and reports as it goes.
    if (!animated) lastOffset_ = table_->getContentOffset();
    updateScrollBar();
}

// --- cells ---

std::unique_ptr<eng::TableViewCell> AsynListView::cellAt(size_t idx) {
    std::unique_ptr<eng::TableViewCell> cell = table_->dequeueCell();
    if (!cell) cell = std::make_unique<AsynListCell>();
    // The cast relies on this method being the source of the table's cells: each one it makes is
    // an AsynListCell.
    auto& listCell = static_cast<AsynListCell&>(*cell);
    listCell.clear();
    fillCell(listCell, idx);
    return cell;
}

void AsynListView::fillCell(AsynListCell& cell, size_t idx) {
    for (int column = 1; column <= rowCount_; ++column) {
        // Turns a cell index from 0 into data indices from 1: cell 2 at 3 per row covers 7, 8 and
        // 9. With 7 entries the loop places 7 and stops at 8.
        const int dataIndex = static_cast<int>(idx) * rowCount_ + column;
        if (dataIndex > static_cast<int>(data_.size())) break;
        std::unique_ptr<eng::Node> item = takeItem(dataIndex);
        if (!item) {
            printLog("AsynListView", "the creator gave no item for data index %d", dataIndex);
            continue;
        }
        eng::Node& ref = *item;
        cell.addItem(std::move(item));
        // Placement comes before the add callback, so it uses the item's size as it was before
        // this entry is bound; the callback may still adjust the position.
        placeItem(ref, column);
        if (itemAdd_) tryCall(itemAdd_, ref, data_[static_cast<size_t>(dataIndex - 1)], dataIndex, column);
    }
}

// The most recently pooled item is taken first, whatever entry it showed before, and the creator
// runs only when the pool is empty. Binding the new entry is therefore the add callback's job.
std::unique_ptr<eng::Node> AsynListView::takeItem(int dataIndex) {
    if (!pool_.empty()) {
        std::unique_ptr<eng::Node> item = std::move(pool_.back());
        pool_.pop_back();
        return item;
    }
    return createItem_(data_[static_cast<size_t>(dataIndex - 1)], dataIndex);
}

// Centres the row as a group, taking every item to be as large as this one, with rowDistance_ as
// the gap between neighbours. For a 300 wide cell, three 80 wide items and a gap of 10, the margin
// m is (300 - 240 - 20) / 2 = 20, so column 2 is at 20 + 40 + 90 = 150. In a horizontal list the
// columns run from the top down.
void AsynListView::placeItem(eng::Node& item, int column) const {
    const eng::Size box = item.getCascadeBoundingBox().size;
    const float rows = static_cast<float>(rowCount_);
    const float before = static_cast<float>(column - 1);
    if (direction_ == Direction::VERTICAL) {
        const float m = (itemSize_.width - box.width * rows - rowDistance_ * (rows - 1)) / 2;
        item.setPosition(m + box.width / 2 + (box.width + rowDistance_) * before, itemSize_.height / 2);
    } else {
        const float m = (itemSize_.height - box.height * rows - rowDistance_ * (rows - 1)) / 2;
        item.setPosition(itemSize_.width / 2,
                         itemSize_.height - m - box.height / 2 - (box.height + rowDistance_) * before);
    }
}

void AsynListView::recycleCell(eng::TableViewCell& cell) {
    auto& listCell = static_cast<AsynListCell&>(cell);
    if (creatorChanged_) {
        listCell.clear();
        return;
    }
    // The items are detached before clear() runs, since clear() removes whatever is still a child
    // of the cell.
    for (auto& item : listCell.takeItems()) pool_.push_back(std::move(item));
    listCell.clear();
}

eng::Node* AsynListView::getItemByDataIndex(int dataIndex) const {
    if (dataIndex < 1) return nullptr;
    // Inverse of the numbering in fillCell. At 3 per row, index 7 gives cell 9 / 3 - 1 = 2 and
    // column 1; index 6 gives cell 1 and remainder 0, which stands for the last column, 3.
    const int cellIndex = (dataIndex + rowCount_ - 1) / rowCount_ - 1;
    int column = dataIndex % rowCount_;
    if (column == 0) column = rowCount_;
    auto* cell = static_cast<AsynListCell*>(table_->cellAtIndex(static_cast<size_t>(cellIndex)));
    if (!cell || static_cast<int>(cell->getItems().size()) < column) return nullptr;
    return cell->getItems()[static_cast<size_t>(column - 1)];
}

void AsynListView::onWidgetExit() {
    // Only the spare items are released; those in cells stay, and the creator makes new ones when
    // the pool runs short.
    pool_.clear();
}

// --- scrolling ---

const char* AsynListView::eventNameFor(eng::Vec2 offset) const {
    // Ends are matched exactly, so an offset past an end counts as SCROLLING. If both limits are
    // equal, the first test wins: top for a vertical list, left for a horizontal one.
    const eng::Vec2 lo = table_->minContainerOffset();
    const eng::Vec2 hi = table_->maxContainerOffset();
    if (direction_ == Direction::VERTICAL) {
        if (offset.y == lo.y) return SCROLL_TO_TOP;
        if (offset.y == hi.y) return SCROLL_TO_BOTTOM;
    } else {
        if (offset.x == hi.x) return SCROLL_TO_LEFT;
        if (offset.x == lo.x) return SCROLL_TO_RIGHT;
    }
    return SCROLLING;
}

void AsynListView::didScroll() {
    // The thumb follows even moves that are not reported, so this comes before the quiet_ check.
    updateScrollBar();
    if (quiet_) return;
    const eng::Vec2 offset = table_->getContentOffset();
    if (lastOffset_ && *lastOffset_ == offset) return;
    if (scrollFunc_ && lastOffset_) tryCall(scrollFunc_, ScrollEvent{eventNameFor(offset), table_});
    lastOffset_ = offset;
}

// --- scroll bar ---

void AsynListView::setScrollBar(const ScrollBarRes& thumb, const ScrollBarRes& track) {
    // Before the first call the stored values are empty optionals, which compare unequal to any
    // argument, so the first call always builds the bar.
    if (thumbRes_ == thumb && trackRes_ == track) return;
    thumbRes_ = thumb;
    trackRes_ = track;
    buildScrollBar();
}

void AsynListView::buildScrollBar() {
    if (thumb_) removeChild(*thumb_);
    if (track_) removeChild(*track_);
    // Both pointers refer to removed children at this point; updateScrollBar also takes a null
    // thumb_ to mean that there is no bar.
    thumb_ = track_ = nullptr;
    ResManager& res = ResManager::getInstance();
    ResManager::SpriteOptions nineSlice;
    nineSlice.scale9 = true;
    auto track = res.loadSprite(trackRes_->res, nineSlice);
    auto thumb = res.loadSprite(thumbRes_->res, nineSlice);
    const eng::Size trackSize = res.getResSize(trackRes_->res).value_or(track->getContentSize());
    if (direction_ == Direction::VERTICAL) {
        track->setAnchorPoint({1, 0.5f});
        track->setPosition(viewSize_.width + trackRes_->offsetX, viewSize_.height / 2 + trackRes_->offsetY);
        track->setContentSize({trackSize.width, viewSize_.height});
        // Anchored at its bottom edge, so the y set in updateVerticalThumb is the lower end of the
        // thumb.
        thumb->setAnchorPoint({1, 0});
    } else {
        track->setAnchorPoint({0.5f, 0});
        track->setPosition(viewSize_.width / 2 + trackRes_->offsetX, trackRes_->offsetY);
        track->setContentSize({viewSize_.width, trackSize.height});
        thumb->setAnchorPoint({0, 0});
    }
    track_ = &addChild(std::move(track), 1);
    thumb_ = &addChild(std::move(thumb), 2);
    updateScrollBar();
}

void AsynListView::updateScrollBar() {
    if (!thumb_) return;
    if (direction_ == Direction::VERTICAL) {
        updateVerticalThumb();
    } else {
        updateHorizontalThumb();
    }
}

void AsynListView::updateVerticalThumb() {
    const float view = viewSize_.height;
    const float content = table_->getInnerContainerSize().height;
    const float width = thumb_->getContentSize().width;
    const float x = viewSize_.width + thumbRes_->offsetX;
    // Content that fits gets a full-length thumb. Returning here also keeps content - view above 0
    // for the division below.
    if (view >= content) {
        thumb_->setContentSize({width, view});
        thumb_->setPosition(x, thumbRes_->offsetY);
        return;
    }
    const float r = std::max(kMinThumbRatio, view / content);
    // p is 0 at the bottom of the list and 1 at the top. For a view of 400, content of 1000 and a
    // maximum offset of 0, the thumb is 160 long; offset -600 gives p = 1 and y = 240, plus
    // offsetY.
    const float p = std::abs(table_->getContentOffset().y - table_->maxContainerOffset().y) / (content - view);
    thumb_->setContentSize({width, view * r});
    thumb_->setPosition(x, (view - view * r) * p + thumbRes_->offsetY);
}

void AsynListView::updateHorizontalThumb() {
    const float view = viewSize_.width;
    const float content = table_->getInnerContainerSize().width;
    const float height = thumb_->getContentSize().height;
    if (view >= content) {
        thumb_->setContentSize({view, height});
        thumb_->setPosition(thumbRes_->offsetX, thumbRes_->offsetY);
        return;
    }
    // The thumb travels from the left end (start of the list) to the right end.
    const float r = std::max(kMinThumbRatio, view / content);
    const float p = std::abs(table_->getContentOffset().x - table_->maxContainerOffset().x) / (content - view);
    thumb_->setContentSize({view * r, height});
    thumb_->setPosition((view - view * r) * p + thumbRes_->offsetX, thumbRes_->offsetY);
}
