/*
 * Gives the ranking pages their fitted layout, their table and its redraw. A page calls fitPage
 * first, since makeTable takes the row width from the container as it then stands, and calls
 * redraw after its rows change. The rows stay with the caller and are read through a callback.
 */
#include "club/views/panels/member_info/ClubRankTable.h"

#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/member_info/ClubRankRow.h"
#include "engine/ui/TableView.h"

namespace {

constexpr const char* kItem = "item";

}  // namespace

bool ClubRankTable::fitPage(eng::Node& page, eng::Node* layoutRoot) {
    eng::Node* node = clubGetChildByRoute(layoutRoot, "node");
    if (!node) return false;
    ClubLayout::fitChildren(*node, page.getContentSize());
    if (eng::Node* header = node->getChildByName("header")) {
        // The heading's widgets align to the heading itself, so they come after the fit that may
        // resize it.
        for (const auto& child : header->getChildren()) ClubLayout::applyCCCWidget(*child, header);
    }
    return true;
}

// Gives null without a container, which redraw accepts. The callbacks are copied into the table
// and called unchecked, so none may be empty, and whatever they capture must live as long as the
// table.
eng::TableView* ClubRankTable::makeTable(eng::Node* layoutRoot, Rows rows, MakeItem make, BindItem bind,
                                         std::function<void()> onDrag) {
    eng::Node* container = clubGetChildByRoute(layoutRoot, "node.container");
    if (!container) return nullptr;
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, container->getContentSize().width, ClubRankRow::ROW_HEIGHT, [rows] { return rows().size(); },
        [make](eng::TableView& t) {
            auto cell = std::make_unique<eng::TableViewCell>();
            const float width = t.getContentSize().width;
            cell->setContentSize({width, ClubRankRow::ROW_HEIGHT});
            // The name is how the bind step below finds the item again when a cell is reused.
            cell->addChild(make(t, width), 0, kItem);
            return cell;
        },
        [rows, bind](eng::TableViewCell& cell, std::size_t row) {
            eng::Node* item = cell.getChildByName(kItem);
            const Json& held = rows();
            // The rows may have shrunk since the table last counted them; a cell past the end is
            // left as it was.
            if (item && row < held.size()) bind(*item, held[row]);
        });
    ClubScrollViewDragLoadComponent::run(view, [onDrag](auto) { onDrag(); });
    return &view;
}

void ClubRankTable::redraw(eng::TableView* table, eng::Node* layoutRoot, bool fromFirstRow, bool noRows) {
    if (table) ClubTableViewReloadComponent::superReload(*table, fromFirstRow);
    if (eng::Node* empty = clubGetChildByRoute(layoutRoot, "node.container.empty")) empty->setVisible(noRows);
}
