#pragma once

#include <functional>
#include <string>

#include "core/Json.h"

namespace eng {
class Node;
}

// A small help icon 6 points right of a node, vertically centred on it; the node grows to take
// it in (its width by the icon's width + 6, its height to the taller of the two). A tap on the
// icon, with the pressed look, shows the tips' `message` as a toast. Tips without a message
// text add nothing. The icon is a child of the node and ends with it. Main thread only.
class ClubAddTipsButtonComponent {
public:
    static constexpr const char* ICON = "club/common/A/12.png";
    static constexpr float GAP = 6;

    // `scrollParent`: the list the node scrolls in, whose visible rectangle bounds the taps.
    ClubAddTipsButtonComponent(eng::Node& node, Json tips, eng::Node* scrollParent = nullptr);
    void start();
    static void run(eng::Node& node, Json tips, eng::Node* scrollParent = nullptr);

    // The help icon as a child of `parent`, tapped through the list-friendly recogniser with
    // the pressed look; the club's rule rows use it too.
    static eng::Node& addIcon(eng::Node& parent, eng::Node* scrollParent, std::function<void()> onTap);

private:
    eng::Node& node_;
    Json tips_;
    eng::Node* scrollParent_;
};
