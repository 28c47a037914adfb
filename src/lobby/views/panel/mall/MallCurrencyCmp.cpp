/*
 * Shows one currency's icon and its owned amount, and keeps the amount current by listening for
 * that item's change event. onLoad subscribes and refreshes, with the one-time layout work behind
 * built_, and onDestroy drops the listeners.
 */
#include "lobby/views/panel/mall/MallCurrencyCmp.h"

#include <string>

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

// Without the plus button the count takes part of its room.
constexpr float kCountShift = 15;

}  // namespace

MallCurrencyCmp::MallCurrencyCmp(int itemId, bool showAdd)
    : BaseNode("MallCurrencyCmp", LAYOUT_PATH), itemId_(itemId), showAdd_(showAdd) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void MallCurrencyCmp::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // The item id is part of the event name, so a change to another item does not wake this cell.
    EventUtils::registeEventListener(this, std::string(ItemController::ITEM_CHANGE) + std::to_string(itemId_),
                                     [this](Json&) { updateCount(); });
    updateCount();
    // The cell is built once, however often it enters the scene.
    if (built_) return;
    // The guard also protects the count's position: the shift is relative, so a second pass would
    // move it by 30 instead of 15.
    built_ = true;
    BagViewUtils::show(root, "icon", false);
    auto icon = DisplayUtils::getItemIcon(itemId_, eng::Size{ICON, ICON});
    icon->setAnchorPoint({0, 0});
    root->addChild(std::move(icon), 1, "itemIcon");
    // The plus button needs both the caller's flag and the VB_ID item, as its tap opens the VB
    // panel; for other items the flag has no effect.
    const bool plus = showAdd_ && itemId_ == ItemController::VB_ID;
    BagViewUtils::show(root, "btn", plus);
    BagViewUtils::onClick(root, "btn", [] { MallController::getInstance().openVBPanel(); });
    eng::Node* count = root->getChildByName("count");
    if (!plus && count) count->setPosition(count->getPosition().x + kCountShift, count->getPosition().y);
}

// The listener captures this, so it must be gone before the cell is.
void MallCurrencyCmp::onDestroy() {
    EventUtils::removeAllListeners(this);
}

void MallCurrencyCmp::updateCount() {
    BagViewUtils::setText(
        layout(), "count",
        StringUtil::formatNum(static_cast<double>(ItemController::getInstance().getItemCount(itemId_))));
}
