#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/Json.h"

class ClubMember;
class ClubMemberInfoHeadNode;
namespace eng {
class Node;
class TableView;
class TableViewCell;
}  // namespace eng

// What the member pages' lists share: a vertical recycling table filled from the top, and the
// grid of member tiles in rows (columns of 170 points spread over the width, a tap on a tile's
// background let through to the list). Main thread only.
class ClubMemberInfoGrid {
public:
    static constexpr float TILE_WIDTH = 170;
    static constexpr int TILE_TAG = 100;

    using Count = std::function<std::size_t()>;
    using MakeCell = std::function<std::unique_ptr<eng::TableViewCell>(eng::TableView&)>;
    using BindCell = std::function<void(eng::TableViewCell&, std::size_t)>;
    using MakeTile = std::function<std::unique_ptr<ClubMemberInfoHeadNode>()>;
    using Members = std::vector<std::shared_ptr<ClubMember>>;

    // A table of that width in the container, rows `rowHeight` high, with the keep-position
    // reload; cells come from the reuse queue or `make`, and are bound by `bind`.
    static eng::TableView& makeTable(eng::Node& container, float width, float rowHeight, Count count, MakeCell make,
                                     BindCell bind);

    static int columnsFor(float width);
    static float intervalFor(float width);
    static std::size_t rowsFor(std::size_t members, int columns);

    // A row of `columns` tiles made by `make`; `onTap` gets the tapped tile, when given.
    static std::unique_ptr<eng::TableViewCell> makeRow(eng::TableView& table, float rowHeight, int columns,
                                                       const MakeTile& make,
                                                       std::function<void(ClubMemberInfoHeadNode&)> onTap);
    // Binds row `row` of the members to the row's tiles; slots past the end hide.
    static void bindRow(eng::TableViewCell& cell, std::size_t row, int columns, const Members& members);
    // The tile showing that member, when its row is in view.
    static ClubMemberInfoHeadNode* tileOf(const eng::TableView* table, int columns,
                                          const std::shared_ptr<ClubMember>& member);
    static ClubMemberInfoHeadNode* tileAt(const eng::TableViewCell& cell, int column);
};
