/*
 * Builds what rule rows have in common and gives derived items helpers for text, taps, path lookup
 * and change events. The constructor draws a number from a service of the current director, so
 * `createSerials` must have run before the first item is made. A change ends in `dispatch`, which
 * reads the item's value at that moment.
 */
#include "club/views/rule/ClubRuleItemBase.h"

#include "club/config/ClubEventConfig.h"
#include "club/config/ClubResConfig.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "common/model/RuleFieldPath.h"
#include "common/model/RuleTemplateManager.h"
#include "core/event/EventUtils.h"
#include "core/util/Service.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace {

// The items' numbers under one director: each item names itself by one in its events.
struct ItemSerials {
    int64_t last = 0;
};

// Incremented before it is returned, so the first item gets 1 and 0 is never handed out.
int64_t nextSerial() {
    return ++currentService<ItemSerials>().last;
}

}  // namespace

void ClubRuleItemBase::createSerials(eng::Director& director) {
    director.createService<ItemSerials>();
}

ClubRuleItemBase::ClubRuleItemBase(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ruleItem_(ruleItem.is_object() ? ruleItem : Json::object()), serial_(nextSerial()) {
    if (clipView) clip_ = clipView->getRef();
    setAnchorPoint({0, 0});
    // The title does not exist yet, so this sets only the height. A derived constructor that calls
    // `setRows` later moves the title as well.
    setRows(1);
    const auto& c = clubRes::CLUB_RULE_ITEM_TITLE_COLOR;
    eng::Label& title = addText(titleText(), 64, CELL_HEIGHT / 2, c.r, c.g, c.b);
    title.setName("title");
    if (auto line = eng::Sprite::create(*eng::Director::getInstance(), "club/common/Q/1.png")) {
        line->setPosition(570, 4);
        line->setName("separator");
        separator_ = &addChild(std::move(line));
        separator_->setVisible(separator);
    }
    // A missing type is treated like the unknown one.
    if (ruleItem_.value("type", Json(0)) == Json(RuleTemplateManager::RuleItemType::Unknown) ||
        !ruleItem_.contains("type")) {
        const auto& t = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
        addText("未实现的类型", OFFSET_X, CELL_HEIGHT / 2, t.r, t.g, t.b).setName("unknown");
    }
}

std::string ClubRuleItemBase::titleText() const {
    const auto it = ruleItem_.find("title");
    return it != ruleItem_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string ClubRuleItemBase::field() const {
    return RuleFieldPath::pathOf(ruleItem_.value("field", Json()));
}

void ClubRuleItemBase::initWithUserRuleConfig(const Json& config) {}

bool ClubRuleItemBase::isAfterInitUserRuleConfig() const {
    return field().empty() ||
           ruleItem_.value("type", Json(0)) == Json(RuleTemplateManager::RuleItemType::RadioGroupText);
}

void ClubRuleItemBase::onTap(eng::Node& node, std::function<void()> callback, bool tint) const {
    if (tint) ClubAddOnPressAndOnReleaseComponent::run(node);
    ClubAddClickNoSwallowComponent::run(node, clip_.get(), std::move(callback));
}

void ClubRuleItemBase::setSeparatorVisible(bool visible) {
    if (separator_) separator_->setVisible(visible);
}

// Fewer than one row counts as one: 0 gives a height of 80, while 2 gives 160 with the title at
// 80.
void ClubRuleItemBase::setRows(int rows) {
    setContentSize({0, CELL_HEIGHT * std::max(rows, 1)});
    // Titles and the separator stay centred and at the bottom of the item.
    if (eng::Node* title = getChildByName("title")) title->setPositionY(getContentSize().height / 2);
}

// The caller's extra keys are kept, but `target`, `ruleItem` and `value` are overwritten.
// `getValue` is virtual and asked for the server form here, so a derived item must update its
// selection before it dispatches.
void ClubRuleItemBase::dispatch(const Json& data) {
    Json event = data.is_object() ? data : Json::object();
    event["target"] = serial_;
    event["ruleItem"] = ruleItem_;
    event["value"] = getValue(false);
    EventUtils::dispatchEvent(clubEventConfig::RULE_ITEM_CHANGED, event);
}

eng::Label& ClubRuleItemBase::addText(const std::string& text, float x, float y, uint8_t r, uint8_t g, uint8_t b) {
    auto label = eng::Label::createWithTTF(*eng::Director::getInstance(), text, clubRes::CLUB_TTF_FONT, 24);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    label->setTextColor({r, g, b, 255});
    return addChild(std::move(label));
}

// Returns a copy. A path that is absent and one that holds null look the same to the caller.
Json ClubRuleItemBase::valueAt(const Json& config, const std::string& path) {
    const Json* v = RuleFieldPath::find(config, path);
    return v ? *v : Json();
}
