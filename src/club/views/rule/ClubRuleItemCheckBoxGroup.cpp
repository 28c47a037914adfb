/*
 * Draws rows of fixed texts and check boxes and keeps their states in one map, value_, keyed by
 * entry field. The constructor seeds the map from the template, buildRow makes the views, and
 * showStates copies the map onto the boxes. Taps and initWithUserRuleConfig change the map first
 * and then call showStates, so the boxes hold no state of their own that matters. A box is tied to
 * its entry by row and index, which entryAt resolves, and getValue returns the map or the
 * collected values.
 */
#include "club/views/rule/ClubRuleItemCheckBoxGroup.h"

#include <cctype>

#include "club/config/ClubResConfig.h"
#include "club/views/components/ClubAddTipsButtonComponent.h"
#include "club/views/rule/ClubRuleItemCheckBox.h"
#include "common/model/RuleFieldPath.h"
#include "engine/draw/Label.h"

namespace {

// Only a literal false under "config" makes an entry fixed; a missing key or another value leaves
// it configurable.
bool isFixed(const Json& e) {
    return e.value("config", Json(true)) == Json(false);
}

constexpr float kElementGap = 32;

// A boolean stands for itself and other non-null values count as on, so 0 and "" also give true.
bool stateOf(const Json& v) {
    return v.is_boolean() ? v.get<bool>() : !v.is_null();
}

}  // namespace

ClubRuleItemCheckBoxGroup::ClubRuleItemCheckBoxGroup(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    rows_ = ruleItem_.value("rows", Json::array());
    if (!rows_.is_array()) rows_ = Json::array();
    setRows(static_cast<int>(rows_.size()));
    value_ = Json::object();
    for (const Json& row : rows_) {
        if (!row.is_array()) continue;
        for (const Json& e : row) {
            const std::string key = e.is_object() ? keyOf(e) : "";
            // An entry without a key is still drawn by buildRow but has no state, so its box stays
            // unchecked.
            if (key.empty()) continue;
            if (isFixed(e)) {
                value_[key] = true;
            } else if (e.contains("defaultValue")) {
                value_[key] = stateOf(e["defaultValue"]);
            }
        }
    }
    // The rows come before showStates, which walks the boxes_ that buildRow fills.
    for (std::size_t r = 0; r < rows_.size(); ++r) buildRow(static_cast<int>(r));
    showStates();
}

// A run of fixed entries is one text; each configurable entry a box of its own. Elements stand
// left to right with 32 points between them, vertically centred in the row's cell.
void ClubRuleItemCheckBoxGroup::buildRow(int row) {
    const auto& c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    // Rows are stacked from the top: row 0 is centred half a cell below the upper edge, row 1 one
    // and a half cells below it.
    const float centre = getContentSize().height - row * CELL_HEIGHT - CELL_HEIGHT / 2;
    float x = OFFSET_X;
    std::string fixedRun;
    auto flushRun = [&] {
        if (fixedRun.empty()) return;
        eng::Label& label = addText(std::exchange(fixedRun, ""), x, centre, c.r, c.g, c.b);
        x += label.getContentSize().width + kElementGap;
    };
    // Counts configurable entries alone, as entryAt does; in a row of fixed, A, B the tap on A
    // carries index 0 and the one on B index 1. Counting fixed entries too would make taps flip
    // the wrong box.
    int index = 0;
    for (const Json& e : rows_[row]) {
        if (!e.is_object()) continue;
        if (isFixed(e)) {
            fixedRun += (fixedRun.empty() ? "" : ", ") + titleOf(e);
            continue;
        }
        // The pending fixed texts are placed first, because that moves x on to where this box
        // starts.
        flushRun();
        auto box = std::make_unique<ClubRuleItemCheckBox>(e, titleOf(e));
        box->setPosition(x, centre - box->getContentSize().height / 2);
        ClubRuleItemCheckBox& placed = addChild(std::move(box));
        onTap(placed, [this, row, index] { tap(row, index); });
        // After the box's own tap: the help icon widens the box but flips nothing.
        ClubAddTipsButtonComponent::run(placed, e.value("tips", Json()), clipView());
        boxes_.push_back(&placed);
        // The width is read after the help icon was added, so the next element clears the widened
        // box.
        x += placed.getContentSize().width + kElementGap;
        ++index;
    }
    flushRun();
}

// Refreshes all boxes, not just a tapped one, because entries with the same field share one state.
void ClubRuleItemCheckBoxGroup::showStates() {
    for (ClubRuleItemCheckBox* box : boxes_) {
        const std::string key = keyOf(box->item());
        box->setSelected(!key.empty() && value_.value(key, Json(false)) == Json(true));
    }
}

std::string ClubRuleItemCheckBoxGroup::keyOf(const Json& entry) {
    return RuleFieldPath::pathOf(entry.value("field", Json()));
}

