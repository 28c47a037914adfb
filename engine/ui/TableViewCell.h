#pragma once
// A row (or column) of a table view. The table view places it by its lower-left
// corner and hands it back through the reuse queue once it scrolls away.
#include <cstddef>
#include <limits>

#include "engine/core/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr std::size_t kInvalidIndex = std::numeric_limits<std::size_t>::max();

    TableViewCell() { setAnchorPoint({0, 0}); }

    std::size_t getIdx() const { return idx_; }
    void setIdx(std::size_t idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidIndex; }

private:
    std::size_t idx_ = kInvalidIndex;
};

}  // namespace eng
