/*
 * Keeps the ordered item pointers in step with the children the cell owns.
 */
#include "core/component/AsynListCell.h"

void AsynListCell::addItem(std::unique_ptr<eng::Node> item) {
    items_.push_back(&addChild(std::move(item)));
}

std::vector<std::unique_ptr<eng::Node>> AsynListCell::takeItems() {
    std::vector<std::unique_ptr<eng::Node>> taken;
    taken.reserve(items_.size());
    for (eng::Node* item : items_) {
        // An item that detachChild does not return is skipped, so the result holds no null
        // entries.
        if (auto owned = detachChild(*item)) taken.push_back(std::move(owned));
    }
    items_.clear();
    return taken;
}

void AsynListCell::clear() {
    items_.clear();
    removeAllChildren();
}
