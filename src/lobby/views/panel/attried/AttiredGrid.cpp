/*
 * Holds the shown cosmetic's id and the cells that mark it. A tap and a call from the owner both
 * go through showSelect, which stores the id, marks the cells and then runs the callback. fill
 * leaves the shown id alone and runs no callback, so showSelect has to follow it for the new cells
 * to be marked.
 */
#include "lobby/views/panel/attried/AttiredGrid.h"

#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/attried/AttiredItem.h"

AttiredGrid::AttiredGrid(std::function<void()> onShown) : onShown_(std::move(onShown)) {}

void AttiredGrid::fill(eng::ListView& list, int rows, eng::Size cell, const std::vector<AttiredData*>& entries) {
    list.removeAllItems();
    // The list owns the cells, so the pointers to them are dropped along with them.
    listItem_.clear();
    list.setLayoutType(eng::Layout::Type::GRID);
    list.setRowCount(rows);
    int position = 0;
    for (const AttiredData* data : entries) {
        auto item = std::make_unique<AttiredItem>(*data, position++,
                                                  [this](AttiredItem& tapped) { showSelect(tapped.getAttiredId()); });
        ListItemExtend::extend(*item, ListItemExtend::GRID);
        item->setContentSize(cell);
        listItem_.push_back(&static_cast<AttiredItem&>(list.pushBackCustomItem(std::move(item))));
    }
}

void AttiredGrid::showSelect(std::optional<int64_t> attiredId) {
    showData_ = attiredId;
    // Without an id every cell is unmarked.
    for (AttiredItem* item : listItem_) item->setSelect(attiredId && item->getAttiredId() == *attiredId);
    if (onShown_) onShown_();
}

AttiredData* AttiredGrid::getShowData() const {
    return showData_ ? AttiredController::getInstance().getAttiredData(*showData_) : nullptr;
}

const AttiredData* AttiredGrid::refreshArea(eng::Node* area) const {
    if (!area) return nullptr;
    const AttiredData* data = getShowData();
    // Hides the whole area when nothing is shown, so old text does not stay in view.
    area->setVisible(data != nullptr);
    if (data) AttiredActions::refresh(area, data);
    return data;
}
