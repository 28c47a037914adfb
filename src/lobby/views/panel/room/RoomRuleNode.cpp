/*
 * Builds the rule list in a single pass and sizes the node to fit. A room is first turned into a
 * JSON array of rule lines, so both constructors end in the same layout code. That code walks the
 * array backwards while a running height `y` climbs from the bottom, then puts the separator and
 * the heading above the last line placed.
 */
#include "lobby/views/panel/room/RoomRuleNode.h"

#include <algorithm>

#include "common/model/RuleTemplateManager.h"
#include "core/Global.h"
#include "core/component/RichText.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/model/RoomData.h"
#include "record/Record.h"

namespace {

constexpr float kGap = 5.f;
constexpr float kMinLine = 30.f;
constexpr int kFontSize = 22;
constexpr const char* kBoldFont = LobbyResConfig::LOBBY_BOLD_FONT;

// A room without a configuration is looked up with an empty object, so the later steps get an
// object in that case too.
Json detailsOf(const RoomData& room) {
    const Json config = room.getRoomConfig().value_or(Json::object());
    const std::string templateId = Record::id(config, "templateId", room.getRuleTemplate());
    return RuleTemplateManager::getRuleDetails(config, templateId, room.getRuleChannel());
}

}  // namespace

RoomRuleNode::RoomRuleNode(const RoomData& room) : RoomRuleNode(detailsOf(room)) {}

RoomRuleNode::RoomRuleNode(const Json& lines) {
    eng::Director& director = *eng::Director::getInstance();
    float y = kGap;
    // Anything but an array counts as no rules: `y` stays 5, the separator lands at 15, the
    // heading at 30, and the node is 50 high.
    const Json list = lines.is_array() ? lines : Json::array();
    // Reverse order, because `y` grows upwards: the last rule is placed lowest and the first ends
    // up right under the heading.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::string title = Record::text(*it, "title"), msg = Record::text(*it, "msg");
        if (title.empty() || msg.empty()) {
            printLog("WARNING RoomRuleNode", "rule title or msg is nil");
            // Skipped before `y` moves, so an incomplete rule leaves no blank gap.
            continue;
        }
        auto text = std::make_unique<RichText>(director, eng::Size{WIDTH, kMinLine}, kFontSize, eng::Color3B::white(),
                                               kBoldFont);
        text->setStringByTable(
            Json::array({{{"str", title + "："}, {"color", {{"r", 225}, {"g", 200}, {"b", 123}}}}, {{"str", msg}}}));
        // Short texts still take a 30-unit row. Two such rules move `y` from 5 to 40 to 75; a text
        // 52 high would move it from 5 to 62. The height has to be read before `text` is moved
        // into the node.
        const float height = std::max(kMinLine, text->getContentSize().height);
        text->setAnchorPoint({0, 0});
        text->setPosition({0, y});
        addChild(std::move(text), 0, "rule");
        y += height + kGap;
    }
    ResManager::SpriteOptions nine;
    nine.scale9 = true;
    nine.size = eng::Size{WIDTH, 2};
    auto line = ResManager::getInstance().loadSprite("lobby/common/lobby_frame_18.png", nine);
    line->setOpacity(76);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition({0, y + 10});
    addChild(std::move(line), 0, "line");
    auto heading = eng::Label::createWithSystemFont(director, "玩法规则", kBoldFont, 24);
    heading->setDimensions(WIDTH, 40);
    heading->setHorizontalAlignment(eng::TextHAlignment::Center);
    heading->setPosition({WIDTH / 2, y + 25});
    addChild(std::move(heading), 0, "title");
    // The height follows from the final `y`: with two minimum-height rules it is 75 + 45 = 120.
    setContentSize({WIDTH, y + 45});
}
