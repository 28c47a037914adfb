#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/component/AsynListView.h"
#include "core/view/BasePanel.h"

// What the record list and the playback list share: a query mode edited by a filter bar (day,
// game group, room number) and the mode of the last list refresh beside it, a search button
// that stays disabled until a filter changes, and a recycling list under "show/list" with the
// empty picture "noItem" in its place when there is nothing to show.
//
// A query mode is the record the record controller asks with: {selTimeObj {year, month,
// day}, selShowType {name, games}, selUids, selNickNames, selRoomCode, selReplayCode}.
class RecordQueryPanel : public BasePanel {
public:
    static constexpr const char* BAD_ROOM_TEXT = "请输入正确的房间号";
    static constexpr float LIST_WIDTH = 1274.f;
    static constexpr float LIST_HEIGHT = 544.f;
    // The scroll bar's thumb and track, standing at the list's right edge.
    static constexpr const char* SCROLL_THUMB = "lobby/panel/roomRecord/scroll_bar.png";
    static constexpr const char* SCROLL_TRACK = "lobby/panel/roomRecord/scroll_bar_back.png";

    // The date picker's callback: `result` carries `selTimeObj`.
    void updateDate(const Json& result);
    // The game drop list's callback: `entry` is a filter entry {name, games}.
    void updateGame(const Json& entry);

    const Json& getSelectedMode() const { return selected_; }
    const Json& getLastRefreshMode() const { return lastRefresh_; }
    bool isSearchEnabled() const { return searchEnabled_; }
    // The list view, once made.
    AsynListView* getListView() const { return list_; }

protected:
    RecordQueryPanel(std::string clsName, PanelOptions options, const Json& query);

    // Wires the close button, the date and game pickers, the room field and the search button
    // (disabled), and shows the selected day and game.
    void bindFilterBar(eng::Node& root);
    void setSearchEnabled(bool enabled);
    // The search button was pressed while enabled.
    virtual void onSearch() = 0;
    // The list has been scrolled to its bottom.
    virtual void onListBottom() = 0;

    // Makes the recycling list with rows of `rowSize` inside "show/list"; `bind` binds the
    // row to the entry at that data index (from 1) every time the row is placed.
    using MakeRow = std::function<std::unique_ptr<eng::Node>(int dataIndex)>;
    using BindRow = std::function<void(eng::Node& row, int dataIndex)>;
    void makeList(eng::Node& root, eng::Size rowSize, MakeRow make, BindRow bind);
    // Gives the list `count` rows, keeping the scroll position when the selected mode equals
    // the last refresh's, else from the top; then the selected mode becomes the last refresh's.
    void refreshList(size_t count);

    // Runs `ended` with the field's text when editing of that edit box ends.
    static void onEditEnded(eng::Node& root, const char* name, std::function<void(const std::string&)> ended);
    // Clears `key` of the selected mode; a numeric text becomes its value through `convert`
    // and enables search; any other non-empty text shows `badText`. False for such a text.
    bool takeNumericFilter(const char* key, const std::string& text, const char* badText,
                           const std::function<Json(const std::string&)>& convert);

    Json selected_;
    Json lastRefresh_;

private:
    void showDate();
    void showGame();
    void openDatePicker();
    void openGamePicker();
    // The world position of a picker's anchor node, or nothing without one.
    Json anchorOf(const char* name) const;

    bool searchEnabled_ = true;
    AsynListView* list_ = nullptr;
};
