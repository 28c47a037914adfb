/*
 * Steps a number by one from two layout buttons. Taps, minus() and plus() all run step(), which
 * clamps the result, shows it through setValue() and then tells the listener. setValue() alone
 * neither clamps nor notifies.
 */
#include "club/views/rule/InputNumber.h"

#include <algorithm>
#include <string>

#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "engine/draw/Label.h"

InputNumber::InputNumber(int64_t value, std::optional<int64_t> min, std::optional<int64_t> max, eng::Node* clipView)
    : BaseNode("InputNumber", LAYOUT_PATH), value_(value), min_(min), max_(max) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) {
        if (eng::Node* minus = root->getChildByName("btnMinus")) {
            ClubAddOnPressAndOnReleaseComponent::run(*minus);
            ClubAddClickNoSwallowComponent::run(*minus, clipView, [this] { step(-1); });
        }
        if (eng::Node* add = root->getChildByName("btnAdd")) {
            ClubAddOnPressAndOnReleaseComponent::run(*add);
            ClubAddClickNoSwallowComponent::run(*add, clipView, [this] { step(1); });
        }
    }
    setValue(value);
}

void InputNumber::setValue(int64_t value) {
    value_ = value;
    eng::Node* root = layout();
    eng::Node* bg = root ? root->getChildByName("bg") : nullptr;
    if (auto* label = dynamic_cast<eng::Label*>(bg ? bg->getChildByName("label") : nullptr)) {
        label->setString(std::to_string(value));
    }
}

void InputNumber::step(int by) {
    int64_t next = value_ + by;
    // With a maximum of 10, a plus at 10 gives 11 and falls back to 10; a minus from a preset 15
    // gives 14 and also lands on 10.
    if (min_) next = std::max(next, *min_);
    if (max_) next = std::min(next, *max_);
    setValue(next);
    if (listener_) {
        // Runs a copy, because the callback may replace listener_ or destroy this stepper while it
        // is running.
        Listener listener = listener_;
        listener(value_);
    }
}
