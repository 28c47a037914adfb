// The date picker: the 42-day grid of a month, the window of days that can be chosen, the
// arrows, the taps and the one report of every close.
#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/calendar/SelectCalendarItem.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"

namespace {

Json date(int y, int m, int d) {
    return {{"year", y}, {"month", m}, {"day", d}};
}

TEST(CalendarGrid, SixWeeksSundayFirstAcrossMonthAndYearEnds) {
    struct Case {
        int year, month;
        int lead;  // lead-in days of the month before
        Json first, last;
    };
    const Case cases[] = {
        {2026, 3, 0, date(2026, 3, 1), date(2026, 4, 11)},     // starts on a Sunday: no lead-in
        {2024, 2, 4, date(2024, 1, 28), date(2024, 3, 9)},     // leap February, 29 days
        {2025, 1, 3, date(2024, 12, 29), date(2025, 2, 8)},    // lead-in from the year before
        {2025, 12, 1, date(2025, 11, 30), date(2026, 1, 10)},  // tail into the year after
    };
    for (const Case& c : cases) {
        const Json grid = SelectCalendarPanel::monthGrid(c.year, c.month);
        ASSERT_EQ(grid.size(), 42u) << c.year << "-" << c.month;
        EXPECT_EQ(grid.front(), c.first) << c.year << "-" << c.month;
        EXPECT_EQ(grid.back(), c.last) << c.year << "-" << c.month;
        EXPECT_EQ(grid[c.lead], date(c.year, c.month, 1)) << c.year << "-" << c.month;
        int inMonth = 0;
        for (size_t i = 1; i < grid.size(); ++i) {
            if (grid[i]["month"] == c.month) ++inMonth;
            // Consecutive days: either the next number or a new month's first.
            EXPECT_TRUE(grid[i]["day"] == grid[i - 1]["day"].get<int>() + 1 || grid[i]["day"] == 1);
        }
        EXPECT_EQ(inMonth + (grid[0]["month"] == c.month ? 1 : 0), TimeUtils::getMonthDay(c.year, c.month));
    }
}

class Calendar : public LobbyTestBed {
protected:
    void SetUp() override {
        enterLobby();
        putAwayLoginDialogs();
        // Noon of the 31st of March 2025, a Monday; March 2025 starts on a Saturday.
        TimeUtils::setServerTime(TimeUtils::getDayStartUnixTime(2025, 3, 31) + 12 * 3600);
    }

    // A picker left open reports as the scene goes: before the results it writes to go first.
    void TearDown() override {
        LobbyPanels::close("SelectCalendarPanel");
        advance(0.5);
    }

    SelectCalendarPanel* open(Json params) {
        results.clear();
        SelectCalendarPanel* panel = SelectCalendarPanel::open(
            params, [this](const Json& result) { results.push_back(result); }, false);
        advance(0.5);
        return panel;
    }
    static AsynListView* grid() { return dynamic_cast<AsynListView*>(panelNode("SelectCalendarPanel", "list/grid")); }
    // The cell of grid position `index` (from 1).
    static SelectCalendarItem* cell(int index) {
        AsynListView* view = grid();
        return view ? dynamic_cast<SelectCalendarItem*>(view->getItemByDataIndex(index)) : nullptr;
    }
    static bool shown(const char* name) {
        eng::Node* node = panelNode("SelectCalendarPanel", name);
        return node && node->isVisible();
    }

