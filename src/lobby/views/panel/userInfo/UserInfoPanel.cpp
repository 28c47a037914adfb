/*
 * Switches between the profile's tabs and builds their views on demand. selTab drives it: it
 * stores the tab, updateTabs redraws the tab strip, and updateUI creates the view if needed and
 * has showLayer hide the others. The tab must be stored first, as both later steps read selected_.
 * The container node owns the views; views_ holds references that can turn null.
 */
#include "lobby/views/panel/userInfo/UserInfoPanel.h"

#include "common/config/AttiredEnums.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "lobby/views/panel/attried/AttiredDesk.h"
#include "lobby/views/panel/attried/AttiredHeadAndFrame.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"
#include "lobby/views/panel/userInfo/UserInfoNode.h"
#include "record/Record.h"

// A start tab outside 1 to 4, such as 0 or 5, becomes 1.
UserInfoPanel::UserInfoPanel(int startTab)
    : BasePanel("UserInfoPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      startTab_(startTab >= 1 && startTab <= TAB_COUNT ? startTab : 1) {}

void UserInfoPanel::registerClass() {
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& args) { return std::make_unique<UserInfoPanel>(Record::asInt(args, 1)); });
}

void UserInfoPanel::onLoad() {
    if (eng::Node* close = layout() ? layout()->getChildByName("close") : nullptr)
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    initTabs();
    selTab(startTab_);
}

void UserInfoPanel::initTabs() {
    for (int tab = 1; tab <= TAB_COUNT; ++tab) {
        if (eng::Node* button = layout()->getChildByName("tab_" + std::to_string(tab)))
            NodeEx::addNodeClick(*button, [this, tab] { selTab(tab); });
    }
}

void UserInfoPanel::selTab(int tab) {
    if (tab < 1 || tab > TAB_COUNT || !layout()) return;
    selected_ = tab;
    updateTabs();
    updateUI();
}

void UserInfoPanel::updateTabs() {
    // Each tab has two nodes that take turns: with tab 2 selected, the clickable "tab_2" is hidden
    // and "sel_2" shows, while the other tabs are the reverse.
    for (int tab = 1; tab <= TAB_COUNT; ++tab) {
        UserInfoDialogs::setShown(layout(), "tab_" + std::to_string(tab), tab != selected_);
        UserInfoDialogs::setShown(layout(), "sel_" + std::to_string(tab), tab == selected_);
    }
}

// Null both for a tab not opened yet and for one whose node has since been destroyed; in either
// case updateUI builds the view and replaces the map entry.
eng::Node* UserInfoPanel::tabView(int tab) const {
    auto it = views_.find(tab);
    return it == views_.end() ? nullptr : it->second.get();
}

void UserInfoPanel::updateUI() {
    eng::Node* container = layout()->getChildByName("container");
    if (!container) return;
    if (!tabView(selected_)) {
        std::unique_ptr<eng::Node> view;
        switch (selected_) {
            case 1:
                view = std::make_unique<UserInfoNode>();
                break;
            case 2:
                view = std::make_unique<AttiredHeadAndFrame>(CMNEnums::AttiredType::AVATAR);
                break;
            case 3:
                view = std::make_unique<AttiredHeadAndFrame>(CMNEnums::AttiredType::AVATARFRAME);
                break;
            // Tab 4 lands here, since selTab lets nothing above TAB_COUNT through; raising
            // TAB_COUNT would send the new tab here too unless it gets its own case.
            default:
                view = std::make_unique<AttiredDesk>(CMNEnums::AttiredType::TABLE);
                break;
        }
        views_[selected_] = container->addChild(std::move(view)).getRef();
    }
    showLayer(selected_);
}

void UserInfoPanel::showLayer(int tab) {
    for (const auto& [index, ref] : views_) {
        if (eng::Node* view = ref.get()) view->setVisible(index == tab);
    }
}
