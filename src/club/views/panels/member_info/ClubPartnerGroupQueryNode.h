#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "club/views/panels/member_info/ClubRankPaging.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// A partner group's statistics over a span of days picked on the calendar: the members of the
// group (type 0) or its sub-partners (type 1), twenty rows at a time under the server's
// paging token, with the server's totals. A changed date takes effect at the next search or
// drag. Touching a row opens the player's details. It holds the club's record; the club's mode
// is read from the live club. Main thread only.
class ClubPartnerGroupQueryNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group_query";
    // The date picker opens this far right of and below the pressed button's lower-left corner.
    static constexpr float CALENDAR_OFFSET_X = 120;
    static constexpr float CALENDAR_OFFSET_Y = -290;
    using PickCallback = std::function<void(const Json& result)>;

    ClubPartnerGroupQueryNode(const Json& club, int type);

    // "%Y-%m-%d" of a time in seconds, on the local calendar.
    static std::string dateText(int64_t seconds);
    // "name\nID: code" with the nickname clipped to `clip` characters.
    static std::string nameAndCode(const Json& member, int clip);

    void initCondition();
    void setHeadlineWithCondition();
    void changeStartTime(int64_t seconds);
    void changeEndTime(int64_t seconds);
    void changeInput(const std::string& text);
    void requestGetPartnerRanks();
    // A successful reply to a query; `unchanged` tells whether its condition was the one before.
    void onPartnerRanks(const Json& reply, bool unchanged);
    void showCalendar(int64_t seconds, eng::Node& button, PickCallback callback);
    virtual void setStatistic(const Json& reply);
    // What the date buttons do once the picker closed with `result`.
    void pickStart(const Json& result);
    void pickEnd(const Json& result);
    // What the search button does with the box's text.
    void search();
    void showDetails(const Json& record);

    int type() const { return type_; }
    const Json& condition() const { return condition_; }
    const Json& partnerRanks() const { return paging_.rows(); }
    eng::TableView* table() const;

protected:
    ClubPartnerGroupQueryNode(const Json& club, int type, const std::string& layoutPath, std::string clsName);
    void onLoad() override;
    // The page's own parts of loading: headings by type and mode.
    virtual void loadHeadings();
    virtual std::unique_ptr<eng::Node> makeItem(float width) const;
    virtual void bindItem(eng::Node& item, const Json& record) const;
    bool isMonthCardMode() const;
    void setStatisticText(const std::string& text);

    Json club_;

private:
    void connectButtons();
    void buildTable();
    void redraw(bool fromFirstRow);

    int type_;
    Json condition_;
    ClubRankPaging paging_{ClubRankPaging::Rule::PARTNER};
    eng::NodeRef table_;
};
