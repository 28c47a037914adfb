/*
 * Lists the normal activities as tabs and shows the chosen one's picture. Loading builds the tabs,
 * then selects the first; a tapped tab comes back through its callback to updateShowBtn(). That
 * method keeps the tabs, the picture, the seen mark and the lobby button's red dot in step.
 * Positions count from 1 throughout.
 */
#include "lobby/views/panel/activity/ActivityPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/JumpController.h"
#include "lobby/model/ActivityData.h"
#include "lobby/views/panel/activity/ActivityBtnItem.h"
#include "lobby/views/panel/activity/ActivityPicture.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ActivityPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ActivityPanel::ActivityPanel() : BasePanel("ActivityPanel", options()) {}

void ActivityPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<ActivityPanel>(); });
}

void ActivityPanel::onLoad() {
    if (eng::Node* close = layout() ? layout()->getChildByName("close") : nullptr)
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    updateActivityList();
}

void ActivityPanel::updateActivityList() {
    initBtnList();
    updateShowBtn(1);
}

void ActivityPanel::initBtnList() {
    eng::Node* root = layout();
    if (!root) return;
    const auto activities = ActivityController::getInstance().getNormalActivityList();
    // The list view owns the tabs and items_ only points at them, so the pointers are dropped
    // before removeAllItems() takes the tabs away.
    items_.clear();
    _selData.reset();
    if (auto* list = dynamic_cast<eng::ListView*>(root->getChildByPath("activity/btnList"))) {
        list->removeAllItems();
        list->setItemsMargin(ITEM_MARGIN);
        int position = 1;
        for (const auto& activity : activities) {
            // Three activities get positions 1, 2 and 3. The callback holds a checked reference to
            // the panel, so a tap after the panel has gone does nothing.
            auto item = std::make_unique<ActivityBtnItem>(activity, position++, [ref = getRef()](int n) {
                if (auto* self = dynamic_cast<ActivityPanel*>(ref.get())) self->updateShowBtn(n);
            });
            // The pointer is taken from the list's returned reference, because the unique_ptr has
            // been moved from by then.
            items_.push_back(&static_cast<ActivityBtnItem&>(list->pushBackCustomItem(std::move(item))));
        }
        list->jumpToTop();
    }
    if (eng::Node* empty = root->getChildByName("noItem")) empty->setVisible(activities.empty());
    if (eng::Node* group = root->getChildByName("activity")) group->setVisible(!activities.empty());
}

void ActivityPanel::updateShowBtn(int position) {
    for (size_t i = 0; i < items_.size(); ++i) {
        // Index 0 matches position 1. With no tabs nothing matches, _selData stays null and the
        // container is just emptied.
        const bool chosen = static_cast<int>(i) + 1 == position;
        items_[i]->setSelected(chosen);
        if (chosen) _selData = items_[i]->getData();
    }
    eng::Node* container = layout() ? layout()->getChildByPath("activity/container") : nullptr;
    if (container) container->removeAllChildren();
    if (_selData) {
        if (container) {
            // The jump target is captured by value, so this picture keeps its own target when
            // another tab is chosen; an activity without one passes an empty text.
            ActivityPicture::place(*container, *_selData, [jump = _selData->getJumpInfo()] {
                JumpController::jumpToModel(jump.value_or(""));
            });
        }
        ActivityController::markSeen(*_selData);
    }
    // Runs after markSeen(), so the check can take the activity just shown into account; it also
    // runs when there are no activities.
    ActivityController::getInstance().checkActBtnRedStatus();
}
