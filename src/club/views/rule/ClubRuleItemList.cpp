/*
 * Builds the widgets of a rule template in a scroll view, shows or hides those that depend on
 * another item, and collects their values into a form. The constructor creates the visible
 * widgets, initialises them against the working copy userRuleConfig_, and then listens for
 * changes. onChanged re-examines the dependents of the changed field and lays the list out again.
 * Two lists describe the same widgets and must change together: positions_ ties each one to its
 * place in the template, and ruleItems_ holds the order for initialising and collecting.
 */
#include "club/views/rule/ClubRuleItemList.h"

#include <algorithm>

#include "club/config/ClubEventConfig.h"
#include "club/views/rule/ClubRuleItemCascadeRadioGroup.h"
#include "club/views/rule/ClubRuleItemCheckBoxGroup.h"
#include "club/views/rule/ClubRuleItemConsumption.h"
#include "club/views/rule/ClubRuleItemInputNumber.h"
#include "club/views/rule/ClubRuleItemPopRadioGroup.h"
#include "club/views/rule/ClubRuleItemRadioGroupText.h"
#include "club/views/rule/ClubRuleItemText.h"
#include "common/model/RuleFieldPath.h"
#include "common/model/RuleTemplateManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/Service.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "record/Record.h"

namespace {

using Type = RuleTemplateManager::RuleItemType;

std::string fieldOf(const Json& item) {
    return RuleFieldPath::pathOf(item.value("field", Json()));
}

// The lists' numbers under one director, which make their listener tags.
struct ListSerials {
    int64_t last = 0;
};

int64_t nextListSerial() {
    // Incremented before use, so the first list under a director gets 1.
    return ++currentService<ListSerials>().last;
}

}  // namespace

// Registers the counter that nextListSerial reads, so it has to run before the first list is
// constructed under this director.
void ClubRuleItemList::createSerials(eng::Director& director) {
    director.createService<ListSerials>();
}

ClubRuleItemList::ClubRuleItemList(const Json& clientTemplate, eng::Size viewSize, const Json& userRuleConfig)
    : rule_(clientTemplate.is_object() ? clientTemplate : Json::object()),
      viewSize_(viewSize),
      userRuleConfig_(userRuleConfig.is_object() ? userRuleConfig : Json::object()),
      tag_("ClubRuleItemList" + std::to_string(nextListSerial())) {
    setAnchorPoint({0, 0});
    setContentSize(viewSize);
    auto scroll = std::make_unique<eng::ScrollView>();
    scroll->setDirection(eng::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(viewSize);
    scroll->setClippingEnabled(true);
    scroll_ = &addChild(std::move(scroll));
    consumption_ = rule_.value("consumption", Json());
    const Json blocks = rule_.value("list", Json());
    // Without a list of blocks or a cost table the view stays empty and no listener is registered.
    // The methods that read rule_["list"] directly rely on this early return.
    if (!blocks.is_array() || !consumption_.is_object()) {
        building_ = false;
        layout();
        return;
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b].is_array()) continue;
        for (std::size_t i = 0; i < blocks[b].size(); ++i) {
            // Positions are indices in the template and count hidden items too, so an item that
            // appears later finds its place among the others.
            if (blocks[b][i].is_object() && isVisible(blocks[b][i]))
                addWidget(blocks[b][i], {static_cast<int>(b), static_cast<int>(i)});
        }
    }
    // Items with a field first, from the end of the list order, each one's value written into
    // the working configuration before the next; the others afterwards from the completed one.
    for (auto it = ruleItems_.rbegin(); it != ruleItems_.rend(); ++it) {
        if (!(*it)->isAfterInitUserRuleConfig()) initWidget(**it);
    }
    for (auto it = ruleItems_.rbegin(); it != ruleItems_.rend(); ++it) {
        if ((*it)->isAfterInitUserRuleConfig()) initWidget(**it);
    }
    // From here on isVisible asks the shown widgets for their values; before this point they may
    // not have been initialised.
    building_ = false;
    layout();
    // Comes after layout, which gives the inner container its size.
    scroll_->jumpToTop();
    // Registered last, so changes raised while the items were being initialised do not reach
    // onChanged.
    EventUtils::registeEventListener(tag_, clubEventConfig::RULE_ITEM_CHANGED,
                                     [this](Json& e) { onChanged(e.value("data", Json::object())); });
}

ClubRuleItemList::~ClubRuleItemList() {
    // The listener holds this, so it must go with the list; the serial in the tag keeps the
    // listeners of other lists in place.
    EventUtils::removeAllListeners(tag_);
}

