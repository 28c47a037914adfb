/*
 * Holds the filter state and the list plumbing that concrete record panels build on. Edits from
 * the pickers and text fields go into `selected_` and enable the search button; pressing it hands
 * over to the subclass through `onSearch`. When the subclass has new entries it calls
 * `refreshList`, which compares `selected_` with `lastRefresh_` to decide whether the scroll
 * position survives. The list itself stores only row numbers, and the subclass's callbacks turn
 * those into content. `makeList` has to run before `refreshList` for rows to appear.
 */
#include "lobby/views/panel/roomRecord/RecordQueryPanel.h"

#include <cstdio>

#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"
#include "lobby/views/panel/roomRecord/SelectGamePanel.h"
#include "record/Record.h"

namespace {

constexpr float kScrollBarInset = -4.f;

// Does nothing when the child is missing or is not a label, so a layout may leave the field out.
void setText(eng::Node& root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root.getChildByName(name))) label->setString(text);
}

}  // namespace

// A query that is not an object is replaced by the controller's default. `lastRefresh_` copies
// `selected_`, which works because `selected_` is declared first and so initialised first.
// Starting equal makes the first refresh compare as the same query.
RecordQueryPanel::RecordQueryPanel(std::string clsName, PanelOptions options, const Json& query)
    : BasePanel(std::move(clsName), std::move(options)),
      selected_(query.is_object() ? query : LobbyRecordController::defaultQuery()),
      lastRefresh_(selected_) {}

void RecordQueryPanel::bindFilterBar(eng::Node& root) {
    if (eng::Node* close = root.getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* date = root.getChildByName("btn_date")) NodeEx::addNodeClick(*date, [this] { openDatePicker(); });
    if (eng::Node* game = root.getChildByName("btn_game")) NodeEx::addNodeClick(*game, [this] { openGamePicker(); });
    if (eng::Node* search = root.getChildByName("btn_search")) {
        // The flag is read at the moment of the click, so the handler is wired once and follows
        // later calls of `setSearchEnabled`.
        NodeEx::addNodeClick(*search, [this] {
            if (searchEnabled_) onSearch();
        });
    }
    // The room number is stored as the typed string, not as a number, so leading zeros survive:
    // "0071" stays "0071".
    onEditEnded(root, "roomEdit", [this](const std::string& text) {
        takeNumericFilter("selRoomCode", text, BAD_ROOM_TEXT, [](const std::string& typed) { return Json(typed); });
    });
    // The member starts out true, so this call is what puts the button into its disabled state.
    setSearchEnabled(false);
    showDate();
    showGame();
}

// The flag is stored before the layout is looked up, so it holds even when there is no button to
// update.
void RecordQueryPanel::setSearchEnabled(bool enabled) {
    searchEnabled_ = enabled;
    eng::Node* root = layout();
    if (eng::Node* search = root ? root->getChildByName("btn_search") : nullptr)
        NodeEx::setDiableNodeClick(*search, !enabled);
}

void RecordQueryPanel::showDate() {
    eng::Node* root = layout();
    if (!root) return;
    // `value` returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const Json& day = selected_.value("selTimeObj", Json::object());
    char text[32];
    // Month and day are padded to two digits, so month 3 shows as "03"; `snprintf` keeps the text
    // within the 32 bytes.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Record::integer(day, "year"), Record::integer(day, "month"),
                  Record::integer(day, "day"));
    setText(*root, "date", text);
}

void RecordQueryPanel::showGame() {
    eng::Node* root = layout();
    if (!root) return;
    const Json entry = selected_.value("selShowType", Json::object());
    setText(*root, "game", entry.is_object() ? entry.value("name", std::string()) : std::string());
}

// Null tells the callers to leave `pos` out of the picker's parameters. Otherwise the result is in
// world coordinates, which the picker converts into its own parent's space.
Json RecordQueryPanel::anchorOf(const char* name) const {
    eng::Node* root = layout();
    eng::Node* anchor = root ? root->getChildByName(name) : nullptr;
    if (!anchor) return nullptr;
    const eng::Vec2 at = anchor->convertToWorldSpaceAR({0, 0});
    return {{"x", at.x}, {"y", at.y}};
}

void RecordQueryPanel::openDatePicker() {
    Json params = {{"selTimeObj", selected_.value("selTimeObj", Json())},
                   {"limitDays", LobbyRecordController::LIMIT_DAYS}};
    if (Json pos = anchorOf("dateNode"); !pos.is_null()) params["pos"] = std::move(pos);
    // The picker reports as it closes; by then this panel may be gone.
    SelectCalendarPanel::open(params, [ref = getRef()](const Json& result) {
        if (auto* self = static_cast<RecordQueryPanel*>(ref.get())) self->updateDate(result);
    });
}

