#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class AsynListView;
class SelectCalendarItem;

// A month calendar from which a list screen picks the one day it queries: today and the
// `limitDays` days before it can be chosen. Today is taken once, from the server time, when
// the panel is made. Every close (confirm or back key) reports the chosen day once.
class SelectCalendarPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.calendar.SelectCalendarPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_calendar_panel";
    static constexpr int DEFAULT_LIMIT_DAYS = 30;
    static constexpr int GRID_DAYS = 42;
    static constexpr float GRID_WIDTH = 448.f;
    static constexpr float GRID_HEIGHT = 384.f;
    static constexpr float ROW_HEIGHT = 63.f;
    static constexpr float CELL_GAP = 3.f;
    // Gets the result record {startTime, endTime, selTimeObj}.
    using Callback = std::function<void(const Json& result)>;

    // `params`: {pos {x, y} (world), selTimeObj {year, month, day, ...}, limitDays}, all optional.
    explicit SelectCalendarPanel(Json params);
    static void registerClass();
    // Opens the picker by its module path with `params` and the close callback; the lobby opens
    // it asynchronously, the club synchronously.
    static SelectCalendarPanel* open(const Json& params, Callback callback, bool asyn = true);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // The 42 days of a month's grid, Sunday first: the lead-in of the month before, the month,
    // and the start of the month after, as date records {year, month, day}.
    static Json monthGrid(int year, int month);
    // Today minus the day, in whole days from midnight to midnight.
    int dayOffset(const Json& date) const;
    bool isSelectable(const Json& date) const;

    void showPrevMonth();
    void showNextMonth();
    void confirm();
    const Json& getSelected() const { return selected_; }
    int getShownYear() const { return year_; }
    int getShownMonth() const { return month_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void buildGrid();
    void makeGridView(eng::Node& holder);
    void onCellSelected(SelectCalendarItem& cell);
    void placeAt(eng::Node& root);
    Json result() const;

    Json params_;
    int limitDays_;
    Json today_;
    Json selected_;
    int year_ = 1970;
    int month_ = 1;
    Callback callback_;
    bool reported_ = false;
    AsynListView* grid_ = nullptr;
    std::vector<eng::NodeRef> cells_;
};
