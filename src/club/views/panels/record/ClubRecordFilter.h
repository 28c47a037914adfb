#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/Node.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

// What the club's record query and replay list share in their filter bars and rows: the game
// condition ("phz|pdk", split on runs of letters and digits), the day as local midnight in
// epoch seconds with its request window, the date picker and the game drop-down under their
// buttons, the search button's enabled look, and the score and end-time texts of the rows.
// Main thread only.
class ClubRecordFilter {
public:
    static constexpr const char* ALL_GAMES = "所有游戏";
    static constexpr const char* NO_GAME = "未知错误";
    // The picker hangs this far right of and below its button's lower-left corner.
    static constexpr float CALENDAR_OFFSET_X = 120;
    static constexpr float CALENDAR_OFFSET_Y = 290;

    static std::vector<std::string> queryGames(const std::string& game);
    static Json queryGameList(const std::string& game);
    // Every flag's key in list order, joined by "|".
    static std::string allGames(const Json& gameFlags);
    static bool hasGame(const Json& gameFlags, const std::string& key);

    // The request's `startTime` and `endTime`: that day's midnight to the next, in ms.
    static void putDayWindow(Json& body, int64_t dayStart);
    static int64_t todayStart();

    // The labels of the game button: several keys show the dimmed placeholder, one key its
    // flag's name (the label left as it was when no flag has it), none "未知错误".
    static void showGame(eng::Node* gameLabel, eng::Node* placeholder, const std::string& game, const Json& gameFlags);
    static void showDay(eng::Node* label, int64_t dayStart);
    // Enabled: the grey cover "placehold" hides and taps count.
    static void showSearch(eng::Node* button, bool enabled);

    // Opens the date picker (30 days back) for the button; `picked` gets the chosen midnight.
    static void openCalendar(eng::Node& button, int64_t dayStart, std::function<void(int64_t)> picked);
    // Opens the game drop-down under the button: "所有游戏", then one entry per flag.
    static void openGames(eng::Node& button, const Json& gameFlags, const std::string& game,
                          std::function<void(const std::string&)> picked);
    // Calls `ended` with the trimmed text when the box ends editing or returns.
    static void onEditEnded(eng::Node* box, std::function<void(const std::string&)> ended);
    static std::string editText(eng::Node* box);

    // A row's image button inside a table: the pressed tint, and a tap that lets a drag through
    // to the table.
    static void onRowButton(eng::Node* button, eng::Node* table, std::function<void()> tapped);

    // The score as a plain number, red above 0, green otherwise.
    static void showScore(eng::Label& label, const Json& score);
    static std::string endTimeText(const Json& endTimeMs);
    // The text of a number or a text value as it came: a room number "012345" keeps its zeros.
    static std::string plainText(const Json& value);

    // One cell per player in the holder, from `first` to the right `spacing` apart: the cells
    // already there are filled again (their layouts are not loaded anew), missing ones made,
    // surplus ones removed. `paramsOf` gives a player's cell parameters.
    template <class Cell>
    static void fillCells(eng::Node& holder, const Json& players, eng::Vec2 first, float spacing,
                          const std::function<Json(const Json& player)>& paramsOf) {
        std::vector<Cell*> cells;
        for (const auto& child : holder.getChildren()) cells.push_back(static_cast<Cell*>(child.get()));
        std::size_t used = 0;
        for (const Json& player : players.is_array() ? players : Json::array()) {
            const Json params = paramsOf(player);
            Cell* cell = used < cells.size() ? cells[used] : nullptr;
            if (cell) {
                cell->reset(params);
            } else {
                cell = &holder.addChild(std::make_unique<Cell>(params));
            }
            cell->setPosition(first.x + spacing * static_cast<float>(used), first.y);
            ++used;
        }
        for (std::size_t i = used; i < cells.size(); ++i) holder.removeChild(*cells[i]);
    }
};
