#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"

class AsynListCell;

namespace eng {
class Sprite;
}

// The list for long or repeated content: rows of `rowCount` items over a table view that
// keeps only the rows in view. Items are made by the creator only when their row is first
// needed and are reused (through a pool) for rows that come into view later; the add
// callback binds an entry to an item every time it is shown. Data indices count from 1,
// columns from 1, cell indices from 0. Main thread only.
class AsynListView : public eng::Widget {
public:
    enum class Direction { VERTICAL, HORIZONTAL };

    static constexpr const char* SCROLLING = "SCROLLING";
    static constexpr const char* SCROLL_TO_TOP = "SCROLL_TO_TOP";
    static constexpr const char* SCROLL_TO_BOTTOM = "SCROLL_TO_BOTTOM";
    static constexpr const char* SCROLL_TO_LEFT = "SCROLL_TO_LEFT";
    static constexpr const char* SCROLL_TO_RIGHT = "SCROLL_TO_RIGHT";

    struct ScrollEvent {
        std::string name;
        eng::TableView* target = nullptr;
    };
    // A texture key of the scroll bar with its offsets from the list's right edge.
    struct ScrollBarRes {
        std::string res;
        float offsetX = 0;
        float offsetY = 0;
        bool operator==(const ScrollBarRes&) const = default;
    };

    // May give nullptr: that place of the row stays empty (logged).
    using CreateItemFunc = std::function<std::unique_ptr<eng::Node>(const Json& entry, int dataIndex)>;
    using ItemAddFunc = std::function<void(eng::Node& item, const Json& entry, int dataIndex, int column)>;
    using ScrollFunc = std::function<void(const ScrollEvent& event)>;

    explicit AsynListView(eng::Size viewSize);
    ~AsynListView() override;

    // Width and height above 0, else std::logic_error.
    void setItemSize(eng::Size size);
    void setRowCount(int count);
    void setRowDistance(float points);
    // An empty function is a std::logic_error. Giving a creator when one was set drops every
    // kept item at the next reload, so nothing made by the old creator shows again.
    void setCreateItemFunc(CreateItemFunc fn);
    void setItemAddFunc(ItemAddFunc fn);
    void setScrollFunc(ScrollFunc fn);
    void setScrollBar(const ScrollBarRes& thumb, const ScrollBarRes& track);
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setVerticalFillOrder(eng::TableView::VerticalFillOrder order);
    void setTouchEnabled(bool enabled);
    void setBounceable(bool bounce);

    // The data becomes a copy of `list` (an array); later changes to the caller's list do
    // not show until the next reset.
    void resetData(const Json& list, bool keepPosition = false);
    void pushData(const Json& list);
    // New data of the same length: the items in view are bound to it again where they stand,
    // without a reload (a month of days after another). Any other length is a keep-position
    // reset. Rows out of view take the new data when they come into view.
    void rebindData(const Json& list);
    void reloadData();
    void keepPosReloadData();

    // The item showing that entry while its row is in view, else nullptr.
    eng::Node* getItemByDataIndex(int dataIndex) const;

    const Json& getData() const { return data_; }
    size_t getPoolSize() const { return pool_.size(); }
    eng::TableView& getTableView() { return *table_; }

protected:
    void onWidgetExit() override;

private:
    size_t cellCount() const;
    std::unique_ptr<eng::TableViewCell> cellAt(size_t idx);
    void fillCell(AsynListCell& cell, size_t idx);
    std::unique_ptr<eng::Node> takeItem(int dataIndex);
    void placeItem(eng::Node& item, int column) const;
    void recycleCell(eng::TableViewCell& cell);
    void dropKeptItems();
    void checkReady() const;
    void didScroll();
    const char* eventNameFor(eng::Vec2 offset) const;
    void buildScrollBar();
    void updateScrollBar();
    void updateVerticalThumb();
    void updateHorizontalThumb();

    eng::Size viewSize_;
    eng::TableView* table_ = nullptr;
    Json data_ = Json::array();
    int rowCount_ = 1;
    float rowDistance_ = 0;
    eng::Size itemSize_;
    Direction direction_ = Direction::VERTICAL;
    CreateItemFunc createItem_;
    ItemAddFunc itemAdd_;
    ScrollFunc scrollFunc_;
    std::vector<std::unique_ptr<eng::Node>> pool_;
    bool creatorChanged_ = false;
    std::optional<eng::Vec2> lastOffset_;
    bool quiet_ = false;  // a keep-position reload reports nothing of its own moves

    std::optional<ScrollBarRes> thumbRes_, trackRes_;
    eng::Node* thumb_ = nullptr;
    eng::Node* track_ = nullptr;
};