// The widget is returned without a parent, so that initialValueOf can use one as a throwaway probe
// and addWidget can attach one. The separator starts as false because layout decides it. Types not
// listed fall back to the plain base item.
std::unique_ptr<ClubRuleItemBase> ClubRuleItemList::makeWidget(const Json& item) const {
    switch (Record::integer(item, "type", Type::Unknown)) {
        case Type::RadioGroup:
            return std::make_unique<ClubRuleItemRadioGroup>(item, false, scroll_);
        case Type::Text:
            return std::make_unique<ClubRuleItemText>(item, false, scroll_);
        case Type::InputNumber:
            return std::make_unique<ClubRuleItemInputNumber>(item, false, scroll_);
        case Type::Consumption:
            return std::make_unique<ClubRuleItemConsumption>(item, false, consumption_, scroll_);
        case Type::ConsumptionDisplay:
            return std::make_unique<ClubRuleItemConsumptionDisplay>(item, false, consumption_, scroll_);
        case Type::CheckBoxGroup:
            return std::make_unique<ClubRuleItemCheckBoxGroup>(item, false, scroll_);
        case Type::CascadeRadioGroup:
            return std::make_unique<ClubRuleItemCascadeRadioGroup>(item, false, scroll_);
        case Type::PopRadioGroup:
            return std::make_unique<ClubRuleItemPopRadioGroup>(item, false, scroll_);
        case Type::RadioGroupText:
            return std::make_unique<ClubRuleItemRadioGroupText>(item, false, scroll_);
        default:
            return std::make_unique<ClubRuleItemBase>(item, false, scroll_);
    }
}

// Used while the controlling item has no initialised widget, either during construction or because
// it is hidden itself. The first item in template order with the field decides; null means that
// there is none or that it has no value.
Json ClubRuleItemList::initialValueOf(const std::string& field) const {
    for (const Json& block : rule_["list"]) {
        if (!block.is_array()) continue;
        for (const Json& item : block) {
            if (!item.is_object() || fieldOf(item) != field) continue;
            // The value the controlling item takes from the working configuration alone.
            std::unique_ptr<ClubRuleItemBase> probe = makeWidget(item);
            probe->initWithUserRuleConfig(userRuleConfig_);
            return probe->getValue(true);
        }
    }
    return nullptr;
}

// An item without a parent object is shown. Otherwise the controlling value, as text, must be a
// key of parent holding literal true: with {"field": "mode", "2": true} the value 2 shows the item
// and 3 hides it. A null value or a parent without a field hides it.
bool ClubRuleItemList::isVisible(const Json& item, const Json* changedField, const Json* changedValue) const {
    const Json parent = item.value("parent", Json());
    if (!parent.is_object()) return true;
    const std::string controlling = RuleFieldPath::pathOf(parent.value("field", Json()));
    if (controlling.empty()) return false;
    Json value;
    // The value from the event takes precedence over what a widget or the working configuration
    // holds.
    if (changedField && changedValue && RuleFieldPath::pathOf(*changedField) == controlling) {
        value = *changedValue;
    } else if (const ClubRuleItemBase* shown = building_ ? nullptr : findByField(controlling)) {
        value = shown->getValue(true);
    } else {
        value = initialValueOf(controlling);
    }
    if (value.is_null()) return false;
    const std::string key = value.is_string() ? value.get<std::string>() : value.dump();
    return parent.value(key, Json(false)) == Json(true);
}

void ClubRuleItemList::addWidget(const Json& item, Pos pos) {
    std::unique_ptr<ClubRuleItemBase> w = makeWidget(item);
    ClubRuleItemBase& placed = scroll_->getInnerContainer().addChild(std::move(w));
    // Appended at the end on purpose: onChanged takes positions_.back() as the widget just added.
    positions_.push_back({&placed, pos});
    // Within its block the list keeps the later items first.
    auto at = std::find_if(ruleItems_.begin(), ruleItems_.end(), [&](ClubRuleItemBase* other) {
        const Pos o = posOf(*other);
        // Blocks ascend while indices within a block descend. Two blocks of two items are kept as
        // (0,1), (0,0), (1,1), (1,0), and the constructor, walking backwards, initialises (1,0),
        // (1,1), (0,0), (0,1).
        return o.block > pos.block || (o.block == pos.block && o.index < pos.index);
    });
    ruleItems_.insert(at, &placed);
}

ClubRuleItemList::Pos ClubRuleItemList::posOf(const ClubRuleItemBase& w) const {
    for (const auto& [widget, pos] : positions_) {
        if (widget == &w) return pos;
    }
    return {};
}

