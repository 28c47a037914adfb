#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class UIRadioButtonGroup;

// The grid of choices a pop-up rule item opens: one radio button per choice, four to a line in
// cells of 180 by 80 points from the top, the current value selected. A pick tells the listener
// (position from 1, choice) and closes the panel; the close button closes it without a pick.
// May be open more than once.
class ClubPopRadioGroupPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.rule.ClubPopRadioGroupPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_radio_group_panel";
    static constexpr int PER_LINE = 4;
    static constexpr float CELL_WIDTH = 180;
    static constexpr float CELL_HEIGHT = 80;
    using Listener = std::function<void(int position, const Json& choice)>;

    // `args`: {choices, value}.
    explicit ClubPopRadioGroupPanel(const Json& args);
    static void registerClass();

    void addEventListener(Listener listener) { listener_ = std::move(listener); }
    UIRadioButtonGroup* group() const { return group_; }

protected:
    void onLoad() override;

private:
    void pick(int position, const Json& choice);

    Json choices_;
    Json value_;
    UIRadioButtonGroup* group_ = nullptr;
    Listener listener_;
};
