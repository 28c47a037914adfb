#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One day of the date picker: the day number, the month number on the first of a month, and
// the look of a forbidden, a selected or a plain day. A forbidden day cannot be selected.
class SelectCalendarItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_calendar_item";
    static constexpr float SIZE = 60.f;
    // Gets the tapped cell, which is not forbidden.
    using Callback = std::function<void(SelectCalendarItem&)>;

    // `date`: a date record {year, month, day}.
    SelectCalendarItem(Json date, bool forbidden, Callback callback);

    // Rebinds the cell to another day; its selection is cleared.
    void updateData(const Json& date, bool forbidden);
    void select(bool selected);
    const Json& getData() const { return data_; }
    bool isForbidden() const { return forbidden_; }
    bool isSelected() const { return selected_; }

protected:
    void onLoad() override;

private:
    void tapped();
    void refresh();

    Json data_;
    bool forbidden_;
    bool selected_ = false;
    Callback callback_;
};