// With the title "Base $n" and the value {"n": 5} the result is "Base 5". A name runs over all
// following letters and digits, so "$n2" looks up "n2" and not "n". Unknown names and a lone "$"
// stay as written, and without a map value the title is returned unchanged.
std::string ClubRuleItemCheckBoxGroup::titleOf(const Json& entry) {
    const Json t = entry.value("title", Json(""));
    const std::string title = t.is_string() ? t.get<std::string>() : "";
    const Json value = entry.value("value", Json());
    if (!value.is_object()) return title;
    std::string out;
    for (std::size_t i = 0; i < title.size();) {
        std::size_t end = i + 1;
        while (title[i] == '$' && end < title.size() && std::isalnum(static_cast<unsigned char>(title[end]))) ++end;
        if (title[i] == '$' && end > i + 1) {
            const std::string name = title.substr(i + 1, end - i - 1);
            const auto it = value.find(name);
            if (it != value.end()) {
                out += it->is_string() ? it->get<std::string>() : it->dump();
            } else {
                out += title.substr(i, end - i);
            }
            i = end;
            continue;
        }
        out += title[i++];
    }
    return out;
}

// Groups entries as buildRow does, without touching the views: fixed A, fixed B, box C, fixed D
// give "A, B", "C", "D". A row out of range gives an empty list.
std::vector<std::string> ClubRuleItemCheckBoxGroup::rowTexts(int row) const {
    std::vector<std::string> out;
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !rows_[row].is_array()) return out;
    std::string fixedRun;
    for (const Json& e : rows_[row]) {
        if (!e.is_object()) continue;
        if (isFixed(e)) {
            fixedRun += (fixedRun.empty() ? "" : ", ") + titleOf(e);
            continue;
        }
        if (!fixedRun.empty()) out.push_back(std::exchange(fixedRun, ""));
        out.push_back(titleOf(e));
    }
    if (!fixedRun.empty()) out.push_back(fixedRun);
    return out;
}

const Json& ClubRuleItemCheckBoxGroup::entryAt(int row, int index) const {
    // Static because the method returns a reference, which must outlive the call when nothing
    // matches.
    static const Json none;
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !rows_[row].is_array()) return none;
    int n = 0;
    for (const Json& e : rows_[row]) {
        // n advances only on configurable entries, since the earlier conditions cut the test
        // short; a negative or too large index matches none.
        if (e.is_object() && !isFixed(e) && n++ == index) return e;
    }
    return none;
}

void ClubRuleItemCheckBoxGroup::tap(int row, int index) {
    const Json& e = entryAt(row, index);
    const std::string key = e.is_object() ? keyOf(e) : "";
    if (key.empty()) return;
    // A key not yet in the map counts as off, so its first tap stores true.
    value_[key] = value_.value(key, Json(false)) != Json(true);
    showStates();
}

bool ClubRuleItemCheckBoxGroup::isChecked(int row, int index) const {
    const Json& e = entryAt(row, index);
    const std::string key = e.is_object() ? keyOf(e) : "";
    return !key.empty() && value_.value(key, Json(false)) == Json(true);
}

void ClubRuleItemCheckBoxGroup::initWithUserRuleConfig(const Json& config) {
    auto apply = [this](const std::string& key, const Json& v) {
        // A null leaves the state as it was, so template defaults survive where the configuration
        // says nothing.
        if (!key.empty() && !v.is_null()) value_[key] = stateOf(v);
    };
    // With a field of its own the item reads one object of states there; otherwise each entry is
    // looked up at its own path. In the first case keys that no row names are kept too and return
    // in the client form.
    if (!field().empty()) {
        const Json states = valueAt(config, field());
        if (states.is_object()) {
            for (const auto& [key, v] : states.items()) apply(key, v);
        }
        showStates();
        return;
    }
    for (const Json& row : rows_) {
        if (!row.is_array()) continue;
        for (const Json& e : row) {
            if (e.is_object()) apply(keyOf(e), valueAt(config, keyOf(e)));
        }
    }
    showStates();
}

bool ClubRuleItemCheckBoxGroup::single() const {
    return rows_.size() == 1 && rows_[0].is_array() && rows_[0].size() == 1 && rows_[0][0].is_object() &&
           !isFixed(rows_[0][0]);
}

// For the server, a lone checked box of value 3 gives 3, or {"a": 3} if the item has no field and
// the box has field "a"; unchecked it gives null. Several entries give a list or an object, which
// is empty rather than null when nothing is on.
Json ClubRuleItemCheckBoxGroup::getValue(bool toClient) const {
    if (toClient) return value_;
    const bool hasField = !field().empty();
    auto on = [this](const Json& e) { return value_.value(keyOf(e), Json(false)) == Json(true); };
    if (single()) {
        const Json& box = rows_[0][0];
        if (!on(box)) return nullptr;
        return hasField ? box.value("value", Json()) : Json{{keyOf(box), box.value("value", Json())}};
    }
    Json out = hasField ? Json::array() : Json::object();
    for (const Json& row : rows_) {
        if (!row.is_array()) continue;
        for (const Json& e : row) {
            // Fixed entries count as on whatever the map says, so a configuration cannot drop them
            // from the server form.
            if (!e.is_object() || !(on(e) || isFixed(e))) continue;
            if (hasField && e.contains("value")) out.push_back(e["value"]);
            if (!hasField && !keyOf(e).empty()) out[keyOf(e)] = e.value("value", Json());
        }
    }
    return out;
}
