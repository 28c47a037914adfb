#pragma once

#include <string>

#include "core/Json.h"
#include "engine/core/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One check box of a check-box rule item: the box at its bottom-left and the caption 60 points
// to its right, vertically centred. It shows a state; the item keeps the states and flips them
// on a tap. Anchored at its bottom-left. Main thread only.
class ClubRuleItemCheckBox : public eng::Node {
public:
    static constexpr const char* CHECKED_IMAGE = "club/common/A/16.png";
    static constexpr const char* UNCHECKED_IMAGE = "club/common/A/15.png";
    static constexpr float CAPTION_X = 60;

    ClubRuleItemCheckBox(const Json& entry, const std::string& caption);

    const Json& item() const { return item_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

private:
    Json item_;
    eng::Sprite* on_ = nullptr;
    eng::Sprite* off_ = nullptr;
    bool selected_ = false;
};
