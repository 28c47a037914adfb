#pragma once

#include "core/view/BaseNode.h"
#include "engine/core/Color3B.h"

struct RecordResultLine;

// One statistic line of a result card: its name ending at the centre, its count right of it and
// the separator below.
class ShareTextItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_result_clipText";

    ShareTextItem(const RecordResultLine& line, eng::Color3B colour);
    void hideLine();
};
