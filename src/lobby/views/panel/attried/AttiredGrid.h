#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Size.h"

class AttiredData;
class AttiredItem;

namespace eng {
class ListView;
class Node;
}  // namespace eng

// The grid of cosmetics that the profile's attire tabs share: one cell per cosmetic, the shown
// one marked, and the detail area's visibility and action button following the shown one. The
// cells live in the tab's list view; the tab owns the grid and outlives them. Main thread only.
class AttiredGrid {
public:
    // `onShown` runs after each change of the shown cosmetic, to fill the detail area.
    explicit AttiredGrid(std::function<void()> onShown);

    // Replaces the cells of `list` by one per entry, `rows` to a row of the grid, each `cell`
    // in size; a tap on a cell shows its cosmetic.
    void fill(eng::ListView& list, int rows, eng::Size cell, const std::vector<AttiredData*>& entries);
    // Shows that cosmetic (none: nothing is shown) and marks its cell.
    void showSelect(std::optional<int64_t> attiredId);
    std::optional<int64_t> getShowId() const { return showData_; }
    void setShowId(std::optional<int64_t> attiredId) { showData_ = attiredId; }
    AttiredData* getShowData() const;
    const std::vector<AttiredItem*>& getListItem() const { return listItem_; }
    // Shows the detail area `area` while a cosmetic is shown, with its action button; gives
    // that cosmetic to fill the rest in, or nullptr (area missing or nothing shown).
    const AttiredData* refreshArea(eng::Node* area) const;

private:
    std::function<void()> onShown_;
    std::optional<int64_t> showData_;
    std::vector<AttiredItem*> listItem_;
};
