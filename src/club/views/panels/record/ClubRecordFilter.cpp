/*
 * Gives record screens their shared filter handling: game, day and search text, plus the score and
 * time texts of their rows. A game filter is one string of names joined by "|", which is split
 * again to query or to display it. Days are passed around as start times in seconds and turned
 * into milliseconds for a request. No choice is stored here: callers pass the current one in and
 * get the new one through a callback.
 */
#include "club/views/panels/record/ClubRecordFilter.h"

#include <cctype>
#include <cmath>

#include "club/config/ClubConsts.h"
#include "club/views/ClubXiaLaListNode.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"
#include "record/Record.h"

namespace {

constexpr eng::Color3B kWinColor{231, 92, 92};
constexpr eng::Color3B kLoseColor{120, 164, 120};

bool isWordChar(char c) {
    // The cast matters for bytes above 127, as in Chinese text: where char is signed they are
    // negative, and isalnum is undefined for such values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Gives the first flag with that name, or null. The result points into the caller's list, so the
// list must outlive its use.
const Json* flagOf(const Json& gameFlags, const std::string& key) {
    for (const Json& flag : Record::asList(gameFlags)) {
        if (Record::text(flag, "name") == key) return &flag;
    }
    return nullptr;
}

}  // namespace

// Splits at each character that is not a letter or digit and drops empty parts: "abc|de2||f" gives
// abc, de2 and f, and an empty text gives no keys. A name has to be letters and digits only to
// come back whole, as "a_b" would give a and b.
std::vector<std::string> ClubRecordFilter::queryGames(const std::string& game) {
    std::vector<std::string> keys;
    std::string run;
    for (const char c : game) {
        if (isWordChar(c)) {
            run.push_back(c);
        } else if (!run.empty()) {
            keys.push_back(std::move(run));
            // A moved-from string has no guaranteed content, so it is emptied before the next run
            // starts.
            run.clear();
        }
    }
    if (!run.empty()) keys.push_back(std::move(run));
    return keys;
}

Json ClubRecordFilter::queryGameList(const std::string& game) {
    Json list = Json::array();
    for (std::string& key : queryGames(game)) list.push_back(std::move(key));
    return list;
}

// The result is the filter value for "all games", and queryGames can take it apart again. No flags
// give an empty text.
std::string ClubRecordFilter::allGames(const Json& gameFlags) {
    std::string joined;
    for (const Json& flag : Record::asList(gameFlags)) {
        if (!joined.empty()) joined += "|";
        joined += Record::text(flag, "name");
    }
    return joined;
}

bool ClubRecordFilter::hasGame(const Json& gameFlags, const std::string& key) {
    return flagOf(gameFlags, key) != nullptr;
}

void ClubRecordFilter::putDayWindow(Json& body, int64_t dayStart) {
    body["startTime"] = dayStart * 1000;
    // One second is added to the day's end before scaling. With a day end of 172799, endTime is
    // 172800000, the first millisecond after that second.
    body["endTime"] = (TimeUtils::getDayEndTimestamp(dayStart) + 1) * 1000;
}

// Based on the server's clock, so a wrong clock on the device does not shift the day.
int64_t ClubRecordFilter::todayStart() {
    return TimeUtils::getDayStartTimestamp(TimeUtils::getServerTime());
}

// Several keys show the placeholder and hide the label; none or one does the reverse. A single key
// that is missing from the flags leaves the label's earlier text in place.
void ClubRecordFilter::showGame(eng::Node* gameLabel, eng::Node* placeholder, const std::string& game,
                                const Json& gameFlags) {
    const std::vector<std::string> keys = queryGames(game);
    if (placeholder) placeholder->setVisible(keys.size() > 1);
    if (gameLabel) gameLabel->setVisible(keys.size() <= 1);
    auto* label = dynamic_cast<eng::Label*>(gameLabel);
    if (!label) return;
    if (keys.empty()) {
        label->setString(NO_GAME);
    } else if (keys.size() == 1) {
        if (const Json* flag = flagOf(gameFlags, keys.front())) label->setString(Record::text(*flag, "value"));
    }
}

void ClubRecordFilter::showDay(eng::Node* label, int64_t dayStart) {
    // Ten characters are the length of a date written like 2024-05-01; the rest of the formatted
    // time is cut off.
    if (auto* l = dynamic_cast<eng::Label*>(label))
        l->setString(TimeUtils::getServerTimeFormat(dayStart).substr(0, 10));
}

void ClubRecordFilter::showSearch(eng::Node* button, bool enabled) {
    if (!button) return;
    NodeEx::setDiableNodeClick(*button, !enabled);
    // The cover carries the caption while it shows; the button's own would sit under it.
    if (eng::Node* cover = button->getChildByName("placehold")) cover->setVisible(!enabled);
    if (eng::Node* caption = button->getChildByName("txt")) caption->setVisible(enabled);
}

void ClubRecordFilter::openCalendar(eng::Node& button, int64_t dayStart, std::function<void(int64_t)> picked) {
    const eng::Vec2 origin = button.convertToWorldSpace({0, 0});
    const DateTable day = TimeUtils::getServerTimeObj(dayStart);
    const Json params{{"pos", {{"x", origin.x + CALENDAR_OFFSET_X}, {"y", origin.y - CALENDAR_OFFSET_Y}}},
                      {"selTimeObj", {{"year", day.year}, {"month", day.month}, {"day", day.day}}},
                      {"limitDays", clubConsts::DEFAULT_LIMIT_DAYS}};
    SelectCalendarPanel::open(
        params,
        [picked = std::move(picked)](const Json& result) {
            // The callback runs only when the result holds a start time that reads as an integer,
            // and gets it unscaled.
            if (const auto start = Record::toInt64(Record::field(result, "startTime")); start && picked) picked(*start);
        },
        false);
}

void ClubRecordFilter::openGames(eng::Node& button, const Json& gameFlags, const std::string& game,
                                 std::function<void(const std::string&)> picked) {
    // Climbs to the ancestor just below the topmost node, so the drop-down is not a child of a
    // small container. For scene, panel, bar, button the host is the panel.
    eng::Node* host = &button;
    while (host->getParent() && host->getParent()->getParent()) host = host->getParent();
    ClubXiaLaListNode::Options options;
    const std::string all = allGames(gameFlags);
    // "All games" takes index 1, so the first game has index 2.
    options.items.push_back({{"index", 1}, {"title", ALL_GAMES}, {"game", all}});
    int index = 1;
    for (const Json& flag : Record::asList(gameFlags)) {
        ++index;
        const std::string key = Record::text(flag, "name");
        options.items.push_back({{"index", index}, {"title", Record::text(flag, "value")}, {"game", key}});
        // The second test matters when there is just one game: the joined text then equals its
        // key, and without the test that game would be preselected instead of "all games".
        if (key == game && game != all) options.defaultIndex = index;
    }
    options.relativeNode = &button;
    options.listener = [picked = std::move(picked)](const Json& item, ClubXiaLaListNode& dropDown) {
        const std::string chosen = Record::text(item, "game");
        dropDown.removeFromParent();
        if (picked) picked(chosen);
    };
    host->addChild(std::make_unique<ClubXiaLaListNode>(std::move(options)), 100, "gameDropDown");
}

void ClubRecordFilter::onEditEnded(eng::Node* box, std::function<void(const std::string&)> ended) {
    auto* edit = dynamic_cast<eng::EditBox*>(box);
    if (!edit) return;
    edit->addEventListener([ended = std::move(ended)](eng::EditBox& e, eng::EditBox::EventType type) {
        if (type == eng::EditBox::EventType::ENDED || type == eng::EditBox::EventType::RETURN)
            ended(std::string(StringUtil::trim(e.getText())));
    });
}

// A null node, a node of another type and a blank box all give an empty text, so callers cannot
// tell them apart.
std::string ClubRecordFilter::editText(eng::Node* box) {
    auto* edit = dynamic_cast<eng::EditBox*>(box);
    return edit ? std::string(StringUtil::trim(edit->getText())) : std::string();
}

void ClubRecordFilter::onRowButton(eng::Node* button, eng::Node* table, std::function<void()> tapped) {
    if (!button) return;
    ClubAddOnPressAndOnReleaseComponent::run(*button);
    // The table is handed over so that a drag starting on the button can still scroll it.
    ClubAddClickNoSwallowComponent::run(*button, table, std::move(tapped));
}

void ClubRecordFilter::showScore(eng::Label& label, const Json& score) {
    const double value = Record::asNumber(score);
    // A missing score is written as 0.
    label.setString(plainText(score.is_null() ? Json(0) : score));
    // The layout tints the label's node; the colour goes there, over white text.
    label.setTextColor({255, 255, 255, 255});
    // Only a score above zero gets the win colour; zero shares the lose colour.
    label.setColor(value > 0 ? kWinColor : kLoseColor);
}

std::string ClubRecordFilter::endTimeText(const Json& endTimeMs) {
    // Milliseconds are rounded down to whole seconds: 1999 becomes 1.
    const int64_t seconds = static_cast<int64_t>(std::floor(Record::asNumber(endTimeMs) / 1000));
    return "结束时间: " + TimeUtils::getServerTimeFormat(seconds);
}

// Writes a whole number held as a float without decimals, so 12.0 becomes "12"; 12.5 and other
// kinds of value go to Record::asText. Below 1e15 a double still holds each whole number exactly,
// and the cast to long long cannot overflow.
std::string ClubRecordFilter::plainText(const Json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
    }
    return Record::asText(value);
}
