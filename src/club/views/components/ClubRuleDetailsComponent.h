#pragma once

#include "core/Json.h"

namespace eng {
class Node;
}

// On the right of a rule row: the text "规则详情" and the help icon, both centred in the row's
// 80-point height. A tap on the icon, with the pressed look, opens the details' `url` (only an
// absolute web address leaves the program). Details without a `url` text add nothing. Both
// are children of the row and end with it. Main thread only.
class ClubRuleDetailsComponent {
public:
    static constexpr float TEXT_X = 875;
    static constexpr float ICON_X = 955;
    static constexpr float ROW_HEIGHT = 80;
    static constexpr int FONT_SIZE = 24;

    ClubRuleDetailsComponent(eng::Node& row, Json details, eng::Node* scrollParent = nullptr);
    void start();
    static void run(eng::Node& row, Json details, eng::Node* scrollParent = nullptr);

private:
    eng::Node& row_;
    Json details_;
    eng::Node* scrollParent_;
};
