// A record row and its player cells: slots by player count, rebinding a reused row, score
// colours, rank badges, marks, and the row's buttons.
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/roomRecord/RoomRecordItem.h"
#include "lobby/views/panel/roomRecord/RoomRecordPlayer.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

// A finished room of `count` players; player i scores scores[i] and ranks i + 1.
std::shared_ptr<RoomRecordData> record(const std::vector<int>& scores, const std::string& game = "phz") {
    // The guids are the seat numbers "1", "2" and so on, which ties the fixed fields below to
    // seats: the owner is the first player and the proponent of the dismissal the second. Only the
    // first nickname is long enough to be cut.
    Json players = Json::array();
    for (size_t i = 0; i < scores.size(); ++i) {
        players.push_back({{"guid", std::to_string(i + 1)},
                           {"nickname", i == 0 ? "七个字的长昵称" : "p" + std::to_string(i + 1)},
                           {"score", scores[i]},
                           {"rank", static_cast<int>(i) + 1}});
    }
    return std::make_shared<RoomRecordData>(Json{{"code", 246810},
                                                 {"game", game},
                                                 {"round", 5},
                                                 {"owner", "1"},
                                                 {"dismiss", {{"proponent", "2"}}},
                                                 {"endTime", 1700000000000},
                                                 {"config", {{"totalRound", 10}}},
                                                 {"players", players}});
}

// Rows are built straight from a record, without the list or a records query, so a test can rebind
// a row or give it any scores it needs.
class RecordRow : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }

    static eng::Node* node(RoomRecordItem& row, const std::string& path) { return row.layout()->getChildByPath(path); }
    static RoomRecordPlayer* cell(RoomRecordItem& row, int slot) {
        return dynamic_cast<RoomRecordPlayer*>(node(row, "player_" + std::to_string(slot) + "/player"));
    }
    // Meant for slots that already hold a cell; the lookup does not test for a missing one.
    static eng::Node* inCell(RoomRecordItem& row, int slot, const char* name) {
        return cell(row, slot)->layout()->getChildByName(name);
    }
    static eng::Color3B colourOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        const eng::Color4B c = label->getTextColor();
        return label->getKind() == eng::Label::Kind::TTF ? eng::Color3B{c.r, c.g, c.b} : label->getColor();
    }
    // Returns the bare pointer, for comparing identity only; null when the node is not a sprite.
    static const eng::Texture2D* textureOf(eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite ? sprite->getTexture().get() : nullptr;
    }
};

TEST_F(RecordRow, SlotsFollowThePlayerCountAndAReusedRowRebindsItsCells) {
    RoomRecordItem row(record({1, 0, -1, 3}));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(node(row, "player_" + std::to_string(slot))->isVisible());
    EXPECT_EQ(textOf(node(row, "room")), "246810");
    EXPECT_EQ(textOf(node(row, "game")), "跑胡子");
    EXPECT_EQ(textOf(node(row, "round")), "5/10局");
    // rfind from position 0 finds the text only at the very start, so this checks the prefix and
    // leaves the time itself open.
    EXPECT_EQ(textOf(node(row, "overTime")).rfind("结束时间：", 0), 0u);
    RoomRecordPlayer* first = cell(row, 1);
    // Going from four players to two shows what a reused row must undo: slots 3 and 4 are hidden,
    // the game's name falls back for an unknown key, and the first score changes from 1 to 0.
    row.updateInfo(record({0, 2}, "nogame"));
    EXPECT_EQ(cell(row, 1), first) << "the cell is reused";
    EXPECT_TRUE(node(row, "player_2")->isVisible());
    EXPECT_FALSE(node(row, "player_3")->isVisible());
    EXPECT_FALSE(node(row, "player_4")->isVisible());
    EXPECT_EQ(textOf(node(row, "game")), "未定义");
    EXPECT_EQ(textOf(inCell(row, 1, "score")), "0");
}

TEST_F(RecordRow, CellsShowScoreColoursRankBadgesAndMarks) {
    RoomRecordItem row(record({1, 0, -1, 3}));
    const eng::Color3B red{239, 67, 67}, green{41, 168, 131};
    // One colour for each of the scores 1, 0, -1 and 3, by slot from 1, hence the slot - 1 below.
    const eng::Color3B colours[] = {red, green, green, red};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(colourOf(inCell(row, slot, "score")), colours[slot - 1]) << slot;
        // The badge picture is loaded a second time and the texture pointers are compared, which
        // relies on both sprites sharing one texture. The slot serves as the rank because record()
        // ranks player i as i + 1.
        auto probe = ResManager::getInstance().loadSprite(RoomRecordPlayer::rankPicture(slot));
        EXPECT_EQ(textureOf(inCell(row, slot, "rank")), probe->getTexture().get()) << slot;
        EXPECT_EQ(inCell(row, slot, "creator")->isVisible(), slot == 1) << slot;
        EXPECT_EQ(inCell(row, slot, "dismiss")->isVisible(), slot == 2) << slot;
    }
    // The nickname has seven characters: six are kept and the dots follow.
    EXPECT_EQ(textOf(inCell(row, 1, "name")), "七个字的长昵...");
    // Ranks just outside 1 to 4 have no picture and give an empty path.
    EXPECT_EQ(RoomRecordPlayer::rankPicture(0), "");
    EXPECT_EQ(RoomRecordPlayer::rankPicture(5), "");
    EXPECT_NE(inCell(row, 1, "head")->getChildByName("headSprite"), nullptr);
}

TEST_F(RecordRow, ButtonsShareTheRawRecordAndOpenItsPlayback) {
    std::vector<Json> shares;
    // The listener writes into the local vector by reference, so it must not outlive this test.
    // The name it is registered under is the one removeAllListeners takes below.
    EventUtils::registeEventListener("RecordRowTest", LobbyEventConfig::LOBBY_EVT_SHARE,
                                     [&shares](Json& event) { shares.push_back(event.value("data", Json())); });
    auto data = record({2, -2});
    // The scene takes ownership and `row` only refers to the child. This row has to stand in the
    // scene because its buttons are tapped.
    auto& row = static_cast<RoomRecordItem&>(hd_->scene().addChild(std::make_unique<RoomRecordItem>(data), 10, "row"));
    row.setPosition({667, 375});
    advance(0.1);
    shoot("record_row");
    // Shows that the panel found after the tap was opened by that tap.
    ASSERT_EQ(PanelManager::getInstance().getPanel(LobbyRecordController::PLAYBACK_PANEL_NAME), nullptr);
    tapNode(node(row, "btn_playback"));
    EXPECT_NE(PanelManager::getInstance().getPanel(LobbyRecordController::PLAYBACK_PANEL_NAME), nullptr);
    tapNode(node(row, "btn_shareImg"));
    tapNode(node(row, "btn_shareText"));
    // Removed before the next ASSERT, which would leave the test early on a failure.
    EventUtils::removeAllListeners("RecordRowTest");
    ASSERT_EQ(shares.size(), 2u);
    namespace S = LobbyEnums::ShareFuncType;
    // The events arrive in the order of the taps, image first and then text.
    EXPECT_EQ(shares[0]["shareFuncType"], S::SHARE_RECORD_IMG);
    EXPECT_EQ(shares[1]["shareFuncType"], S::SHARE_RECORD_TEXT);
    EXPECT_EQ(shares[0]["data"], data->serverData()) << "the raw server record";
}

}  // namespace
