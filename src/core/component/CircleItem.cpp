/*
 * Wraps one created node, sizes itself to that node at construction and passes later entries to
 * the update callback.
 */
#include "core/component/CircleItem.h"

#include <stdexcept>

#include "core/Global.h"

CircleItem::CircleItem(const CreateFunc& create, UpdateFunc update, const Json& entry, int index)
    : update_(std::move(update)), entry_(entry), index_(index) {
    if (!create || !update_) throw std::logic_error("createFunc and updateFunc can't nil");
    std::unique_ptr<eng::Node> item = create(entry, index);
    // A creator that returns nothing gets an empty node, so item_ can be used without a null
    // check.
    if (!item) item = std::make_unique<eng::Node>();
    item_ = &addChild(std::move(item));
    fitToItem();
}

void CircleItem::fitToItem() {
    const eng::Size box = item_->getCascadeBoundingBox().size;
    setContentSize(box);
    item_->setPosition(box.width / 2, box.height / 2);
}

void CircleItem::rebind(const Json& entry, int index) {
    // Stored first, so the callback receives the item's own copy.
    entry_ = entry;
    index_ = index;
    tryCall(update_, *item_, entry_, index_);
}

void CircleItem::select() {
    item_->setOpacity(kSelectedOpacity);
}

void CircleItem::normal() {
    item_->setOpacity(kNormalOpacity);
}