void RecordQueryPanel::openGamePicker() {
    Json params = {{"selGame", selected_.value("selShowType", Json())}};
    if (Json pos = anchorOf("gameNode"); !pos.is_null()) params["pos"] = std::move(pos);
    // The game list also reports as it closes, so the panel is reached through its node reference
    // and not through a captured `this`.
    SelectGamePanel::open(params, [ref = getRef()](const Json& entry) {
        if (auto* self = static_cast<RecordQueryPanel*>(ref.get())) self->updateGame(entry);
    });
}

void RecordQueryPanel::updateDate(const Json& result) {
    // A result without a day object becomes null here and leaves the selected day as it was.
    const Json day = result.is_object() ? result.value("selTimeObj", Json()) : Json();
    if (day.is_object()) selected_["selTimeObj"] = day;
    // The picker reports every close, a close without a change too: search is enabled anyway.
    setSearchEnabled(true);
    showDate();
}

void RecordQueryPanel::updateGame(const Json& entry) {
    // The `games` key marks a real filter entry; anything without it leaves the selected game
    // unchanged.
    if (entry.is_object() && entry.contains("games")) selected_["selShowType"] = entry;
    setSearchEnabled(true);
    showGame();
}

// The callback is moved into the listener and lives there; events other than ENDED are ignored, so
// it does not run on every keystroke.
void RecordQueryPanel::onEditEnded(eng::Node& root, const char* name, std::function<void(const std::string&)> ended) {
    auto* box = dynamic_cast<eng::EditBox*>(root.getChildByName(name));
    if (!box) return;
    box->addEventListener([ended = std::move(ended)](eng::EditBox& edited, eng::EditBox::EventType type) {
        if (type == eng::EditBox::EventType::ENDED) ended(edited.getText());
    });
}

// The old value goes first, so a rejected text cannot leave an earlier filter active: after "123",
// typing "abc" shows the toast and leaves no value under `key`. An empty text also clears the key
// but counts as valid. `convert` may refuse a numeric text by returning null, which is treated
// like a text that is no number.
bool RecordQueryPanel::takeNumericFilter(const char* key, const std::string& text, const char* badText,
                                         const std::function<Json(const std::string&)>& convert) {
    selected_.erase(key);
    const std::string typed(StringUtil::trim(text));
    if (typed.empty()) return true;
    const Json value = StringUtil::isNumber(typed) ? convert(typed) : Json();
    if (value.is_null()) {
        DisplayUtils::showToast(badText);
        return false;
    }
    selected_[key] = value;
    setSearchEnabled(true);
    return true;
}

void RecordQueryPanel::makeList(eng::Node& root, eng::Size rowSize, MakeRow make, BindRow bind) {
    eng::Node* holder = root.getChildByPath("show/list");
    // A second call changes nothing, because `list_` is already set; the first pair of row
    // callbacks stays in force.
    if (!holder || list_) return;
    auto list = std::make_unique<AsynListView>(eng::Size{LIST_WIDTH, LIST_HEIGHT});
    list->setItemSize(rowSize);
    list->setDirection(AsynListView::Direction::VERTICAL);
    // The list's own data argument is ignored: the entries are mere row numbers, and `dataIndex`
    // is all the subclass needs to find its record.
    list->setCreateItemFunc(
        [make = std::move(make)](const Json&, int dataIndex) -> std::unique_ptr<eng::Node> { return make(dataIndex); });
    list->setItemAddFunc(
        [bind = std::move(bind)](eng::Node& row, const Json&, int dataIndex, int) { bind(row, dataIndex); });
    list->setScrollFunc([this](const AsynListView::ScrollEvent& event) {
        if (event.name == AsynListView::SCROLL_TO_BOTTOM) onListBottom();
    });
    list->setScrollBar({SCROLL_THUMB, kScrollBarInset, 0}, {SCROLL_TRACK, kScrollBarInset, 0});
    // The holder owns the list from here on; `list_` is a plain pointer into the node tree.
    list_ = &static_cast<AsynListView&>(holder->addChild(std::move(list), 0, "listView"));
}

void RecordQueryPanel::refreshList(size_t count) {
    // The comparison has to come before the assignment below, or the query would be compared with
    // itself and a new search would keep the old scroll position.
    const bool samePage = LobbyRecordController::isSameQueryMode(selected_, lastRefresh_);
    lastRefresh_ = selected_;
    if (list_) {
        Json entries = Json::array();
        // Fills the list with 1 to `count`, so a count of 3 gives [1, 2, 3], matching data indices
        // that start at 1.
        for (size_t i = 1; i <= count; ++i) entries.push_back(i);
        list_->resetData(entries, samePage);
    }
    eng::Node* root = layout();
    if (!root) return;
    // The list area and the empty picture are switched from the same count, so exactly one of them
    // is meant to show.
    if (eng::Node* show = root->getChildByName("show")) show->setVisible(count > 0);
    if (eng::Node* empty = root->getChildByName("noItem")) empty->setVisible(count == 0);
}
