// A round row of the playback list: scores by position in the round's colours, names by the
// record's player count, a player without a score in the round, and the row's buttons.
#include "core/event/EventUtils.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRoundData.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/playBack/PlaybackItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

// Four recorded players; round 1 scores three of them (3, 0, -3), round 2 lacks player "2"
// and has no replay code.
std::shared_ptr<RoomRecordData> record() {
    // Each nickname is seven shared characters plus the guid, eight in all, which is long enough
    // for the row to cut it.
    Json players = Json::array();
    for (const char* guid : {"1", "2", "3", "4"})
        players.push_back({{"guid", guid}, {"nickname", std::string("名字很长的玩家") + guid}});
    // The replay id does not fit in 32 bits, so a narrower type anywhere between the record, the
    // row's text and its requests would change the number.
    const Json rounds = Json::array(
        {{{"round", 1},
          {"replayId", 1234567890123LL},
          {"players", {{{"guid", "1"}, {"score", 3}}, {{"guid", "2"}, {"score", 0}}, {{"guid", "3"}, {"score", -3}}}}},
         {{"round", 2}, {"players", {{{"guid", "1"}, {"score", 1}}, {{"guid", "3"}, {"score", -1}}}}}});
    return std::make_shared<RoomRecordData>(Json{{"code", 135790},
                                                 {"game", "pdk"},
                                                 {"round", 2},
                                                 {"config", {{"totalRound", 8}}},
                                                 {"players", players},
                                                 {"rounds", rounds}});
}

// The tests build rows straight from a record and one of its rounds and read the layout. The share
// test also puts its row into the scene, because it taps the buttons.
class PlaybackRow : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }
    static eng::Node* node(PlaybackItem& row, const std::string& name) { return row.layout()->getChildByName(name); }
    static eng::Color3B colourOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        const eng::Color4B c = label->getTextColor();
        // A TTF label keeps its text colour apart from the node's colour, so the two kinds are
        // read differently. The node passed in must be a label.
        return label->getKind() == eng::Label::Kind::TTF ? eng::Color3B{c.r, c.g, c.b} : label->getColor();
    }
};

const eng::Color3B kRed{239, 67, 67};
const eng::Color3B kGreen{41, 168, 131};

TEST_F(PlaybackRow, ScoresFollowTheRoundAndNamesTheRecord) {
    auto data = record();
    ASSERT_EQ(data->getRounds().size(), 2u);
    PlaybackItem row(data, *data->getRounds()[0]);
    EXPECT_EQ(textOf(node(row, "code")), "回放码：1234567890123") << "a 13-digit code stays whole";
    // The 1 is the round's own number and the 8 is config.totalRound, not the record's round
    // field, which is 2.
    EXPECT_EQ(textOf(node(row, "round")), "1/8局");
    EXPECT_EQ(textOf(node(row, "game")), "跑得快");
    // Red needs a score above zero: 3 is red, while 0 takes the same green as -3.
    const std::vector<std::pair<std::string, eng::Color3B>> scores = {{"3", kRed}, {"0", kGreen}, {"-3", kGreen}};
    for (int i = 1; i <= 3; ++i) {
        eng::Node* score = node(row, "score_" + std::to_string(i));
        EXPECT_TRUE(score->isVisible()) << i;
        EXPECT_EQ(textOf(score), scores[i - 1].first) << i;
        EXPECT_EQ(colourOf(score), scores[i - 1].second) << i;
    }
    EXPECT_FALSE(node(row, "score_4")->isVisible()) << "three players in the round";
    EXPECT_TRUE(node(row, "name_4")->isVisible()) << "four in the record";
    // Of the eight characters the first six stay, followed by three dots.
    EXPECT_EQ(textOf(node(row, "name_1")), "名字很长的玩...");
}

TEST_F(PlaybackRow, APlayerWithoutAScoreBindsAsErrorAndARoundWithoutCodeSaysSo) {
    auto data = record();
    PlaybackItem row(data, *data->getRounds()[0]);
    // Binds the same row again, so what round 1 left behind, the visible score_3 and the code, has
    // to be replaced.
    row.updateInfo(data, *data->getRounds()[1]);
    EXPECT_EQ(textOf(node(row, "score_1")), "1");
    // The round has two scores, so two slots show, but they follow the record's order: slot 2
    // belongs to player "2", who has no score here, and not to player "3" with -1.
    EXPECT_EQ(textOf(node(row, "score_2")), "error");
    EXPECT_EQ(colourOf(node(row, "score_2")), kGreen) << "coloured as no win";
    EXPECT_FALSE(node(row, "score_3")->isVisible()) << "two players in this round";
    EXPECT_EQ(textOf(node(row, "code")), "回放码：为空");
}

TEST_F(PlaybackRow, ShareCarriesTheRecordAndTheReplayCode) {
    std::vector<Json> shares;
    EventUtils::registeEventListener("PlaybackRowTest", LobbyEventConfig::LOBBY_EVT_SHARE,
                                     [&shares](Json& event) { shares.push_back(event.value("data", Json())); });
    auto data = record();
    // The scene takes ownership and hands back a reference, so the row must not be used after it
    // leaves the scene.
    auto& row = static_cast<PlaybackItem&>(
        hd_->scene().addChild(std::make_unique<PlaybackItem>(data, *data->getRounds()[0]), 10, "row"));
    row.setPosition({667, 375});
    advance(0.1);
    shoot("playback_row");
    tapNode(node(row, "btn_share"));
    // Removed before the first ASSERT, since a failing one returns at once and would leave a
    // listener pointing at the dead shares vector. The share event must therefore be raised during
    // the tap itself.
    EventUtils::removeAllListeners("PlaybackRowTest");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["shareFuncType"], LobbyEnums::ShareFuncType::SHARE_REPLAY);
    EXPECT_EQ(shares[0]["data"]["replayId"], 1234567890123LL);
    EXPECT_EQ(shares[0]["data"]["record"], data->serverData());
    // Counted beforehand, so that the checks below prove one new request from this tap, whatever
    // was sent earlier.
    const size_t before = receivedOn("room.getReplay").size();
    tapNode(node(row, "btn_play"));
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("room.getReplay").size() > before; }));
    const std::vector<peer::PeerRecord> asked = receivedOn("room.getReplay");
    ASSERT_EQ(asked.size(), before + 1);
    EXPECT_EQ(bodyOf(asked.back())["replayId"], 1234567890123LL);
}

}  // namespace
