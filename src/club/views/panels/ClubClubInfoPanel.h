#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

namespace eng {
class ListView;
}

// The club's info screen: tabs on the left (the settings and the activity log for everybody,
// closing desks for the managers between them), the chosen tab's page on the right, built
// anew at every visit, and the back and help buttons at the top right. Closing makes the club
// lobby redraw its desks. Opened with {club}. One at a time; main thread only.
class ClubClubInfoPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubClubInfoPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_info";
    static constexpr int SETTING = 1;
    static constexpr int DISMISS_DESK = 2;
    static constexpr int TRENDS = 3;
    static constexpr float TAB_MARGIN = 4;
    static constexpr float TAB_LEFT = 3;

    explicit ClubClubInfoPanel(const Json& params);
    static void registerClass();
    // The tab records {title, value} the viewer of that club sees, titles expanded.
    static Json tabsFor(const Json& clubId);

    void selectTab(int value);
    int currentTab() const { return current_; }
    eng::Node* page() const { return page_.get(); }
    eng::ListView* tabList() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    Json clubId() const;
    void connectButtons();
    void buildTabs();
    std::unique_ptr<eng::Node> makePage(int value) const;

    Json club_;
    int current_ = 0;
    eng::NodeRef page_;
};
