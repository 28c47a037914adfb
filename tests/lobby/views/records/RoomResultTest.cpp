// The score sheet of a private room and the replay's rule dialog: columns by player count,
// totals, one row per round of the room, rule lines, and rounds and rule templates from the peer.
#include <fstream>
#include <iterator>

#include "BuildPaths.h"
#include "common/model/RuleTemplateManager.h"
#include "core/event/EventUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/roomResult/RoomPlayerInfoNode.h"
#include "lobby/views/panel/roomResult/RoomResultInfoItem.h"
#include "names/LobbyEventConfig.h"

namespace {

// Opens the room result panel and the replay's rule dialog in the lobby test bed and checks the
// nodes they build. `room` makes the room data, while `roundsRule` and `templateRule` script the
// peer's answers that `SetUp` hands over on entry. `openSheet` keeps a fixed order: template held,
// current room set, open event sent, players' part awaited. The lookup helpers start again from
// `players()` on each call, so they keep no node between calls but need an open sheet. Column
// offsets and rule blocks are also checked directly, without a panel.
constexpr const char* kMe = "100234-3";
constexpr const char* kTemplate = "t-phz";
// Where the players' part lays out its four columns (totals and heads).
constexpr float kLaidOutX[] = {-190, -20, 150, 320};

// A private room in play: players in joining order, their nicknames, and the room's record.
Json room(const std::vector<std::string>& guids, int maxPlayers, const std::string& recordId,
          const std::string& firstName = "p1") {
    // Seats and players are filled from the same list, so both keep joining order. `guids` must
    // hold at least one entry, as the first one also becomes the owner.
    Json players = Json::array(), seats = Json::array();
    for (size_t i = 0; i < guids.size(); ++i) {
        players.push_back({{"guid", guids[i]}, {"nickname", i == 0 ? firstName : "p" + guids[i]}});
        seats.push_back(guids[i]);
    }
    Json data = {
        {"code", 654321},
        {"type", 1},
        {"playingState", 2},
        {"round", 3},
        {"owner", guids[0]},
        {"seats", seats},
        {"players", players},
        {"config", {{"game", "phz"}, {"maxPlayers", maxPlayers}, {"totalRound", 10}, {"templateId", kTemplate}}}};
    // An empty id leaves the key out altogether instead of storing an empty text; that is how a
    // test asks for a room without a record.
    if (!recordId.empty()) data["recordId"] = recordId;
    return data;
}

// One round as the peer reports it. The replay id is derived from the number, so round 3 gets
// 1003. A player left out of `scores` gets no entry at all, which differs from a score of 0.
Json round(int number, const std::vector<std::pair<std::string, int>>& scores) {
    Json players = Json::array();
    for (const auto& [guid, score] : scores) players.push_back({{"guid", guid}, {"score", score}});
    return {{"round", number}, {"replayId", 1000 + number}, {"players", players}};
}

// Three of ten rounds played; the second holds no score for player "2".
Json roundsRule() {
    // Summed by player: "1" has 6 - 3 + 2 = 5, "2" has -2 - 1 = -3, and the own player has -4 + 3
    // - 1 = -2. The totals test relies on these sums, so a changed score here has to be carried
    // over there.
    const Json rounds = Json::array({round(1, {{"1", 6}, {"2", -2}, {kMe, -4}}), round(2, {{"1", -3}, {kMe, 3}}),
                                     round(3, {{"1", 2}, {"2", -1}, {kMe, -1}})});
    // The reply is tied to the record id "rec-7"; a test that wants these rounds has to build its
    // room with that id.
    return {{"path", "room.getRecordRounds"},
            {"match", {{"recordId", "rec-7"}}},
            {"reply", {{"body", {{"statusCode", 0}, {"rounds", rounds}}}}}};
}

// The peer serves the demo's Paohuzi rule template for private rooms.
Json templateRule() {
    // The path starts at the source directory given by the build, so the working directory of the
    // test run does not matter.
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    const Json scenario = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    // Stays null if no template has the wanted id; with duplicates the last one would win, since
    // the loop does not stop at a match.
    Json found;
    for (const Json& t : scenario["club"]["templates"])
        if (t["_id"] == kTemplate) found = t;
    return {{"path", "room.getConfigTemplates"},
            {"match", {{"templateIds", {kTemplate}}}},
            {"reply", {{"body", {{"statusCode", 0}, {"templates", {found}}}}}}};
}

class RoomResult : public LobbyTestBed {
protected:
    // Both peer rules are in place from the moment the lobby is entered, before a test can ask for
    // the template or the rounds.
    void SetUp() override { enterLobby(Json::object(), Json::array({roundsRule(), templateRule()})); }

