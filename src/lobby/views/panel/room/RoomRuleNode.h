#pragma once

#include "core/Json.h"
#include "engine/ui/Widget.h"

class RoomData;

// The room's rules as a list item: the heading "玩法规则", a separator and one rich-text line per
// rule line of the room's configuration, laid out bottom-up at once from the room.
class RoomRuleNode : public eng::Widget {
public:
    static constexpr float WIDTH = 300.f;

    explicit RoomRuleNode(const RoomData& room);
    // From rule lines [{title, msg}] as the rule-template store gives them.
    explicit RoomRuleNode(const Json& lines);
};
