#pragma once

#include <functional>
#include <memory>

#include "core/Json.h"

namespace eng {
class Node;
class TableView;
class TableViewCell;
}  // namespace eng

// What the ranking pages share: the page's layout fitted to the area its screen gave it, the
// list of rows 80 points high that loads on a drag past its end, and the redraw after the rows
// held changed. Main thread only.
class ClubRankTable {
public:
    using Rows = std::function<const Json&()>;
    using MakeItem = std::function<std::unique_ptr<eng::Node>(eng::TableView& table, float width)>;
    using BindItem = std::function<void(eng::Node& item, const Json& record)>;

    // Sizes the layout's `node` to the page and aligns its widgets and its heading's; false
    // without a `node`.
    static bool fitPage(eng::Node& page, eng::Node* layoutRoot);
    // The table in `node.container`, bound to the rows `rows` gives, its cells holding the
    // item `make` builds under the name "item"; `onDrag` runs on a pull past the end.
    static eng::TableView* makeTable(eng::Node* layoutRoot, Rows rows, MakeItem make, BindItem bind,
                                     std::function<void()> onDrag);
    // Reloads the table (from its first row, or keeping the reading position) and shows `empty`
    // exactly when no rows are held.
    static void redraw(eng::TableView* table, eng::Node* layoutRoot, bool fromFirstRow, bool noRows);
};
