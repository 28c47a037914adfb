#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "club/views/panels/member_info/ClubRankPaging.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The members' ranking over a day or a span of days, sorted by one of four keys either way and
// narrowed by a search on user code or nickname, twenty rows at a time under the server's
// paging token. The members screen's refresh button asks for the first page again. It holds
// the club's record; the partner privilege is read from the live club. Main thread only.
class ClubMemberInfoRankNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_rank";
    // Range choices: client-side only, never sent.
    static constexpr int TODAY = 1;
    static constexpr int YESTERDAY = 2;
    static constexpr int TDBYESTERDAY = 3;
    static constexpr int DAYS_3 = 4;
    static constexpr int DAYS_7 = 5;
    // Range buttons and sort buttons in the order of their choices.
    static constexpr const char* RANGE_BUTTONS[] = {"btnToday", "btnYesterday", "btnTDBYesterday", "btn3Days",
                                                    "btn7Days"};
    static constexpr float SORT_BUTTON_GAP = 50;

    explicit ClubMemberInfoRankNode(const Json& club);

    // Start and end (seconds) of a range choice at the server time `now`, on the local calendar.
    static std::pair<int64_t, int64_t> timeRange(int choice, int64_t now);

    void getMemberRanks();
    // A successful reply to a query; `unchanged` tells whether its condition was the one before.
    void onMemberRanks(const Json& reply, bool unchanged);
    void initCondition();
    void changeSortField(const std::string& key);
    void changeInput(const std::string& text);
    void setHeadlineWithCondition();
    void chooseRange(int choice);
    // What the search button does with the box's text.
    void search();

    const Json& condition() const { return condition_; }
    const Json& records() const { return paging_.rows(); }
    eng::TableView* table() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    bool hasPartnerPrivilege() const;
    void connectButtons();
    void buildTable();
    void hideGroupColumn();
    void redraw(bool fromFirstRow);

    Json club_;
    Json condition_;
    ClubRankPaging paging_{ClubRankPaging::Rule::RANKING};
    eng::NodeRef table_;
};
