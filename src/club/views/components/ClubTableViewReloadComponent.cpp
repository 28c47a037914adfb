#include "club/views/components/ClubTableViewReloadComponent.h"

#include "core/gui/NodeExtras.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/TableView.h"

namespace {

// Offsets follow the content-offset convention: the content's lower-left corner relative to
// the view's; the minimum (view size - content size) shows the first row of a vertical table.
eng::Vec2 verticalPlace(eng::Vec2 oldMin, eng::Vec2 newMin, bool rowsInFront) {
    if (rowsInFront || newMin.y >= 0 || oldMin.y >= 0) return newMin;
    // Grown: keep the rows that stood at the bottom of the view where they were.
    if (newMin.y <= oldMin.y) return {0, newMin.y - oldMin.y};
    return newMin;
}

}  // namespace

void ClubTableViewReloadComponent::run(eng::TableView& view) {
    ClubTableViewReloadComponent(view).start();
}

void ClubTableViewReloadComponent::start() {
    NodeExtras::of(view_).superReload = [ref = view_.getRef()](bool rowsInFront) {
        if (auto* view = static_cast<eng::TableView*>(ref.get())) superReload(*view, rowsInFront);
    };
}

void ClubTableViewReloadComponent::superReload(eng::TableView& view, bool rowsInFront) {
    const eng::Vec2 offset = view.getContentOffset();
    const eng::Vec2 oldMin = view.minContainerOffset();
    const bool vertical = view.getDirection() != eng::ScrollView::Direction::HORIZONTAL;
    // A long list that grew or kept its length is filled at the reader's place at once, not at
    // its start first: a reload then asks for the rows in view only once.
    view.reloadData([&](const eng::TableView& v) {
        if (vertical && v.getInnerContainerSize().height >= v.getContentSize().height)
            return verticalPlace(oldMin, v.minContainerOffset(), rowsInFront);
        return v.startOffset();
    });
    const eng::Vec2 newMin = view.minContainerOffset();
    const eng::Size viewSize = view.getContentSize();
    const eng::Size content = view.getInnerContainerSize();
    if (view.getDirection() == eng::ScrollView::Direction::HORIZONTAL) {
        // Overflowing content that grew keeps its place; otherwise back to the start.
        if (newMin.x < 0 && newMin.x < oldMin.x) {
            view.setContentOffset(offset);
        } else {
            view.setContentOffset({0, 0}, true);
        }
    } else if (content.height < viewSize.height) {
        view.setContentOffset(newMin, true);
    } else {
        view.setContentOffset(verticalPlace(oldMin, newMin, rowsInFront));
    }
    view.updateCells();
}
