/*
 * Holds what the month-card tiles share: size, selection frame and label setter, and fills a list
 * with them. The frame's visibility is the only record of the selection, so select, unselect and
 * isSelected all go through that node, and the tap handler set in fill keeps at most one tile
 * selected.
 */
#include "club/views/panels/month_card/ClubMonthCardTile.h"

#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"

namespace {

// The lists' inner margins: left, top, right.
constexpr float kMarginLeft = 10;
constexpr float kMarginTop = 5;
constexpr float kMarginRight = 10;

}  // namespace

ClubMonthCardTile::ClubMonthCardTile(std::string clsName, const std::string& layoutPath, float width, float height)
    : BaseNode(std::move(clsName), layoutPath) {
    setAnchorPoint({0, 0});
    setContentSize({width, height});
    // Hides the frame whatever the layout file says, so a new tile starts unselected.
    unselect();
}

void ClubMonthCardTile::select() {
    if (eng::Node* frame = clubGetChildByRoute(layout(), "node.frame")) frame->setVisible(true);
}

void ClubMonthCardTile::unselect() {
    if (eng::Node* frame = clubGetChildByRoute(layout(), "node.frame")) frame->setVisible(false);
}

bool ClubMonthCardTile::isSelected() const {
    // A layout without `node.frame` has nowhere to keep the state, so select has no effect there.
    return clubIsVisible(clubGetChildByRoute(layout(), "node.frame"));
}

void ClubMonthCardTile::setText(const char* route, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), route))) label->setString(text);
}

void ClubMonthCardTile::fill(eng::ListView& list, std::vector<std::unique_ptr<ClubMonthCardTile>> tiles, float gap,
                             std::function<void(ClubMonthCardTile&)> onSelect) {
    list.setPadding(kMarginLeft, kMarginTop, kMarginRight, 0);
    list.setItemsMargin(gap);
    for (auto& made : tiles) {
        // The list takes ownership here, leaving `made` empty; from now on the tile is reached by
        // the reference returned.
        auto& tile = static_cast<ClubMonthCardTile&>(list.pushBackCustomItem(std::move(made)));
        // The handler holds node references instead of pointers, and does nothing if the list or
        // the tile is gone when it runs.
        ClubAddClickNoSwallowComponent::run(tile, &list, [listRef = list.getRef(), tileRef = tile.getRef(), onSelect] {
            auto* view = static_cast<eng::ListView*>(listRef.get());
            auto* tapped = static_cast<ClubMonthCardTile*>(tileRef.get());
            if (!view || !tapped) return;
            for (eng::Node* item : view->getItems()) {
                // Items of other types in the list are passed over.
                if (auto* other = dynamic_cast<ClubMonthCardTile*>(item)) other->unselect();
            }
            // Comes after the loop, which clears the tapped tile as well, and before the report,
            // so `onSelect` already sees the new selection.
            tapped->select();
            if (onSelect) onSelect(*tapped);
        });
    }
}