void ClubRuleItemList::initWidget(ClubRuleItemBase& w) {
    w.initWithUserRuleConfig(userRuleConfig_);
    initOrder_.push_back(w.titleText());
    const Json v = w.getValue(true);
    // Written back so that widgets initialised later, and the probes of initialValueOf, see the
    // value this one settled on. Without a field there is no path to write to, and a null would
    // wipe out what is configured.
    if (!w.field().empty() && !v.is_null()) RuleFieldPath::set(userRuleConfig_, w.field(), v);
}

ClubRuleItemBase* ClubRuleItemList::findByField(const std::string& field) const {
    // Items without a field have an empty one, so an empty search would otherwise match the first
    // of them.
    if (field.empty()) return nullptr;
    for (ClubRuleItemBase* w : ruleItems_) {
        if (w->field() == field) return w;
    }
    return nullptr;
}

std::vector<std::string> ClubRuleItemList::shownTitles() const {
    std::vector<std::pair<Pos, std::string>> byPos;
    for (const auto& [w, pos] : positions_) byPos.push_back({pos, w->titleText()});
    // positions_ is in order of insertion, which differs from the template order once an item has
    // appeared later on.
    std::sort(byPos.begin(), byPos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& p : byPos) out.push_back(p.second);
    return out;
}

void ClubRuleItemList::onChanged(const Json& event) {
    retired_.clear();
    // Every widget hears of the change, even when the field is empty and nothing depends on it.
    for (ClubRuleItemBase* w : ruleItems_) w->onRuleItemChanged(event);
    const Json field = event.value("ruleItem", Json::object()).value("field", Json());
    if (RuleFieldPath::pathOf(field).empty()) return;
    const Json value = event.value("value", Json());
    ClubRuleItemBase* changed = nullptr;
    for (ClubRuleItemBase* w : ruleItems_) {
        if (w->serial() == event.value("target", Json(-1))) changed = w;
    }
    const Pos changedPos = changed ? posOf(*changed) : Pos{};
    // Read before widgets come and go, because layout resizes the inner container.
    const float before = scroll_->getContentOffset().y;
    // Keeps the changed item in place on screen. Positions count from the bottom, so an item added
    // below it in the same section pushes it up by its height, and the offset drops by as much:
    // -200 with a new item 60 high becomes -260. Items above it do not move it and add no shift.
    float shift = 0;
    const Json blocks = rule_["list"];
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b].is_array()) continue;
        for (std::size_t i = 0; i < blocks[b].size(); ++i) {
            const Json& item = blocks[b][i];
            const Json parent = item.is_object() ? item.value("parent", Json()) : Json();
            if (!parent.is_object() ||
                RuleFieldPath::pathOf(parent.value("field", Json())) != RuleFieldPath::pathOf(field))
                continue;
            const Pos pos{static_cast<int>(b), static_cast<int>(i)};
            // The event's value is passed along, so the decision rests on the new state.
            const bool show = isVisible(item, &field, &value);
            auto shown = std::find_if(positions_.begin(), positions_.end(), [&](const auto& p) {
                return p.second.block == pos.block && p.second.index == pos.index;
            });
            const bool later = changedPos < pos;
            if (show && shown == positions_.end()) {
                addWidget(item, pos);
                // Initialised before its height is taken, so the shift uses the height that layout
                // will use.
                initWidget(*positions_.back().first);
                if (later) shift -= positions_.back().first->height();
            } else if (!show && shown != positions_.end()) {
                // Copied out first, since erasing from positions_ invalidates the iterator.
                ClubRuleItemBase* gone = shown->first;
                if (later) shift += gone->height();
                ruleItems_.erase(std::find(ruleItems_.begin(), ruleItems_.end(), gone));
                positions_.erase(shown);
                // Detached now, destroyed at the next change: it may still be on the call stack.
                retired_.push_back(gone->getParent()->detachChild(*gone));
            }
        }
    }
    // The inner size has to be final before the offset is set against it.
    layout();
    scroll_->setContentOffset({scroll_->getContentOffset().x, before + shift});
}

