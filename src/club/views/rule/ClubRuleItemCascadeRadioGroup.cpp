/*
 * Keeps a first-level position and an optional second-level one, both counted from 0, while the
 * button groups count from 1. Taps enter through `chooseFirst` and `chooseSecond`, stored values
 * through `matchEntry`, and all of them end in `selectIndex`, which updates the positions and the
 * buttons. Only the two tap paths then dispatch a change. The value is stored either under the
 * item's own field or under a field of the chosen entry, and both reading and writing branch on
 * that.
 */
#include "club/views/rule/ClubRuleItemCascadeRadioGroup.h"

#include "club/views/rule/UIRadioButton.h"
#include "club/views/rule/UIRadioButtonGroup.h"
#include "common/model/RuleFieldPath.h"

namespace {

constexpr float kSpacing = 200;

}  // namespace

ClubRuleItemCascadeRadioGroup::ClubRuleItemCascadeRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    entries_ = ruleItem_.value("values", Json::array());
    if (!entries_.is_array()) entries_ = Json::array();
    // Entries that are not objects are dropped before any position is given out, so positions
    // refer to the filtered list: in ["x", A, B], A is 0. Later code can then call `value` on each
    // entry.
    Json kept = Json::array();
    for (const Json& e : entries_) {
        if (e.is_object()) kept.push_back(e);
    }
    entries_ = std::move(kept);
    // Two rows are 160 high: the first line is centred at 120, the second at 40, and the title
    // between them at 80.
    setRows(2);
    const Json interval = ruleItem_.value("interval", Json());
    const float spacing = interval.is_number() && interval.get<float>() > 0 ? interval.get<float>() : kSpacing;
    firstGroup_ = &addChild(makeGroup(entries_, spacing, CELL_HEIGHT * 1.5f));
    firstGroup_->addEventListener([this](int position, UIRadioButton&) { chooseFirst(position - 1); });
}

// One line of buttons from the value column, vertically centred on `centre`.
std::unique_ptr<UIRadioButtonGroup> ClubRuleItemCascadeRadioGroup::makeGroup(const Json& choices, float spacing,
                                                                             float centre) const {
    auto group = std::make_unique<UIRadioButtonGroup>();
    float x = OFFSET_X;
    for (const Json& choice : choices) {
        UIRadioButton& button = group->addRadioButton(std::make_unique<UIRadioButton>(choice, clipView()));
        button.setPosition(x, centre - button.getContentSize().height / 2);
        x += spacing;
    }
    return group;
}

// The second line shows the entry's own choices; it is made again only when the entry changes,
// so a tap on one of its buttons never removes the button under the finger.
void ClubRuleItemCascadeRadioGroup::showSecond(int first) {
    // `shownFirst_` starts at -1, so the first call gets past this test. An entry without a second
    // line also gets past it each time, with nothing to remove.
    if (secondGroup_ && shownFirst_ == first) return;
    if (secondGroup_) secondGroup_->removeFromParent();
    secondGroup_ = nullptr;
    shownFirst_ = first;
    if (!hasSecond(entry(first))) return;
    const Json interval = entry(first).value("interval", Json());
    const float spacing = interval.is_number() && interval.get<float>() > 0 ? interval.get<float>() : kSpacing;
    secondGroup_ = &addChild(makeGroup(entry(first)["values"], spacing, CELL_HEIGHT / 2));
    secondGroup_->addEventListener([this](int position, UIRadioButton&) { chooseSecond(position - 1); });
}

bool ClubRuleItemCascadeRadioGroup::hasSecond(const Json& entry) {
    return entry.contains("values") && entry["values"].is_array() && !entry["values"].empty();
}

std::optional<int> ClubRuleItemCascadeRadioGroup::secondOf(const Json& entry, const Json& value) {
    if (!hasSecond(entry)) return std::nullopt;
    const Json& list = entry["values"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_object() && list[i].value("value", Json()) == value) return static_cast<int>(i);
    }
    return std::nullopt;
}

// When the entry's default is missing or names none of its choices, the first choice is taken.
std::optional<int> ClubRuleItemCascadeRadioGroup::defaultSecond(const Json& entry) {
    if (!hasSecond(entry)) return std::nullopt;
    return secondOf(entry, entry.value("defaultValue", Json())).value_or(0);
}

