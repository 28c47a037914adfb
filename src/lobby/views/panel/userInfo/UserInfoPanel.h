#pragma once

#include <map>

#include "core/view/BasePanel.h"

// The profile: four tabs (own data, heads, head frames, table cloths). A tab's view is built
// on its first selection and kept, hidden while another tab shows, for the panel's life.
class UserInfoPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.UserInfoPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_userInfo_panel";
    static constexpr int TAB_COUNT = 4;

    explicit UserInfoPanel(int startTab = 1);
    static void registerClass();

    void selTab(int tab);
    int selectedTab() const { return selected_; }
    // The view of a tab once built, else nullptr.
    eng::Node* tabView(int tab) const;

protected:
    void onLoad() override;

private:
    void initTabs();
    void updateTabs();
    void updateUI();
    void showLayer(int tab);

    int startTab_;
    int selected_ = 0;
    std::map<int, eng::NodeRef> views_;
};