void ClubRuleItemList::layout() {
    std::vector<std::vector<ClubRuleItemBase*>> sections;
    std::vector<std::pair<Pos, ClubRuleItemBase*>> sorted;
    for (const auto& [w, pos] : positions_) sorted.push_back({pos, w});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lastBlock = -1;
    for (const auto& [pos, w] : sorted) {
        // A block with no visible item gets no section, and so no frame or gap. Starting from -1
        // makes the first item open one.
        if (pos.block != lastBlock) sections.emplace_back();
        lastBlock = pos.block;
        sections.back().push_back(w);
    }
    // Two edge gaps plus one gap between neighbours: three sections need two. The test for empty
    // avoids subtracting 1 from an unsigned zero.
    float height = EDGE_GAP * 2 + (sections.empty() ? 0 : SECTION_GAP * (sections.size() - 1));
    for (const auto& s : sections) {
        for (const ClubRuleItemBase* w : s) height += w->height();
    }
    contentHeight_ = height;
    // Never lower than the view, so that short content starts at the top rather than at the
    // bottom.
    const float inner = std::max(height, viewSize_.height);
    scroll_->setInnerContainerSize({viewSize_.width, inner});
    // Frames depend on the section heights and are made anew on each layout; frames_ holds plain
    // pointers, so it is cleared along with them.
    for (eng::Node* frame : frames_) scroll_->getInnerContainer().removeChild(*frame);
    frames_.clear();
    float y = inner - EDGE_GAP;
    for (const auto& s : sections) {
        const float top = y;
        for (std::size_t i = 0; i < s.size(); ++i) {
            y -= s[i]->height();
            s[i]->setPosition(FRAME_INSET / 2, y);
            // The last item of a section has no line below it.
            s[i]->setSeparatorVisible(i + 1 < s.size());
        }
        placeFrame(y, top - y);
        y -= SECTION_GAP;
    }
    // Content that fits the view cannot be dragged: 500 in a view of 600 turns touch off.
    scroll_->setTouchEnabled(height > viewSize_.height);
}

// A section's framed background under its items, with the darker column behind their titles.
void ClubRuleItemList::placeFrame(float bottom, float height) {
    ResManager& res = ResManager::getInstance();
    ResManager::SpriteOptions nine;
    nine.scale9 = true;
    nine.size = eng::Size{viewSize_.width - FRAME_INSET, height};
    auto frame = res.loadSprite(SECTION_FRAME, nine);
    frame->setAnchorPoint({0, 0});
    frame->setPosition(FRAME_INSET / 2, bottom);
    // The same options are reused with just the size changed, which keeps the nine-slice scaling
    // for the title column.
    nine.size = eng::Size{TITLE_COLUMN, height};
    auto titles = res.loadSprite(SECTION_TITLES, nine);
    titles->setAnchorPoint({0, 0});
    frame->addChild(std::move(titles), 0, "titles");
    // Order -1 draws the frame behind the items. The title column is a child of the frame, so
    // layout removes both at once.
    frames_.push_back(&scroll_->getInnerContainer().addChild(std::move(frame), -1, "sectionFrame"));
}

Json ClubRuleItemList::getUserRuleConfig(bool toClient) {
    Json form = Json::object();
    for (ClubRuleItemBase* w : ruleItems_) {
        const Json v = w->getValue(toClient);
        const Json& item = w->ruleItem();
        // The three cases exclude each other: a value goes to the item's field; failing that, the
        // template's fixed "fields" are written as they are; failing that, an object from an item
        // without a field is spread out by path.
        if (!w->field().empty() && !v.is_null()) {
            RuleFieldPath::set(form, w->field(), v);
        } else if (item.value("fields", Json()).is_object()) {
            for (const auto& [path, fixed] : item["fields"].items()) RuleFieldPath::set(form, path, fixed);
        } else if (w->field().empty() && v.is_object()) {
            for (const auto& [path, member] : v.items()) RuleFieldPath::set(form, path, member);
            // Skipped for the client form, which carries just the states. For the server, a
            // checked box with extraValues [{"field": "b", "value": 2}] also sets b to 2.
            if (!toClient && Record::integer(item, "type", Type::Unknown) == Type::CheckBoxGroup) {
                // A checked box also carries its extra values into the server form.
                for (const Json& row : item.value("rows", Json::array())) {
                    if (!row.is_array()) continue;
                    for (const Json& e : row) {
                        // Looks in the form that the loop above has just filled, so a box that is
                        // not in it adds nothing.
                        const Json* on = e.is_object() ? RuleFieldPath::find(form, fieldOf(e)) : nullptr;
                        const Json extras = e.is_object() ? e.value("extraValues", Json()) : Json();
                        if (!on || *on == Json(false) || !extras.is_array()) continue;
                        for (const Json& x : extras) {
                            if (x.is_object())
                                RuleFieldPath::set(form, RuleFieldPath::pathOf(x.value("field", Json())),
                                                   x.value("value", Json()));
                        }
                    }
                }
            }
        }
    }
    RuleFieldPath::removeEmpty(form);
    if (toClient) {
        // Merged by top-level key, so keys missing from the form, such as those of hidden items,
        // keep their configured values for when the items appear again. The server form is left
        // out because it holds values where the widgets expect states.
        for (const auto& [key, v] : form.items()) userRuleConfig_[key] = v;
    }
    return form;
}
