#pragma once

#include <map>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

namespace eng {
class ListView;
}
class ClubRecordQueryNode;

// The club's record screen: a column of tabs, "全部战绩" for the whole club and one per floor,
// and the chosen tab's record query on the right. A tab's query is made the first time the
// tab is chosen and kept, with its filters and rows, until the screen closes. Closing makes the
// club lobby show the held desks of its floor again. Opened with {club, playWay, gameFlags,
// userCode}. One at a time; main thread only.
class ClubRecordPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubRecordPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_record";
    static constexpr int ALL_RECORDS = -1;
    static constexpr float TAB_MARGIN = 4;
    static constexpr float TAB_LEFT = 3;
    static constexpr float TOP_BAR_DROP = 40;

    explicit ClubRecordPanel(const Json& params);
    static void registerClass();

    // The tab of that value (-1 or a floor's id): its query shown, made on first use.
    void changeTab(const Json& value);
    const Json& tabs() const { return tabs_; }
    const Json& currentTab() const { return current_; }
    ClubRecordQueryNode* queryOf(const Json& value) const;
    eng::ListView* tabList() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    Json clubId() const;
    void placeFrame(eng::Node& root);
    void connectButtons();
    void buildTabs(const Json& selected);
    Json startTab() const;

    Json club_;
    Json playWay_;
    Json gameFlags_;
    Json userCode_;
    Json tabs_ = Json::array();
    Json current_;
    std::map<std::string, eng::NodeRef> queries_;
};
