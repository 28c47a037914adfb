#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

namespace eng {
class ListView;
}

// The club's members screen: tabs on the left by the viewer's role (members for everybody;
// ranking and join requests for the managers, partners too in a month-card club whose card
// grants it), the chosen tab's page on the right, built anew at every visit, and the back,
// help and refresh buttons at the top right, the refresh one only while the ranking shows.
// The join-request tab carries the red dot of pending requests. Closing makes the club
// lobby redraw its desks. Opened with {club}. One at a time; main thread only.
class ClubMemberInfoPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubMemberInfoPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info";
    static constexpr int MEMBERS = 1;
    static constexpr int RANK = 2;
    static constexpr int JOIN_ASK = 3;
    static constexpr int PARTNER = 4;
    static constexpr float TAB_MARGIN = 4;
    static constexpr float TAB_LEFT = 3;
    // The title and the top-right buttons stand this far below the screen's top edge.
    static constexpr float TOP_BAR_DROP = 40;

    explicit ClubMemberInfoPanel(const Json& params);
    static void registerClass();
    // The tab records {title, value} the viewer of that club sees, titles expanded.
    static Json tabsFor(const Json& clubId);
    // Lays the club screens' shared frame over the whole display: background, title and the
    // top-right buttons at the top, tab column and content area adapted to the screen.
    static void placeFrame(eng::Node& root);

    void selectTab(int value);
    int currentTab() const { return current_; }
    eng::Node* page() const { return page_.get(); }
    eng::ListView* tabList() const;
    bool isJoinHintShown() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    Json clubId() const;
    void connectButtons();
    void buildTabs();
    void showJoinHint(bool shown);
    std::unique_ptr<eng::Node> makePage(int value) const;

    Json club_;
    Json tabs_ = Json::array();
    int current_ = 0;
    eng::NodeRef page_;
};
