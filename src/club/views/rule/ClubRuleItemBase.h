#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
class Label;
class Sprite;
}  // namespace eng

// One rule item of the rule list: its title, its current value and the separator under it.
// The list initialises it from the working configuration and collects its value for the two
// forms; a change raises RULE_ITEM_CHANGED {target, ruleItem, value, selectedIdx}, `target`
// being the widget's serial. This plain form stands for an item of an unknown type: it shows
// "未实现的类型" and gives no value. Main thread only.
class ClubRuleItemBase : public eng::Node {
public:
    // Makes the director's numbering of items (the club start does).
    static void createSerials(eng::Director& director);
    static constexpr float CELL_HEIGHT = 80;
    static constexpr float OFFSET_X = 150;

    // `clipView`: the list's scroll view; the widget's taps count only inside its visible area.
    ClubRuleItemBase(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    const Json& ruleItem() const { return ruleItem_; }
    int64_t serial() const { return serial_; }
    std::string titleText() const;
    // The item's field path, "" without one.
    std::string field() const;

    virtual void initWithUserRuleConfig(const Json& config);
    // The value for the client form (toClient) or the server form; null when it has none.
    virtual Json getValue(bool toClient) const { return value_; }
    // Items without a field, and radio items with text, are initialised after the others.
    virtual bool isAfterInitUserRuleConfig() const;
    // Another item changed; the cost items and radio items with text follow some of them.
    virtual void onRuleItemChanged(const Json& event) {}
    void setSeparatorVisible(bool visible);
    float height() const { return getContentSize().height; }

protected:
    void setRows(int rows);
    eng::Node* clipView() const { return clip_.get(); }
    // A tap on one of the widget's nodes, recognised without taking the touch from the list.
    void onTap(eng::Node& node, std::function<void()> callback, bool tint = false) const;
    void dispatch(const Json& data = Json::object());
    // Labels in the club font at 24 points.
    eng::Label& addText(const std::string& text, float x, float y, uint8_t r, uint8_t g, uint8_t b);
    // The configuration's value at a path, or null.
    static Json valueAt(const Json& config, const std::string& path);

    Json ruleItem_;
    Json value_;

private:
    int64_t serial_;
    eng::NodeRef clip_;
    eng::Sprite* separator_ = nullptr;
};