// A `second` that is given must be a valid position among the entry's choices, as it is not
// checked here; for an entry without a second level it is ignored. Selecting entry 1 with choice 2
// stores 2 under key 1 and marks button 2 above and button 3 below.
void ClubRuleItemCascadeRadioGroup::selectIndex(int first, std::optional<int> second) {
    if (first < 0 || first >= static_cast<int>(entries_.size())) return;
    first_ = first;
    second_ = hasSecond(entry(first)) ? second : std::nullopt;
    if (second_) remembered_[first] = *second_;
    firstGroup_->selectIndex(first + 1);
    showSecond(first);
    if (secondGroup_ && second_) secondGroup_->selectIndex(*second_ + 1);
}

// The choice remembered under the entry goes before its default: after choice 2 under entry 0, a
// visit to entry 1 and back shows choice 2 again.
void ClubRuleItemCascadeRadioGroup::chooseFirst(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const auto it = remembered_.find(index);
    selectIndex(index, it != remembered_.end() ? std::optional<int>(it->second) : defaultSecond(entry(index)));
    dispatch({{"selectedIdx", index + 1}});
}

void ClubRuleItemCascadeRadioGroup::chooseSecond(int index) {
    if (!hasSecond(entry(first_)) || index < 0 || index >= static_cast<int>(entry(first_)["values"].size())) return;
    // The first position is unchanged, so the second line is not rebuilt and only its selection
    // moves.
    selectIndex(first_, index);
    dispatch();
}

bool ClubRuleItemCascadeRadioGroup::matchEntry(const Json& e, int index, const Json& value) {
    // Ruled out first, because an entry without a `value` also reads as null and would match.
    if (value.is_null()) return false;
    // An entry with a second level is recognised only by one of its choices; its own `value` is
    // not looked at.
    if (hasSecond(e)) {
        if (const auto s = secondOf(e, value)) {
            selectIndex(index, s);
            return true;
        }
        return false;
    }
    if (e.value("value", Json()) != value) return false;
    selectIndex(index, std::nullopt);
    return true;
}

void ClubRuleItemCascadeRadioGroup::initWithUserRuleConfig(const Json& config) {
    if (entries_.empty()) return;
    if (!field().empty()) {
        Json v = valueAt(config, field());
        // With a field on the item, one value decides: the stored one, else the item's default. If
        // no entry matches it, the first entry is taken with its default choice.
        if (v.is_null()) v = ruleItem_.value("defaultValue", Json());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (matchEntry(entries_[i], static_cast<int>(i), v)) return;
        }
        selectIndex(0, defaultSecond(entry(0)));
        return;
    }
    // Without a field on the item, each entry is looked up under its own path and the first match
    // wins. With entries at "a" and "b" and a configuration holding only a matching "b", the
    // second entry is selected.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Json c = valueAt(config, RuleFieldPath::pathOf(entries_[i].value("field", Json())));
        if (matchEntry(entries_[i], static_cast<int>(i), c)) return;
    }
    int chosen = 0;
    // In this form the item's default names an entry by its `field`, not by a value. No match
    // leaves the first entry.
    const Json wanted = ruleItem_.value("defaultValue", Json());
    if (!wanted.is_null()) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].value("field", Json()) == wanted) {
                chosen = static_cast<int>(i);
                break;
            }
        }
    }
    selectIndex(chosen, defaultSecond(entry(chosen)));
}

// With a field on the item the bare value is returned. Otherwise the path comes with it, as {"b":
// 3} for an entry at "b" whose value is 3, since the path depends on the entry chosen. An entry
// without a path or a value gives null.
Json ClubRuleItemCascadeRadioGroup::getValue(bool) const {
    if (entries_.empty()) return nullptr;
    const Json& e = entries_[first_];
    const Json v = second_ ? e["values"][*second_].value("value", Json()) : e.value("value", Json());
    if (!field().empty()) return v;
    const std::string path = RuleFieldPath::pathOf(e.value("field", Json()));
    if (path.empty() || v.is_null()) return nullptr;
    return Json{{path, v}};
}