    std::vector<Json> results;
};

TEST_F(Calendar, TodaysPageOffersTheLastThirtyDaysOnly) {
    SelectCalendarPanel* panel = open(Json::object());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panelNode("SelectCalendarPanel", "txt_date")), "2025年3月");
    EXPECT_EQ(textOf(panelNode("SelectCalendarPanel", "tips")), "只可查询30日数据");
    // Grid: 23 to 28 February, then March from position 7.
    ASSERT_NE(cell(6), nullptr);
    EXPECT_EQ(cell(6)->getData(), date(2025, 2, 28));
    EXPECT_TRUE(cell(6)->isForbidden()) << "31 days back";
    for (int i = 7; i <= 37; ++i) EXPECT_FALSE(cell(i)->isForbidden()) << "March " << i - 6;
    EXPECT_TRUE(cell(38)->isForbidden()) << "the 1st of April lies ahead";
    EXPECT_TRUE(cell(37)->isSelected()) << "today";
    EXPECT_FALSE(shown("btnLeft")) << "late February is out of reach";
    EXPECT_FALSE(shown("btnRight")) << "the grid ends in April";
    EXPECT_TRUE(cell(7)->layout()->getChildByPath("item/month")->isVisible()) << "the 1st shows its month";
    EXPECT_FALSE(cell(8)->layout()->getChildByPath("item/month")->isVisible());
    shoot("calendar_picker");
}

TEST_F(Calendar, AForbiddenTapToastsAndAnAllowedOneMovesTheSelection) {
    open(Json::object());
    tapNode(cell(6)->layout()->getChildByName("item"));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"不在可选日期范围"});
    EXPECT_TRUE(cell(37)->isSelected());
    tapNode(cell(10)->layout()->getChildByName("item"));
    EXPECT_TRUE(cell(10)->isSelected());
    EXPECT_FALSE(cell(37)->isSelected()) << "one day at a time";
    PanelManager::getInstance().popPanel();  // the back key
    advance(0.5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["selTimeObj"]["day"], 4);
    EXPECT_EQ(results[0]["startTime"], TimeUtils::getDayStartUnixTime(2025, 3, 4));
    EXPECT_EQ(results[0]["endTime"], TimeUtils::getDayLastUnixTime(2025, 3, 4));
}

TEST_F(Calendar, ConfirmReportsTheOpeningDayOrTodayInPlaceOfOneOutOfReach) {
    struct Case {
        Json opening;
        Json reported;
    };
    const Case cases[] = {
        {{{"year", 2025}, {"month", 3}, {"day", 10}, {"hour", 8}},
         {{"year", 2025}, {"month", 3}, {"day", 10}, {"hour", 8}}},
        {date(2025, 2, 19), date(2025, 3, 31)},  // 40 days back
        {date(2025, 4, 2), date(2025, 3, 31)},   // ahead of today
    };
    for (const Case& c : cases) {
        open({{"selTimeObj", c.opening}, {"limitDays", 30}});
        tapNode(panelNode("SelectCalendarPanel", "btn_ok"));
        advance(0.5);
        EXPECT_EQ(LobbyPanels::find("SelectCalendarPanel"), nullptr);
        ASSERT_EQ(results.size(), 1u) << c.opening;
        for (const char* key : {"year", "month", "day"})
            EXPECT_EQ(results[0]["selTimeObj"][key], c.reported[key]) << c.opening;
        if (c.opening.contains("hour")) EXPECT_EQ(results[0]["selTimeObj"]["hour"], 8) << "other fields carried along";
    }
}

TEST_F(Calendar, ArrowsWalkTheMonthsAndKeepTheSelection) {
    SelectCalendarPanel* panel = open({{"selTimeObj", date(2025, 3, 2)}, {"limitDays", 60}});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shown("btnLeft")) << "late February within 60 days";
    tapNode(panelNode("SelectCalendarPanel", "btnLeft"));
    EXPECT_EQ(textOf(panelNode("SelectCalendarPanel", "txt_date")), "2025年2月");
    // February 2025 starts on a Saturday: the tail opens with 1 March, then the selected 2nd.
    EXPECT_EQ(cell(36)->getData(), date(2025, 3, 2));
    EXPECT_TRUE(cell(36)->isSelected());
    EXPECT_TRUE(shown("btnRight"));
    tapNode(panelNode("SelectCalendarPanel", "btnRight"));
    EXPECT_EQ(textOf(panelNode("SelectCalendarPanel", "txt_date")), "2025年3月");
    EXPECT_FALSE(shown("btnRight"));
}

}  // namespace
