#pragma once

#include <functional>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class UIRadioButtonGroup;

// The club's radio button over one choice {title, value}: the round mark at its bottom-left and
// the caption 48 points to its right, vertically centred on the mark. A tap inside the clipping
// view selects it in its group, tells the group's listener and then, when the button is still
// there, its own listener. Anchored at its bottom-left. Main thread only.
class UIRadioButton : public eng::Node {
public:
    static constexpr const char* SELECTED_IMAGE = "club/common/A/10.png";
    static constexpr const char* UNSELECTED_IMAGE = "club/common/A/11.png";
    static constexpr float CAPTION_X = 48;
    using Listener = std::function<void(UIRadioButton& button)>;

    // `clipView`: the list whose visible area takes the taps; none takes them anywhere.
    UIRadioButton(const Json& choice, eng::Node* clipView);

    const Json& item() const { return item_; }
    UIRadioButtonGroup* group() const { return group_; }
    void setGroup(UIRadioButtonGroup* group) { group_ = group; }
    void selected() { show(true); }
    void unselected() { show(false); }
    bool isSelected() const { return selected_; }
    void addEventListener(Listener listener) { listener_ = std::move(listener); }
    const eng::Label& caption() const { return *caption_; }

private:
    void show(bool on);
    void onTap();

    Json item_;
    UIRadioButtonGroup* group_ = nullptr;
    eng::Sprite* on_ = nullptr;
    eng::Sprite* off_ = nullptr;
    eng::Label* caption_ = nullptr;
    bool selected_ = false;
    Listener listener_;
};
