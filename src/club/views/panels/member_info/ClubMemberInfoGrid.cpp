/*
 * Builds vertical tables and, for member grids, rows of tiles inside them. makeTable turns three
 * callbacks into a data source that reuses or makes a cell and then binds it. columnsFor,
 * intervalFor and rowsFor derive the grid from the width and the number of members; makeRow tags
 * each tile with its column, and bindRow and tileOf find the tiles again by that tag. A grid
 * therefore has to use the same column count for its rows, its cells and its binding.
 */
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"

#include <algorithm>
#include <cmath>

#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "engine/ui/TableView.h"

eng::TableView& ClubMemberInfoGrid::makeTable(eng::Node& container, float width, float rowHeight, Count count,
                                              MakeCell make, BindCell bind) {
    auto made = std::make_unique<eng::TableView>();
    made->setDirection(eng::ScrollView::Direction::VERTICAL);
    made->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    made->setContentSize({width, container.getContentSize().height});
    made->setAnchorPoint({0, 0});
    eng::TableViewDataSource source;
    // The count is asked for anew at each query, so a list that has grown needs a reload but no
    // new data source.
    source.numberOfCells = [count = std::move(count)](eng::TableView&) { return count(); };
    source.cellSizeForIndex = [width, rowHeight](eng::TableView&, std::size_t) { return eng::Size{width, rowHeight}; };
    source.cellAtIndex = [make = std::move(make), bind = std::move(bind)](eng::TableView& t, std::size_t row) {
        // A reused cell still shows its former row, so bind runs for both kinds of cell and must
        // reset whatever differs between rows.
        std::unique_ptr<eng::TableViewCell> cell = t.dequeueCell();
        if (!cell) cell = make(t);
        bind(*cell, row);
        return cell;
    };
    made->setDataSource(std::move(source));
    eng::TableView& view = container.addChild(std::move(made), 0, "tableView");
    ClubTableViewReloadComponent::run(view);
    return view;
}

// A width of 3.5 tiles gives 3 columns, and one narrower than a tile still gives 1.
int ClubMemberInfoGrid::columnsFor(float width) {
    return std::max(1, static_cast<int>(std::floor(width / TILE_WIDTH)));
}

// The step from one tile to the next, with the leftover width shared among the gaps. At 3.5 tile
// widths, 3 columns leave 0.5 for 2 gaps, a step of 1.25 tile widths. A single column has no gap
// and returns early, which avoids dividing by zero.
float ClubMemberInfoGrid::intervalFor(float width) {
    const int columns = columnsFor(width);
    if (columns < 2) return TILE_WIDTH;
    return (width - TILE_WIDTH * static_cast<float>(columns)) / static_cast<float>(columns - 1) + TILE_WIDTH;
}

// Rounds up: 7 members in 3 columns need (7 + 2) / 3 = 3 rows, 6 need 2, and none need 0.
std::size_t ClubMemberInfoGrid::rowsFor(std::size_t members, int columns) {
    const auto c = static_cast<std::size_t>(std::max(columns, 1));
    return (members + c - 1) / c;
}

std::unique_ptr<eng::TableViewCell> ClubMemberInfoGrid::makeRow(eng::TableView& table, float rowHeight, int columns,
                                                                const MakeTile& make,
                                                                std::function<void(ClubMemberInfoHeadNode&)> onTap) {
    auto cell = std::make_unique<eng::TableViewCell>();
    const float width = table.getContentSize().width;
    cell->setContentSize({width, rowHeight});
    const float interval = intervalFor(width);
    for (int k = 0; k < columns; ++k) {
        std::unique_ptr<ClubMemberInfoHeadNode> tile = make();
        // The tile's own setTag binds its role badge.
        tile->eng::Node::setTag(TILE_TAG + k);
        tile->setPosition(ClubMemberInfoHeadNode::WIDTH / 2 + static_cast<float>(k) * interval, rowHeight / 2);
        ClubMemberInfoHeadNode& added = cell->addChild(std::move(tile));
        eng::Node* bg = added.bg();
        if (!onTap || !bg) continue;
        ClubAddOnPressAndOnReleaseComponent::run(*bg);
        // The member is tested at the tap, because bindRow leaves tiles past the end of the list
        // without one.
        ClubAddClickNoSwallowComponent::run(*bg, &table, [onTap, tile = added.getRef()] {
            if (auto* head = static_cast<ClubMemberInfoHeadNode*>(tile.get()); head && head->member()) onTap(*head);
        });
    }
    return cell;
}

ClubMemberInfoHeadNode* ClubMemberInfoGrid::tileAt(const eng::TableViewCell& cell, int column) {
    return static_cast<ClubMemberInfoHeadNode*>(cell.getChildByTag(TILE_TAG + column));
}

void ClubMemberInfoGrid::bindRow(eng::TableViewCell& cell, std::size_t row, int columns, const Members& members) {
    for (int k = 0; k < columns; ++k) {
        ClubMemberInfoHeadNode* tile = tileAt(cell, k);
        if (!tile) continue;
        // In 3 columns, row 2 covers positions 6 to 8. With 7 members the first tile gets the last
        // member and the other two get nullptr, replacing what a reused cell held.
        const std::size_t at = row * static_cast<std::size_t>(columns) + static_cast<std::size_t>(k);
        tile->setMember(at < members.size() ? members[at] : nullptr);
    }
}

// Compares pointers, so another object for the same player does not match. Members scrolled out of
// view give null too.
ClubMemberInfoHeadNode* ClubMemberInfoGrid::tileOf(const eng::TableView* table, int columns,
                                                   const std::shared_ptr<ClubMember>& member) {
    if (!table || !member) return nullptr;
    for (const eng::TableViewCell* cell : table->getCellsInView()) {
        for (int k = 0; k < columns; ++k) {
            ClubMemberInfoHeadNode* tile = tileAt(*cell, k);
            if (tile && tile->member() == member) return tile;
        }
    }
    return nullptr;
}
