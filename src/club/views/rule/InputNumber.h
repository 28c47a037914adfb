#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/view/BaseNode.h"

// A number stepper from its layout: minus and plus by 1 within optional bounds, the number on
// the frame between them. After every tap the listener runs, also when a bound kept the value.
// Its buttons take taps inside the clipping view only, greyed while pressed. Main thread only.
class InputNumber : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_rule_item_input_number";
    using Listener = std::function<void(int64_t value)>;

    InputNumber(int64_t value, std::optional<int64_t> min, std::optional<int64_t> max, eng::Node* clipView);

    int64_t getValue() const { return value_; }
    // Shows the value as it is given.
    void setValue(int64_t value);
    void addEventListener(Listener listener) { listener_ = std::move(listener); }
    // What a tap on the minus and plus buttons does.
    void minus() { step(-1); }
    void plus() { step(1); }
    static constexpr float WIDTH = 272;
    static constexpr float HEIGHT = 48;

private:
    void step(int by);

    int64_t value_;
    std::optional<int64_t> min_, max_;
    Listener listener_;
};
