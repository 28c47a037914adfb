/*
 * Fills the layout with a room's facts and one list item holding its rule lines. The lines come
 * from the rule template manager, looked up with the room's configuration and rule channel.
 * makeRuleBlock stacks them into a single widget, which depends only on the Json given to it and
 * so can be used without a room.
 */
#include "lobby/views/panel/roomResult/RoomResultInfoItem.h"

#include <algorithm>

#include "common/model/RuleTemplateManager.h"
#include "core/Global.h"
#include "core/component/RichText.h"
#include "core/view/ListItemExtend.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/model/RoomData.h"
#include "lobby/model/RoomPlayerData.h"
#include "record/Record.h"

namespace {

constexpr float kGap = 5.f;
constexpr float kMinLine = 30.f;
const Json kTitleColour = {{"r", 202}, {"g", 172}, {"b", 129}};
const Json kMsgColour = {{"r", 173}, {"g", 118}, {"b", 73}};

void setText(eng::Node& root, const char* name, const std::string& text) {
    // A missing node, or one that is not a label, is skipped, so a layout may leave out a fact.
    if (auto* label = dynamic_cast<eng::Label*>(root.getChildByName(name))) label->setString(text);
}

Json ruleLinesOf(const RoomData& room) {
    // A room without a configuration asks for its rules with an empty object.
    const Json config = room.getRoomConfig().value_or(Json::object());
    return RuleTemplateManager::getRuleDetails(config, "", room.getRuleChannel());
}

}  // namespace

RoomResultInfoItem::RoomResultInfoItem(std::shared_ptr<const RoomData> room)
    : BaseNode("RoomResultInfoItem", LAYOUT_PATH), room_(std::move(room)) {}

// The running y is the bottom edge of the next line. If the last line is 30 high and the one
// before it 60, they sit at 0 and 35, and a third would start at 100. Input that is not an array
// gives a block without lines.
std::unique_ptr<eng::Node> RoomResultInfoItem::makeRuleBlock(const Json& lines) {
    eng::Director& director = *eng::Director::getInstance();
    auto block = std::make_unique<eng::Widget>();
    float y = 0;
    const Json list = lines.is_array() ? lines : Json::array();
    // Stacked from the bottom up, so the first line ends on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::string title = Record::text(*it, "title"), msg = Record::text(*it, "msg");
        // A skipped line leaves y untouched, so there is no hole in the stack.
        if (title.empty() || msg.empty()) {
            printLog("WARNING RoomResultInfoItem", "rule title or msg is nil");
            continue;
        }
        auto text = std::make_unique<RichText>(director, eng::Size{RULE_WIDTH, kMinLine}, RULE_FONT_SIZE,
                                               eng::Color3B::white(), LobbyResConfig::LOBBY_BOLD_FONT);
        // Title and message are two runs of one text, so they share a line but keep their own
        // colours.
        text->setStringByTable(
            Json::array({{{"str", title + "："}, {"color", kTitleColour}}, {{"str", msg}, {"color", kMsgColour}}}));
        // The height is read after the text is set, since a long message may wrap; a short one
        // still takes the minimum.
        const float height = std::max(kMinLine, text->getContentSize().height);
        // With the anchor at the lower left corner, y is the line's bottom edge, as the stacking
        // assumes.
        text->setAnchorPoint({0, 0});
        text->setPosition({0, y});
        block->addChild(std::move(text), 0, "rule");
        y += height + kGap;
    }
    ListItemExtend::extend(*block, ListItemExtend::VERTICAL);
    return block;
}

void RoomResultInfoItem::onLoad() {
    eng::Node* root = layout();
    if (!root || !room_) return;
    if (auto* list = dynamic_cast<eng::ListView*>(root->getChildByName("list"))) {
        // Items already in the list are dropped, leaving the rule block as the only one.
        list->removeAllItems();
        list->pushBackCustomItem(makeRuleBlock(ruleLinesOf(*room_)));
    }
    showFacts(*root);
}

void RoomResultInfoItem::showFacts(eng::Node& root) {
    setText(root, "game", room_->getRuleName());
    setText(root, "roomNum", room_->getRoomCode());
    // The owner is looked up among the room's players; one who left keeps the laid-out text.
    if (auto creator = room_->getCreatorPlayer()) setText(root, "nick", creator->getNickName());
    setText(root, "gameRound", std::to_string(room_->getCurRound()) + "/" + std::to_string(room_->getTotalRound()));
}
