#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class RoomData;

// A private room's facts (rule name, room code, owner, rounds) over its rule lines, as the
// score sheet and the replay's rule dialog show them.
class RoomResultInfoItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_info_item";
    static constexpr float RULE_WIDTH = 358.f;
    static constexpr int RULE_FONT_SIZE = 24;

    explicit RoomResultInfoItem(std::shared_ptr<const RoomData> room);

    // The rule lines [{title, msg}] as one block, the first line on top; a line without a title
    // or a message is left out.
    static std::unique_ptr<eng::Node> makeRuleBlock(const Json& lines);

protected:
    void onLoad() override;

private:
    void showFacts(eng::Node& root);

    std::shared_ptr<const RoomData> room_;
};
