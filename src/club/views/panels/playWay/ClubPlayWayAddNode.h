#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The last row of a floor's rule-set list: one button "添加<floor>新玩法" that adds a rule set.
// Always as wide as the screen allows; the button taps through the list so that it still
// scrolls. Its origin is its lower-left corner. Main thread only.
class ClubPlayWayAddNode : public BaseNode {
public:
    using Listener = std::function<void(ClubPlayWayAddNode&)>;
    struct Props {
        Json playWay;
        eng::Node* listView = nullptr;
        Listener listener;
    };

    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_play_way_add";

    explicit ClubPlayWayAddNode(Props props);

    eng::Node* button() const;
};
