/*
 * Shows one activity as a tab with two looks and reports taps by position. onLoad() fills the name
 * into both looks and sets the dot; afterwards the owner switches looks through setSelected(),
 * usually in answer to the callback.
 */
#include "lobby/views/panel/activity/ActivityBtnItem.h"

#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/model/ActivityData.h"

ActivityBtnItem::ActivityBtnItem(std::shared_ptr<ActivityData> data, int position, ClickCallback callback)
    : BaseNode("ActivityBtnItem", LAYOUT_PATH),
      data_(std::move(data)),
      position_(position),
      callback_(std::move(callback)) {
    setContentSize({WIDTH, HEIGHT});
    // The layout is moved to the middle of the item's box, (130, 43).
    if (eng::Node* root = layout()) root->setPosition({WIDTH / 2, HEIGHT / 2});
}

void ActivityBtnItem::onLoad() {
    eng::Node* root = layout();
    if (!root || !data_) return;
    for (const char* path : {"btn/txt", "select/txt"}) {
        if (auto* label = dynamic_cast<eng::Label*>(root->getChildByPath(path))) label->setString(data_->getName());
    }
    if (eng::Node* red = root->getChildByName("red")) red->setVisible(!ActivityController::isSeen(*data_));
    if (eng::Node* select = root->getChildByName("select")) {
        // The tap sits on the unselected look, which setSelected(true) hides.
        NodeEx::addNodeClick(*select, [this] {
            if (callback_) tryCall(callback_, position_);
            if (eng::Node* red = layout() ? layout()->getChildByName("red") : nullptr) red->setVisible(false);
        });
    }
    // Deselecting does not touch the dot, so the state set above survives this call.
    setSelected(false);
}

void ActivityBtnItem::setSelected(bool selected) {
    eng::Node* root = layout();
    if (!root) return;
    // The names run against the looks: "btn" is the selected one, "select" the unselected one.
    if (eng::Node* btn = root->getChildByName("btn")) btn->setVisible(selected);
    if (eng::Node* select = root->getChildByName("select")) select->setVisible(!selected);
    if (eng::Node* red = root->getChildByName("red"); red && selected) red->setVisible(false);
}
