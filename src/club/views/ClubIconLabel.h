#pragma once

#include <cstdint>

#include "core/Json.h"
#include "engine/core/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// An item icon with a count behind a "*": the icon at the origin at 0.3 of its size, the label
// at x 30, left-centred, in the club font (24 points, the rule items' value colour). The
// label starts as "*0". An icon is an item id (the item's picture), a picture path, or none.
// Main thread only.
class ClubIconLabel : public eng::Node {
public:
    static constexpr float ICON_SCALE = 0.3f;
    static constexpr float LABEL_X = 30;
    static constexpr int FONT_SIZE = 24;

    explicit ClubIconLabel(const Json& icon = nullptr);

    void setNumber(int64_t count);
    // {itemId, count}: the item's icon and its count.
    void setItemConfig(const Json& config);

    const eng::Sprite* icon() const { return icon_; }
    const eng::Label& label() const { return *label_; }

private:
    void setIcon(const Json& icon);

    eng::Sprite* icon_ = nullptr;
    eng::Label* label_ = nullptr;
};