    // The room's rule template is held once the room has been entered; the sheet only reads it.
    void holdTemplate() {
        // Turns true only when the answer holds a template. An empty answer leaves it false, so
        // the wait below fails instead of letting the sheet open without its rule name.
        bool held = false;
        RuleTemplateManager::get(
            kTemplate, [&held](const std::optional<Json>& t) { held = t.has_value(); },
            RuleTemplateManager::CHANNEL::PRIVATE);
        ASSERT_TRUE(pumpUntil([&held] { return held; }));
    }
    // Ownership of the room goes to the controller. It must be there before the event is sent,
    // because the event carries no data from which the sheet could learn its room.
    void openSheet(const Json& data) {
        holdTemplate();
        LobbyRoomController::getInstance().setCurRoom(std::make_unique<RoomData>(data, kMe));
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENROOMRESULT);
        // The players' part does not exist right after the event, so frames are pumped until the
        // lookup finds it; the extra half second lets the sheet settle before nodes are read.
        ASSERT_TRUE(pumpUntil([] { return players() != nullptr; }));
        advance(0.5);
    }
    // The node in the panel wraps a layout of its own, and the totals, heads and list are children
    // of that layout. Null while the panel or the node is missing, which is what `openSheet` polls
    // for.
    static eng::Node* players() {
        eng::Node* node = panelNode("RoomResultPanel", "playerNode/players");
        return node ? dynamic_cast<RoomPlayerInfoNode*>(node)->layout() : nullptr;
    }
    // A missing list gives no rows, so a size check fails plainly. The players' part itself must
    // already exist, since its pointer is used unchecked.
    static std::vector<eng::Node*> rows() {
        auto* list = dynamic_cast<eng::ListView*>(players()->getChildByName("list"));
        return list ? list->getItems() : std::vector<eng::Node*>{};
    }
    // Rows count from 1 like the rounds. `at` throws for a row that does not exist instead of
    // reading past the end.
    static BaseNode* row(int n) { return dynamic_cast<BaseNode*>(rows().at(n - 1)); }
    // Row and column both count from 1: cell(2, 3) reads "score_3" in the second row, the own
    // player's score of round 2 in a three-player room.
    static std::string cell(int n, int column) {
        return textOf(row(n)->layout()->getChildByName("score_" + std::to_string(column)));
    }
    static eng::Label* total(int column) {
        return dynamic_cast<eng::Label*>(players()->getChildByName("total_" + std::to_string(column)));
    }
    // A TTF label is coloured through its text colour and the other kinds through the node colour,
    // so the kind decides which one to compare. Alpha is dropped.
    static eng::Color3B colourOf(eng::Label* label) {
        const eng::Color4B c = label->getTextColor();
        return label->getKind() == eng::Label::Kind::TTF ? eng::Color3B{c.r, c.g, c.b} : label->getColor();
    }
};

const eng::Color3B kRed{239, 67, 67};
const eng::Color3B kGreen{41, 168, 131};

