/*
 * Runs a one-day picker. The constructor settles today, the limit and a valid first choice;
 * buildGrid draws the shown month, making the list once and rebinding it when the month changes.
 * The chosen day (selected_) and the shown month (year_, month_) are separate, so paging never
 * changes the choice. Cells get their state from isSelectable and report taps to onCellSelected,
 * and closing sends the choice to the callback from onDestroy.
 */
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"

#include <cmath>

#include "core/Global.h"
#include "core/component/AsynListView.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "lobby/views/panel/calendar/SelectCalendarItem.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = SelectCalendarPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.clearMask = true;
    return options;
}

Json dateRecord(const DateTable& t) {
    return {{"year", t.year}, {"month", t.month}, {"day", t.day},   {"hour", t.hour},  {"min", t.min},
            {"sec", t.sec},   {"wday", t.wday},   {"yday", t.yday}, {"isdst", t.isdst}};
}

Json day(int year, int month, int d) {
    return {{"year", year}, {"month", month}, {"day", d}};
}

// The month is checked before the day, so getMonthDay is only asked about months 1 to 12. 30
// February fails because the day exceeds the month's length.
bool isDate(const Json& date) {
    const int month = Record::integer(date, "month"), d = Record::integer(date, "day");
    return month >= 1 && month <= 12 && d >= 1 && d <= TimeUtils::getMonthDay(Record::integer(date, "year"), month);
}

// Compares only the calendar fields, since today_ also carries a time of day that the grid's
// records lack.
bool sameDay(const Json& a, const Json& b) {
    return Record::integer(a, "year") == Record::integer(b, "year") &&
           Record::integer(a, "month") == Record::integer(b, "month") &&
           Record::integer(a, "day") == Record::integer(b, "day");
}

}  // namespace

// limitDays_ is read from params_, so params_ must stay declared before it in the class.
SelectCalendarPanel::SelectCalendarPanel(Json params)
    : BasePanel("SelectCalendarPanel", optionsFor()),
      params_(params.is_object() ? std::move(params) : Json::object()),
      limitDays_(Record::integer(params_, "limitDays", DEFAULT_LIMIT_DAYS)),
      today_(dateRecord(TimeUtils::getServerTimeObj())) {
    params_["limitDays"] = limitDays_;
    const Json wanted = params_.value("selTimeObj", Json());
    // A missing or impossible date falls back to today silently; a real date outside the limit
    // does so below, with a log line.
    selected_ = isDate(wanted) ? wanted : today_;
    if (!isSelectable(selected_)) {
        printLog("WARNING", "select time over limitdays");
        selected_ = today_;
    }
    year_ = Record::integer(selected_, "year");
    month_ = Record::integer(selected_, "month");
}

void SelectCalendarPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<SelectCalendarPanel>(args);
    });
}

// The callback is attached in the creation hook rather than through the returned pointer, so it
// also reaches a panel that is made after this call returns. The result is null if no picker was
// returned by createPanel.
SelectCalendarPanel* SelectCalendarPanel::open(const Json& params, Callback callback, bool asyn) {
    BasePanel* panel = PanelManager::getInstance().createPanel(
        MODULE_PATH,
        [callback](BasePanel& made) {
            if (auto* picker = dynamic_cast<SelectCalendarPanel*>(&made)) picker->setCallback(callback);
        },
        asyn, false, params);
    return dynamic_cast<SelectCalendarPanel*>(panel);
}

// For May 2020, which starts on a Friday, lead is 5: 26 to 30 April, 31 days of May and 1 to 6
// June make 42. Six rows always suffice, as the longest case is 6 + 31 = 37 days. With a lead of 0
// the first loop adds nothing.
Json SelectCalendarPanel::monthGrid(int year, int month) {
    Json days = Json::array();
    const int lead = TimeUtils::getMonthFirstWeek(year, month);
    const int length = TimeUtils::getMonthDay(year, month);
    // January borrows its lead-in from December of the year before, and December its tail from
    // January of the next.
    const int prevYear = month == 1 ? year - 1 : year, prevMonth = month == 1 ? 12 : month - 1;
    const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
    const int prevLength = TimeUtils::getMonthDay(prevYear, prevMonth);
    for (int d = prevLength - lead + 1; d <= prevLength; ++d) days.push_back(day(prevYear, prevMonth, d));
    for (int d = 1; d <= length; ++d) days.push_back(day(year, month, d));
    for (int d = 1; d <= GRID_DAYS - length - lead; ++d) days.push_back(day(nextYear, nextMonth, d));
    return days;
}

// Yesterday gives 1, today 0 and tomorrow -1. A 23-hour day is about 0.96 of a day, which rounds
// to 1 where a plain cast would give 0.
int SelectCalendarPanel::dayOffset(const Json& date) const {
    // Rounded: a day across a daylight-saving change is 23 or 25 hours long.
    return static_cast<int>(std::lround(TimeUtils::getOffsetByTwoDate(
        Record::integer(date, "year"), Record::integer(date, "month"), Record::integer(date, "day"),
        Record::integer(today_, "year"), Record::integer(today_, "month"), Record::integer(today_, "day"))));
}

// Both ends count: a limit of 30 allows offsets 0 to 30, which is 31 days with today. Future days
// have a negative offset and are refused.
bool SelectCalendarPanel::isSelectable(const Json& date) const {
    const int offset = dayOffset(date);
    return offset >= 0 && offset <= limitDays_;
}

void SelectCalendarPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    buildGrid();
    if (eng::Node* left = root->getChildByName("btnLeft")) NodeEx::addNodeClick(*left, [this] { showPrevMonth(); });
    if (eng::Node* right = root->getChildByName("btnRight")) NodeEx::addNodeClick(*right, [this] { showNextMonth(); });
    if (eng::Node* ok = root->getChildByName("btn_ok")) NodeEx::addNodeClick(*ok, [this] { confirm(); });
    if (auto* tips = dynamic_cast<eng::Label*>(root->getChildByName("tips")))
        tips->setString("只可查询" + std::to_string(limitDays_) + "日数据");
    placeAt(*root);
}

void SelectCalendarPanel::placeAt(eng::Node& root) {
    // The position is in world coordinates and must be converted to the parent's space, which
    // setPosition works in. Unless both x and y are numbers the layout stays where it is.
    const Json pos = params_.value("pos", Json());
    if (!pos.is_object() || !pos.contains("x") || !pos.contains("y") || !pos["x"].is_number() || !pos["y"].is_number())
        return;
    eng::Node* parent = root.getParent();
    if (!parent) return;
    // Only the layout moves: the mask is the panel's own child and keeps covering the screen.
    root.setPosition(parent->convertToNodeSpace({pos["x"].get<float>(), pos["y"].get<float>()}));
}

void SelectCalendarPanel::buildGrid() {
    eng::Node* root = layout();
    if (!root) return;
    const Json days = monthGrid(year_, month_);
    if (!grid_) {
        if (eng::Node* holder = root->getChildByName("list")) makeGridView(*holder);
        if (grid_) grid_->resetData(days);
    } else {
        // Always 42 days, all in view and never scrolled: the cells are bound again in place.
        grid_->rebindData(days);
    }
    // An arrow shows while the grid's outermost day on that side is selectable. With today 10 May
    // 2020 and a limit of 30, April's grid starts on 29 March, 42 days back, so the left arrow
    // hides; it ends on 9 May, so the right one shows.
    if (eng::Node* left = root->getChildByName("btnLeft")) left->setVisible(isSelectable(days.front()));
    if (eng::Node* right = root->getChildByName("btnRight")) right->setVisible(isSelectable(days.back()));
    if (auto* header = dynamic_cast<eng::Label*>(root->getChildByName("txt_date")))
        header->setString(std::to_string(year_) + "年" + std::to_string(month_) + "月");
}

void SelectCalendarPanel::makeGridView(eng::Node& holder) {
    auto grid = std::make_unique<AsynListView>(eng::Size{GRID_WIDTH, GRID_HEIGHT});
    grid->setItemSize({GRID_WIDTH, ROW_HEIGHT});
    grid->setRowCount(7);
    grid->setRowDistance(CELL_GAP);
    grid->setDirection(AsynListView::Direction::VERTICAL);
    grid->setTouchEnabled(false);
    grid->setBounceable(false);
    grid->setCreateItemFunc([this](const Json& date, int) -> std::unique_ptr<eng::Node> {
        auto cell = std::make_unique<SelectCalendarItem>(
            date, !isSelectable(date), [this](SelectCalendarItem& tapped) { onCellSelected(tapped); });
        // Keeps a reference to each cell the list makes, so that onCellSelected can clear them
        // all.
        cells_.push_back(cell->getRef());
        return cell;
    });
    grid->setItemAddFunc([this](eng::Node& item, const Json& date, int, int) {
        auto& cell = static_cast<SelectCalendarItem&>(item);
        cell.updateData(date, !isSelectable(date));
        // Must follow updateData, which clears the mark; this brings the chosen day's mark back
        // after paging.
        cell.select(sameDay(date, selected_));
    });
    grid_ = &static_cast<AsynListView&>(holder.addChild(std::move(grid), 0, "grid"));
}

// Keeps the selection single: every cell is cleared, the tapped one included, and then the tapped
// one is marked again.
void SelectCalendarPanel::onCellSelected(SelectCalendarItem& cell) {
    for (const eng::NodeRef& ref : cells_) {
        if (auto* other = static_cast<SelectCalendarItem*>(ref.get())) other->select(false);
    }
    cell.select(true);
    const Json& date = cell.getData();
    // Replaces only the three date fields; others in the record, such as an hour copied from
    // today_, keep their values.
    for (const char* key : {"year", "month", "day"}) selected_[key] = date.value(key, 0);
}

void SelectCalendarPanel::showPrevMonth() {
    // Stepping back from January 2021 makes the month 0, which becomes December 2020.
    if (--month_ < 1) month_ = 12, --year_;
    buildGrid();
}

void SelectCalendarPanel::showNextMonth() {
    if (++month_ > 12) month_ = 1, ++year_;
    buildGrid();
}

// Only closes the panel; the result goes out from onDestroy, as with any other way of closing.
void SelectCalendarPanel::confirm() {
    destroy();
}

Json SelectCalendarPanel::result() const {
    const int y = Record::integer(selected_, "year"), m = Record::integer(selected_, "month"),
              d = Record::integer(selected_, "day");
    return {{"startTime", TimeUtils::getDayStartUnixTime(y, m, d)},
            {"endTime", TimeUtils::getDayLastUnixTime(y, m, d)},
            {"selTimeObj", selected_}};
}

void SelectCalendarPanel::onDestroy() {
    // Every way of closing (the confirm button, the back key) reports once.
    if (reported_) return;
    // Set before the callback runs, so a callback that leads back here cannot cause a second
    // report.
    reported_ = true;
    if (callback_) tryCall(callback_, result());
}