// Two columns start at 130 and grow by 50, three start at 60 and grow by 20; other counts, 0 and 5
// included, shift nothing. On the laid-out positions this puts two columns at -60 and 160, and
// three at -130, 60 and 250.
TEST(ColumnShift, FewerColumnsStayCentred) {
    struct Case {
        int columns;
        std::vector<float> shifts;
    };
    const Case cases[] = {{1, {0, 0, 0, 0}}, {2, {130, 180, 230, 280}}, {3, {60, 80, 100, 120}},
                          {4, {0, 0, 0, 0}}, {5, {0, 0, 0, 0}},         {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // All four offsets are checked for each count, also those of columns that would be hidden:
        // with two columns the fourth still yields 280. Columns count from 1, the expected list
        // from 0.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(RoomPlayerInfoNode::columnOffset(c.columns, i), c.shifts[i - 1]) << c.columns << " " << i;
    }
}

TEST_F(RoomResult, RoundsFromThePeerFillTenRowsAndAMissingScoreShowsErrorButAddsNothing) {
    // The first player is the owner and has a name of six characters, which the head cuts short
    // and the room info shows in full.
    openSheet(room({"1", "2", kMe}, 3, "rec-7", "六个字的名字"));
    // Ten comes from `totalRound` in the room's config, not from the three rounds the peer
    // returns. It is an ASSERT because the lines below index into the rows.
    ASSERT_EQ(rows().size(), 10u) << "one row per round of the room";
    EXPECT_EQ(cell(1, 1), "6");
    EXPECT_EQ(cell(2, 2), "error") << "the round holds no score for that player";
    // The own player is the second entry of this round's scores, yet the 3 stands in column 3:
    // scores are matched by guid, not by their place in the list.
    EXPECT_EQ(cell(2, 3), "3");
    // Rounds not played yet show their number and blank cells. "error" is kept for a played round
    // that lacks a score.
    for (int n = 4; n <= 10; ++n) {
        EXPECT_EQ(textOf(row(n)->layout()->getChildByName("game")), std::to_string(n));
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(cell(n, column), "") << n << " " << column;
    }
    EXPECT_FALSE(row(3)->layout()->getChildByName("score_4")->isVisible()) << "three columns";
    // The two backgrounds alternate: row 2 shows "back0" and row 3 shows "back1".
    EXPECT_TRUE(row(2)->layout()->getChildByName("back0")->isVisible());
    EXPECT_FALSE(row(2)->layout()->getChildByName("back1")->isVisible());
    EXPECT_TRUE(row(3)->layout()->getChildByName("back1")->isVisible());
    // Totals 5, -3 (the missing score counts 0) and -2; only a positive one is red.
    const std::vector<std::pair<std::string, eng::Color3B>> totals = {{"5", kRed}, {"-3", kGreen}, {"-2", kGreen}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(total(i)->getString(), totals[i - 1].first) << i;
        EXPECT_EQ(colourOf(total(i)), totals[i - 1].second) << i;
        // The offset for three columns written out: the second total stands at -20 + 60 + 20 = 60.
        EXPECT_FLOAT_EQ(total(i)->getPositionX(), kLaidOutX[i - 1] + 60 + 20 * (i - 1)) << i;
    }
    EXPECT_FALSE(total(4)->isVisible());
    EXPECT_FALSE(players()->getChildByName("player_4")->isVisible());
    // The head is a node with its own layout, so the name label is looked up through `layout()`
    // and not by a longer path.
    eng::Node* head = players()->getChildByPath("player_1/head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(textOf(dynamic_cast<BaseNode*>(head)->layout()->getChildByName("name")), "六个字的...");
    eng::Node* info = dynamic_cast<BaseNode*>(panelNode("RoomResultPanel", "roomNode/info"))->layout();
    EXPECT_EQ(textOf(info->getChildByName("roomNum")), "654321");
    EXPECT_EQ(textOf(info->getChildByName("nick")), "六个字的名字") << "the owner";
    // Three is the room's `round` and ten the config's `totalRound`.
    EXPECT_EQ(textOf(info->getChildByName("gameRound")), "3/10");
    EXPECT_EQ(textOf(info->getChildByName("game")), "经典跑胡子") << "the rule template's name";
    // The expected number of blocks is counted from the template itself, leaving out lines without
    // a title or message, so it follows a changed template file.
    size_t shown = 0;
    const Json config = room({"1", "2", kMe}, 3, "rec-7")["config"];
    for (const Json& line : RuleTemplateManager::getRuleDetails(config, "", RuleTemplateManager::CHANNEL::PRIVATE))
        shown += !line.value("title", "").empty() && !line.value("msg", "").empty();
    auto* rules = dynamic_cast<eng::ListView*>(info->getChildByName("list"));
    ASSERT_NE(rules, nullptr);
    // The list holds a single item with the rule lines as its children; the count below is
    // therefore taken on that item.
    ASSERT_EQ(rules->getItems().size(), 1u);
    // Without this check a template that yields no lines would let the comparison below pass as 0
    // against 0.
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(rules->getItems()[0]->getChildrenCount(), shown) << "one block per rule line";
    shoot("room_result_sheet");
}

// No record id means no rounds to show: the ten rows still come from the config, their cells stay
// blank and the totals read 0 instead of staying empty.
TEST_F(RoomResult, WithoutARecordTheSheetOpensAtOnceWithZeroTotals) {
    openSheet(room({"1", kMe}, 2, ""));
    ASSERT_EQ(rows().size(), 10u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(total(i)->getString(), "0");
        EXPECT_EQ(colourOf(total(i)), kGreen) << "0 is not a win";
        EXPECT_EQ(cell(1, i), "");
        // Two columns move right by 130 and 180.
        EXPECT_FLOAT_EQ(total(i)->getPositionX(), kLaidOutX[i - 1] + 130 + 50 * (i - 1)) << i;
    }
    EXPECT_FALSE(total(3)->isVisible());
    shoot("room_result_sheet_two");
}

TEST_F(RoomResult, FourPlayersKeepTheLaidOutColumns) {
    openSheet(room({"1", "2", "3", kMe}, 4, ""));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(total(i)->isVisible());
        EXPECT_FLOAT_EQ(total(i)->getPositionX(), kLaidOutX[i - 1]) << i;
        // Cells are placed in the row's own coordinates, which lie 400 off those of the totals:
        // the first total at -190 has its cells at 210.
        EXPECT_FLOAT_EQ(row(1)->layout()->getChildByName("score_" + std::to_string(i))->getPositionX(),
                        kLaidOutX[i - 1] + 400)
            << "cells stand under their totals";
    }
}

TEST_F(RoomResult, RuleLinesStackFirstOnTopAndALineWithoutMessageIsLeftOut) {
    const Json lines = Json::array({{{"title", "人数"}, {"msg", "3人"}},
                                    {{"title", "局数"}},
                                    {{
                                         "title",
                                         "",
                                     },
                                     {"msg", "x"}},
                                    {{"title", "胡息"}, {"msg", "15胡息起胡"}}});
    // The block owns its lines, so the references taken below are good only as long as `block`
    // lives.
    std::unique_ptr<eng::Node> block = RoomResultInfoItem::makeRuleBlock(lines);
    // Four lines go in and two come out: the second has no message and the third has an empty
    // title. The count must hold before children 0 and 1 are read.
    ASSERT_EQ(block->getChildrenCount(), 2u);
    // Children are made from the last line up: the second child is the first line.
    const eng::Node& first = *block->getChildren()[1];
    const eng::Node& last = *block->getChildren()[0];
    // Y grows upwards, so the first line on top means the greater y, while the last line rests on
    // the block's bottom at 0.
    EXPECT_GT(first.getPositionY(), last.getPositionY());
    EXPECT_FLOAT_EQ(last.getPositionY(), 0);
    EXPECT_EQ(first.getContentSize().width, RoomResultInfoItem::RULE_WIDTH);
    // The block has to reach at least the top edge of its highest line, or a list that goes by the
    // block's size would cut that line off.
    EXPECT_GE(block->getContentSize().height, first.getPositionY() + first.getContentSize().height);
}

TEST_F(RoomResult, TheReplaysRuleDialogStandsAtTheRightEdge) {
    // Unlike the sheet, the dialog gets its room inside the event; no current room is set in the
    // controller here.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_PLAYBACKROOMRESULT,
                              {{"room", room({"1", kMe}, 2, "rec-7")}, {"playGUid", kMe}});
    ASSERT_TRUE(pumpUntil([] { return panelNode("PlayBackRulePanel", "node/roomNode/info") != nullptr; }));
    advance(0.5);
    eng::Node* frame = panelNode("PlayBackRulePanel", "node");
    const float right = eng::Director::getInstance()->getVisibleSize().width;
    // Measured in world space, so the placement of the parents counts too. With a visible width of
    // 1280 the frame would start at 1110.
    EXPECT_FLOAT_EQ(frame->convertToWorldSpace({0, 0}).x, right - 170);
    eng::Node* info = dynamic_cast<BaseNode*>(panelNode("PlayBackRulePanel", "node/roomNode/info"))->layout();
    EXPECT_EQ(textOf(info->getChildByName("roomNum")), "654321");
    shoot("playback_rule_sheet");
    tapNode(panelNode("PlayBackRulePanel", "node/close"));
    advance(0.5);
    // Looked up only after half a second, which gives the panel time to go after the tap.
    EXPECT_EQ(LobbyPanels::find("PlayBackRulePanel"), nullptr);
}

}  // namespace
