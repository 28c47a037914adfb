// The gold-table result and the private room's final result, opened by the round controller
// from a room's final push as the table does, with their buttons, shares and pictures.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "common/config/CMNEventConfig.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ListView.h"
#include "names/LobbyEnums.h"
#include "names/LobbySettings.h"
#include "names/MatchEventConfig.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/panel/func/rate/PHZRateItemResult.h"
#include "phz/views/panel/func/rate/PHZRateResult.h"
#include "phz/views/panel/func/rate/PHZRateUserItem.h"
#include "phz/views/panel/func/siren/PHZSirenResult.h"
#include "phz/views/panel/func/siren/PHZSirenResultItem.h"
#include "phz/views/result/PHZRateResultData.h"
#include "platform/PlatformManager.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace L = LobbyEventConfig;
namespace M = MatchEventConfig;
namespace Share = LobbyEnums::ShareFuncType;
using phz::PHZRateItemResult;
using phz::PHZRateResult;
using phz::PHZSirenResult;
using phz::PHZSirenResultItem;

// The cast gives null for a missing node as well as for one of another kind, so a wrong path shows
// up as a failed text comparison and not as a crash.
std::string labelText(const eng::Node* node) {
    const auto* label = dynamic_cast<const eng::Label*>(node);
    return label ? label->getString() : "<no label>";
}

// Gives the texts in list order. A null node, or one that is no list view, gives an empty vector,
// which the comparison with the expected lines then reports.
std::vector<std::string> listTexts(eng::Node* list) {
    std::vector<std::string> out;
    auto* view = dynamic_cast<eng::ListView*>(list);
    if (!view) return out;
    // A line is a label itself, or a row whose layout holds "item/txt".
    for (eng::Node* item : view->getItems()) {
        const eng::Node* label = dynamic_cast<eng::Label*>(item) ? item : nullptr;
        // A row's layout takes precedence over the item itself. An item of neither shape, or a row
        // without that child, still adds "<no label>", so there is one text for each item in the
        // list.
        if (auto* row = dynamic_cast<BaseNode*>(item); row && row->layout())
            label = row->layout()->getChildByPath("item/txt");
        out.push_back(labelText(label));
    }
    return out;
}

// The picture a sprite shows while it is visible, none when hidden.
const eng::Texture2D* shownTexture(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    // The raw pointer owns nothing and serves only to compare which texture is shown. A null node
    // gives null too, so a test that expects no picture can't tell a hidden sprite from a missing
    // one.
    return sprite && sprite->isVisible() ? sprite->getTexture().get() : nullptr;
}

// Fixture for the result panels: a test deals a table with init, pushes the final "room.finish"
// through game(), then fetches the panel with opened. Events end up in raised, which tests clear
// before the step whose events they count.
class ResultScreensTest : public RoundTestBed {
protected:
    // Events have to be recorded and the writable path moved before any panel opens, because the
    // panels raise events on opening and write the share picture under that path.
    ResultScreensTest() {
        for (const char* name : {L::LOBBY_EVT_SHARE, L::LOBBY_EVT_GAME_CHECK_DISMISS,
                                 CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME, M::MATCH_EVT_AGAIN_RATE_GAME})
            record(name);
        // Share pictures go to a folder of this test, not the user's.
        eng::FileUtils& files = hd_.director().getService<eng::FileUtils>();
        // Read before the path is replaced below, since the destructor puts this value back.
        homeDir_ = files.getWritablePath();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        shareDir_ = std::filesystem::temp_directory_path() / ("phz_results_" + std::to_string(::getpid()));
        std::filesystem::create_directories(shareDir_);
        files.setWritablePath(shareDir_.string() + "/");
        // An opaque table colour under the panels, as the table scene would show.
        hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{24, 92, 60, 255}, 2000, 1200), -100);
    }
    // Undoes what outlives a single test: the review flag sits in a singleton, and one test turns
    // it on. The reset is done here so that it also happens when that test stops at a failed
    // ASSERT.
    ~ResultScreensTest() override {
        PlatformManager::getInstance().setReview(false);
        hd_.director().getService<eng::FileUtils>().setWritablePath(homeDir_);
        std::error_code ignored;
        // The overload with an error code doesn't throw; an exception leaving a destructor would
        // end the whole test program.
        std::filesystem::remove_all(shareDir_, ignored);
    }

    // Brings up a table for the given room and ends the dealing by hand, after the table is there.
    // A failed ASSERT here returns from init alone, so the calling test still runs on, with its
    // failure already recorded.
    void init(const Json& room) {
        phz::PHZWatcher::dispatch("room.init", {{"room", room}});
        ASSERT_TRUE(waitForTable());
        game().onSendCardComplete();
    }
    // Waits for a panel and returns it as its own type. The outcome of the wait isn't checked
    // here: if no panel came, or one of another type, the cast gives null, and the tests assert on
    // that before they use it.
    template <class P>
    P* opened(const char* cls) {
        hd_.pumpUntil(
            [cls] {
                // A panel can be registered before its layout is loaded or before it is active, so
                // all three are needed before a test may look up children in it.
                BasePanel* p = PanelManager::getInstance().getPanel(cls);
                return p && p->layout() && p->isActive();
            },
            0.f, 120);
        advance(1);  // the open animation
        return dynamic_cast<P*>(PanelManager::getInstance().getPanel(cls));
    }
    // Taps the middle of a node as a user would, through the director. A null node is recorded as
    // a failure and the tap is left out, but the calling test goes on.
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        // One frame runs before the centre is worked out, so that the tap uses the position the
        // node has after that frame.
        hd_.stepFrames(1);
        hd_.tap(eng::test::HeadlessDirector::centreOf(*node));
    }
    // Picks the recorded events of one name, in the order they were raised. They are copies, so a
    // later raised.clear() doesn't touch a result that was kept.
    std::vector<Raised> named(const std::string& name) const {
        std::vector<Raised> out;
        for (const Raised& r : raised)
            if (r.name == name) out.push_back(r);
        return out;
    }
    // Two frames are run so that the latest changes are drawn before the capture. The folder is
    // relative to the working directory. The tests drop the returned image, so a screenshot is
    // there to be looked at and decides no test.
    eng::Image shoot(const std::string& name) {
        hd_.stepFrames(2);
        return shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "results", name);
    }
    // Built from the current writable path on each call, so within a test it lies in shareDir_,
    // which the constructor has set.
    std::filesystem::path sharePicture() {
        return std::filesystem::path(hd_.director().getService<eng::FileUtils>().getWritablePath()) /
               LobbySettings::LOBBY_SHARE_IMAGE_NAME;
    }
    // A folder where the share picture goes: writing it fails.
    void blockSharePicture() {
        std::filesystem::create_directories(sharePicture());
        // With a file inside, the folder isn't empty, so a plain remove of the picture's path
        // can't clear the way for the write.
        std::ofstream(sharePicture() / "keep") << "x";
    }

    // The writable path as it was before the test, kept for the destructor.
    std::string homeDir_;
    // The folder for share pictures, created for one test and deleted with all it holds when that
    // test ends.
    std::filesystem::path shareDir_;
};

// --- the private room ---

Json scoreLine(long long guid, double finalScore, Json counts) {
    Json line = {{"guid", guid}, {"finalScore", finalScore}};
    // Counts given as {} arrive as null, and update throws on anything but an object. Such a line
    // keeps just its guid and final score.
    if (counts.is_object()) line.update(counts);
    return line;
}

// The last "room.finish" of a private room of these seats: no round result, the final scores.
Json privateFinal(const Json& room, const Json& scores, const Json& ranks, Json dismiss = nullptr) {
    // A copy, so the caller's room can be used again for init or another push.
    Json r = room;
    r["playingState"] = phz::enums::RESULT_STATUS::BIG_RESULT;
    r["players"] = Json::array();
    // Replaces the room's seats with the ranked ones, so a player left out of ranks is missing
    // from the push altogether. JSON keys are text, while the guid field is a number, hence the
    // conversion.
    for (const auto& [guid, rank] : ranks.items()) r["players"].push_back({{"guid", std::stoll(guid)}, {"rank", rank}});
    // The score list travels as JSON text inside the JSON, not as a nested array. A null list
    // leaves out finalInfo as a whole, which is how a room without scores is built.
    if (!scores.is_null()) r["finalInfo"] = {{"scoreInfo", scores.dump()}};
    if (!dismiss.is_null()) r["dismiss"] = std::move(dismiss);
    return {{"room", r}};
}

// Runs each case on the same table fixture: deal, push the final result, compare every card with
// the case, then close the panel and see the table come back.
TEST_F(ResultScreensTest, PrivateRoomFinalResultOfTwoAndThreePlayers) {
    // One final push with what the panel should show for it. The entries of points and shownScores
    // go by the position in scores, not by rank or seat.
    struct Case {
        int seats;
        Json scores;
        Json ranks;
        Json dismiss;
        std::vector<std::vector<std::string>> points;
        std::vector<std::string> shownScores;
        std::string shot;  // the screenshot's name, none when empty
    };
    const Json mingtangs = {{{"name", "红胡"}, {"counts", 2}}};
    // The room's base score is 2, so a final score of 15 reads +30, -24 reads -48, and 0 reads +0
    // with a plus sign. In the first case 1002 stands before 1001 because the score list has it
    // first. In the second, two players share rank 1, and both get the winner's card.
    const std::vector<Case> cases = {
        {2,
         {scoreLine(1002, 15, {{"pingHu", 2}, {"ziMo", 1}, {"dianPao", 0}, {"mingtangs", mingtangs}}),
          scoreLine(1001, 0, {{"pingHu", 0}})},
         {{"1001", 2}, {"1002", 1}},
         nullptr,
         {{"平胡:    2", "自摸:    1", "点炮:    0", "红胡:    2"}, {"平胡:    0"}},
         {"+30", "+0"},
         "private_final_2p"},
        {3,
         {scoreLine(1001, 12, {{"pingHu", 3}, {"ziMo", 2}, {"dianPao", 0}}),
          scoreLine(1003, 12, {{"ziMo", 1}, {"dianPao", 1}, {"mingtangs", mingtangs}}),
          scoreLine(1002, -24, {{"pingHu", 1}, {"ziMo", 0}, {"dianPao", 3}})},
         {{"1001", 1}, {"1002", 3}, {"1003", 1}},
         {{"proponent", 1002}},
         {{"平胡:    3", "自摸:    2", "点炮:    0"},
          {"自摸:    1", "点炮:    1", "红胡:    2"},
          {"平胡:    1", "自摸:    0", "点炮:    3"}},
         {"+24", "+24", "-48"},
         "private_final_3p"},
        // A room whose players carry no place (0, or none at all): no badge, and no winner.
        {2,
         {scoreLine(1001, 3, {{"pingHu", 1}}), scoreLine(1002, -3, {{"pingHu", 0}})},
         {{"1001", 0}},
         nullptr,
         {{"平胡:    1"}, {"平胡:    0"}},
         {"+6", "-6"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        // The cases share one panel manager. A result left open from the case before would satisfy
        // opened at once, and the checks would run on old cards.
        PanelManager::getInstance().closeAllPanel();
        advance(0.5);
        Json room = c.seats == 2 ? room_records::twoSeats() : room_records::threeSeats();
        room["baseScore"] = 2;
        room["config"]["paymentType"] = 20;
        init(room);
        // Dropped after the deal, so the count of dismissal checks below covers just the final
        // push.
        raised.clear();
        game().onSettlementNewMatch(privateFinal(room, c.scores, c.ranks, c.dismiss));
        auto* panel = opened<PHZSirenResult>(PHZSirenResult::CLS_NAME);
        ASSERT_NE(panel, nullptr);
        // One check is raised in each case, whether the push carries a dismissal or not.
        EXPECT_EQ(named(L::LOBBY_EVT_GAME_CHECK_DISMISS).size(), 1u);
        // The room code, game, round and payment share one label, so the padding between them is
        // part of the comparison.
        EXPECT_EQ(labelText(panel->layout()->getChildByPath("CenterTop/title")),
                  "      房间号：654321        跑胡子          1/8局         大赢家支付        ");
        // With a start position of 0, rfind tests for a prefix. The time behind it changes from
        // run to run and is left out of the check.
        EXPECT_EQ(labelText(panel->layout()->getChildByPath("RightBottom/date")).rfind("结束时间:", 0), 0u);
        ASSERT_EQ(panel->cards().size(), c.scores.size());
        for (std::size_t i = 0; i < panel->cards().size(); ++i) {
            SCOPED_TRACE(i);
            PHZSirenResultItem& card = *panel->cards()[i];
            const std::string guid = std::to_string(c.scores[i]["guid"].get<long long>());
            // A guid missing from ranks counts as 0, the same as a player sent with rank 0: 1002
            // in the third case has no entry, and neither of the two may show a badge.
            const int rank = c.ranks.value(guid, 0);
            EXPECT_EQ(card.isWinner(), rank == 1) << "rank 1 takes the winner's card";
            // The expected picture is loaded through the same manager, and the check compares
            // texture addresses, so it relies on both sprites sharing one texture object.
            const eng::Texture2D* badge = rank >= 1
                                              ? ResManager::getInstance()
                                                    .loadSprite("phz/game/siren/rank_" + std::to_string(rank) + ".png")
                                                    ->getTexture()
                                                    .get()
                                              : nullptr;
            EXPECT_EQ(shownTexture(card.layout()->getChildByName("rankTag")), badge) << "rank " << rank;
            EXPECT_EQ(labelText(card.layout()->getChildByName("score")), c.shownScores[i]) << "times the base score";
            EXPECT_EQ(listTexts(card.layout()->getChildByName("pointList")), c.points[i]);
            EXPECT_EQ(card.layout()->getChildByName("owner")->isVisible(), guid == "1001");
            // In the cases, the proponent is 1002 wherever a dismissal is given, so the guid is
            // simply written out here.
            const bool proposer = !c.dismiss.is_null() && guid == "1002";
            EXPECT_EQ(card.layout()->getChildByName("dismiss")->isVisible(), proposer);
            EXPECT_EQ(labelText(card.layout()->getChildByName("nick")), "p" + guid);
            EXPECT_FLOAT_EQ(card.getPositionX() - panel->cards()[0]->getPositionX(), 400.f * static_cast<float>(i));
        }
        EXPECT_STREQ(PHZSirenResult::resultSound(0), phz::resIndex::AUDIO_RESULT_LOSE) << "the own 0 is no win";
        EXPECT_STREQ(PHZSirenResult::resultSound(1), phz::resIndex::AUDIO_RESULT_WIN);
        // Cards stand 400 apart, so two of them belong at -200 and 200, three at -400, 0 and 400.
        // In both rows the outer positions add up to 0.
        EXPECT_FLOAT_EQ(panel->cards().front()->getPositionX() + panel->cards().back()->getPositionX(), 0.f)
            << "the row is centred";
        if (!c.shot.empty()) shoot(c.shot);
        BaseScene* table = SceneManager::getInstance().getRunScene();
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->isVisible()) << "the full-screen result hides the table beneath it";
        PanelManager::getInstance().closeAllPanel();
        // Gives the closing time to finish before the table's visibility is read again.
        advance(0.5);
        EXPECT_TRUE(table->isVisible()) << "the table shows again once the result closed";
    }
}

TEST_F(ResultScreensTest, PrivateRoomButtonsGoBackToTheLobbyAndShareTextAndPicture) {
    init(room_records::twoSeats());
    game().onSettlementNewMatch(privateFinal(
        room_records::twoSeats(), {scoreLine(1001, 5, {}), scoreLine(1002, -5, {})}, {{"1001", 1}, {"1002", 2}}));
    auto* panel = opened<PHZSirenResult>(PHZSirenResult::CLS_NAME);
    ASSERT_NE(panel, nullptr);
    eng::Node* root = panel->layout();
    // Opening the panel has already raised a dismissal check, which must not mix with the events
    // of the buttons.
    raised.clear();

    tap(root->getChildByPath("CenterBottom/btnShareTxt"));
    ASSERT_EQ(named(L::LOBBY_EVT_SHARE).size(), 1u);
    // Copied out of the temporary vector that named returns; a reference into it would dangle
    // after this line.
    const Json text = named(L::LOBBY_EVT_SHARE)[0].data;
    EXPECT_EQ(text["shareFuncType"], Share::SHARE_RECORD_TEXT);
    EXPECT_EQ(text["data"]["code"], 654321);
    EXPECT_EQ(text["data"]["round"], 1) << "the table's round";
    EXPECT_EQ(text["data"]["config"]["totalRound"], 8);

    raised.clear();
    // Removed first, so that the file found after the tap must come from that tap. A missing file
    // is no error here.
    std::filesystem::remove(sharePicture());
    tap(root->getChildByPath("CenterBottom/btnSharePicture"));
    ASSERT_EQ(named(L::LOBBY_EVT_SHARE).size(), 1u);
    EXPECT_EQ(named(L::LOBBY_EVT_SHARE)[0].data, Json({{"shareFuncType", Share::SHARE_RECORD_IMG}}));
    EXPECT_TRUE(std::filesystem::exists(sharePicture()));
    for (const char* b : {"RightTop/btnClose", "CenterBottom/btnShareTxt", "CenterBottom/btnSharePicture"})
        EXPECT_TRUE(root->getChildByPath(b)->isVisible()) << b;
    EXPECT_NE(PanelManager::getInstance().getPanel(PHZSirenResult::CLS_NAME), nullptr) << "sharing leaves it open";

    raised.clear();
    tap(root->getChildByPath("RightTop/btnClose"));
    // Compares the whole list of names, so closing must raise this one event and no other recorded
    // one.
    EXPECT_EQ(names(), std::vector<std::string>{L::LOBBY_EVT_GAME_BACK_TOLOBBY});
}

TEST_F(ResultScreensTest, ADismissalBeforeAnyScoreListShowsNoCardsAndStillChecksTheDismissal) {
    init(room_records::threeSeats());
    raised.clear();
    // The null score list leaves finalInfo out and the empty rank object gives an empty player
    // list, so the push carries nothing but the room, its state and the dismissal.
    game().onSettlementNewMatch(
        privateFinal(room_records::threeSeats(), nullptr, Json::object(), {{"proponent", 1002}}));
    auto* panel = opened<PHZSirenResult>(PHZSirenResult::CLS_NAME);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->cards().empty());
    EXPECT_NE(labelText(panel->layout()->getChildByPath("CenterTop/title")), "");
    EXPECT_EQ(named(L::LOBBY_EVT_GAME_CHECK_DISMISS).size(), 1u);
}

// --- the gold table ---

Json goldRoom(int seats) {
    // Turns a plain room record into a gold table. Match id 7 has to come back in the events of
    // the panel's buttons, and the name has to appear in its title.
    Json room = seats == 2 ? room_records::twoSeats() : room_records::threeSeats();
    room["type"] = phz::enums::ROOM_TYPE::MIX;
    room["config"]["type"] = phz::enums::MATCH_TYPE::GOLD;
    room["rateRoomInfo"] = {{"matchId", 7}, {"name", "初级场"}};
    return room;
}

// One player's part of the settlement. The guid is text here, unlike in the gold results. The
// hu-xi counts are the same for each agent, so whether labels appear depends on who won and not on
// the data.
Json agent(long long guid, Json hand, Json desk, int huCard, Json settle) {
    return {{"guid", std::to_string(guid)},
            {"cardsInfo",
             {{"handCards", std::move(hand)},
              {"deskCards", std::move(desk)},
              {"handCardHuCounts", {3, 0, 6}},
              {"deskCardHuCounts", {{{"huXi", 9}}}},
              {"huCard", huCard}}},
            {"settleInfo", std::move(settle)}};
}

// The final "room.finish" of a gold table: the round's settlement, the gold results and the
// players' score changes.
Json goldFinal(const Json& room, const Json& agents, const Json& rates, const std::map<std::string, int>& changes) {
    Json r = room;
    r["playingState"] = phz::enums::RESULT_STATUS::BIG_RESULT;
    // The lookup throws for a seat that isn't in changes, so the map needs an entry for each seat
    // of the room.
    for (Json& p : r["players"]) p["changedScore"] = changes.at(std::to_string(p["guid"].get<long long>()));
    // Both the settlement and the gold results are sent as JSON text within the push, like the
    // score list of the private room.
    r["finishInfo"] = {{"settleInfo", Json{{"agentInfo", agents}}.dump()}};
    r["finalInfo"] = {{"rateInfos", rates.dump()}};
    return {{"room", r}};
}

// Cards sit two levels down, in the columns of a part. The type check leaves out other children of
// a column, such as its hu-xi label.
std::size_t deskCards(eng::Node* part) {
    std::size_t n = 0;
    for (const auto& column : part->getChildren())
        for (const auto& c : column->getChildren()) n += dynamic_cast<phz::DeskCard*>(c.get()) != nullptr;
    return n;
}

// A card may hold a mask that is hidden, so both its presence and its visibility count.
std::size_t huMasks(eng::Node* part) {
    std::size_t n = 0;
    for (const auto& column : part->getChildren())
        for (const auto& c : column->getChildren())
            n += c->getChildByName(phz::DeskCard::HU_MASK) != nullptr &&
                 c->getChildByName(phz::DeskCard::HU_MASK)->isVisible();
    return n;
}

// Counts the columns that have a label, at most one for each; whether it is visible isn't looked
// at.
std::size_t huXiLabels(eng::Node* part) {
    std::size_t n = 0;
    for (const auto& column : part->getChildren()) n += column->getChildByName("huXi") != nullptr;
    return n;
}

class GoldResultTest : public ResultScreensTest {
protected:
    // Plays a gold table through to its result. The order matters: the table must stand before the
    // push, and the push must be in before checkGameResult is called.
    PHZRateResult* open(int seats, const Json& agents, const Json& rates, const std::map<std::string, int>& changes) {
        const Json room = goldRoom(seats);
        init(room);
        game().onSettlementNewMatch(goldFinal(room, agents, rates, changes));
        game().checkGameResult();  // the round result overlay's call, 6 s after its bottom cards
        return opened<PHZRateResult>(PHZRateResult::CLS_NAME);
    }
    static eng::Node* at(PHZRateItemResult& body, const char* path) {
        return body.layout()->getChildByPath(std::string("animationRoot/") + path);
    }
};

TEST_F(GoldResultTest, AWonTwoPlayerGameListsTheOtherFirstAndShowsTheOwnCardsAndGold) {
    const Json mingTangs = {{{"name", "红胡"}, {"settlementScore", 4}}};
    // The winner has 3 + 3 + 2 = 8 hand cards and 3 on the desk, the other player 2 + 2 = 4 and 3
    // + 3 = 6. Four of the winner's hand cards are 5, the hu card.
    const Json agents = {agent(1001, {{5, 5, 5}, {2, 7, 10}, {3, 5}}, {{12, 12, 12}}, 5,
                               {{"scoreChange", 24}, {"huShu", 18}, {"ziMo", 1}, {"dao", 2}, {"mingTangs", mingTangs}}),
                         agent(1002, {{1, 1}, {3, 4}}, {{11, 11, 11}, {14, 15, 16}}, 0, {{"scoreChange", -24}})};
    const Json rates = {{{"guid", 1001}, {"changeGold", 3600}, {"changeAbilityScore", 12}}};
    PHZRateResult* panel = open(2, agents, rates, {{"1001", 24}, {"1002", -24}});
    ASSERT_NE(panel, nullptr);
    eng::Node* root = panel->layout()->getChildByName("animationRoot");
    EXPECT_EQ(labelText(root->getChildByPath("centerTop/txt")), "跑胡子 — 初级场");
    EXPECT_TRUE(root->getChildByPath("centerBottom/btn_share")->isVisible());
    PHZRateItemResult& body = *panel->body();
    ASSERT_EQ(body.rows().size(), 2u);
    EXPECT_EQ(body.rows()[0]->getGUid(), "1002");
    EXPECT_EQ(body.rows()[1]->getGUid(), "1001");
    EXPECT_FALSE(body.rows()[0]->isSelected());
    EXPECT_TRUE(body.rows()[1]->isSelected());
    EXPECT_TRUE(body.rows()[0]->layout()->getChildByName("infoLine")->isVisible());
    EXPECT_FALSE(body.rows()[1]->layout()->getChildByName("infoLine")->isVisible()) << "the last row has no line";
    EXPECT_EQ(labelText(at(body, "coin/txt")), "+3600");
    EXPECT_EQ(labelText(at(body, "score/txt")), "+12");
    EXPECT_TRUE(at(body, "coin")->isVisible());
    EXPECT_EQ(labelText(at(body, "mingtangBg/score")), "得分:  +24");
    // The settlement has huShu, ziMo, dao and one mingTang besides its score, for four lines in
    // all. The dao line is the third.
    const auto lines = listTexts(at(body, "mingtangBg/mingTangList"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[2].find("倒:"), std::string::npos);
    EXPECT_NE(lines[2].find("二"), std::string::npos) << "the dao count as a Chinese numeral";
    // The same two roots are emptied and filled again when another row is tapped, so these
    // pointers are used for both players.
    eng::Node* hand = at(body, "cardBox/handRoot");
    eng::Node* desk = at(body, "cardBox/deskRoot");
    EXPECT_EQ(deskCards(hand), 8u);
    EXPECT_EQ(deskCards(desk), 3u);
    EXPECT_EQ(huXiLabels(hand), 3u) << "the winner's columns carry their hu-xi";
    EXPECT_EQ(huXiLabels(desk), 1u);
    EXPECT_EQ(huMasks(hand) + huMasks(desk), 1u) << "one 5 marked of four";
    EXPECT_GE(hand->getPositionX(), desk->getPositionX() + desk->getContentSize().width) << "desk, then hand";
    shoot("gold_result_won_2p");

    // The other player: its cards without hu-xi, its own outcome, no gold of it; the card views
    // come from the pool before new ones are made.
    const std::size_t shownBefore = deskCards(hand) + deskCards(desk);
    tap(body.rows()[0]);
    EXPECT_EQ(body.shownGUid(), "1002");
    EXPECT_TRUE(body.rows()[0]->isSelected());
    EXPECT_FALSE(body.rows()[1]->isSelected());
    EXPECT_EQ(huXiLabels(hand) + huXiLabels(desk), 0u);
    EXPECT_EQ(deskCards(hand) + deskCards(desk), 10u);
    // Traced with the hand going first: it gives back 8 views and takes 4, which leaves 4. The
    // desk gives back 3, making 7, and takes 6, so 1 stays, the same as 11 - 10.
    EXPECT_EQ(body.poolSize(), shownBefore - 10u);
    // The gold results hold an entry for 1001 alone, so there is nothing to show for 1002 and both
    // fields are hidden.
    EXPECT_FALSE(at(body, "coin")->isVisible());
    EXPECT_FALSE(at(body, "score")->isVisible());
    EXPECT_EQ(labelText(at(body, "mingtangBg/score")), "得分:  -24");

    raised.clear();
    tap(root->getChildByPath("centerBottom/btn_backLobby"));
    tap(root->getChildByPath("centerBottom/btn_next"));
    // The second tap still works because the panel stays open after the first. The exact list also
    // shows that each button raises one recorded event.
    ASSERT_EQ(names(),
              (std::vector<std::string>{CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME, M::MATCH_EVT_AGAIN_RATE_GAME}));
    for (const Raised& r : raised) EXPECT_EQ(r.data["data"]["matchId"], 7) << r.name;

    raised.clear();
    std::filesystem::remove(sharePicture());
    tap(root->getChildByPath("centerBottom/btn_share"));
    ASSERT_EQ(named(L::LOBBY_EVT_SHARE).size(), 1u);
    EXPECT_EQ(named(L::LOBBY_EVT_SHARE)[0].data, Json({{"shareFuncType", Share::SHARE_GOLDRATE}}));
    EXPECT_TRUE(std::filesystem::exists(sharePicture()));
    for (const char* b : {"btn_backLobby", "btn_next", "btn_share"})
        EXPECT_TRUE(root->getChildByPath(std::string("centerBottom/") + b)->isVisible()) << b;
}

TEST_F(GoldResultTest, ALostThreePlayerGameHasNoShareAndShowsTheDrawWithTheWiderField) {
    // The own player 1001 breaks even while 1002 wins 12 from 1003, so the round has a winner but
    // counts as a draw on this screen.
    const Json agents = {agent(1001, {{1, 2, 3}}, Json::array(), 0, {{"scoreChange", 0}}),
                         agent(1002, {{4, 5, 6}, {8, 8}}, {{19, 19, 19}}, 8, {{"scoreChange", 12}, {"huShu", 15}}),
                         agent(1003, {{9, 9}}, Json::array(), 0, {{"scoreChange", -12}})};
    const Json rates = {{{"guid", 1001}, {"changeGold", 0}, {"noAbilityScore", true}}};
    PHZRateResult* panel = open(3, agents, rates, {{"1001", 0}, {"1002", 12}, {"1003", -12}});
    ASSERT_NE(panel, nullptr);
    eng::Node* root = panel->layout()->getChildByName("animationRoot");
    EXPECT_FALSE(root->getChildByPath("centerBottom/btn_share")->isVisible()) << "a drawn round shares nothing";
    PHZRateItemResult& body = *panel->body();
    std::vector<std::string> order;
    for (auto* row : body.rows()) order.push_back(row->getGUid());
    // Going round the table, 1003 sits before 1001 and 1002 after it, so the own row lands in the
    // middle.
    EXPECT_EQ(order, (std::vector<std::string>{"1003", "1001", "1002"})) << "before, own, after";
    EXPECT_EQ(labelText(at(body, "coin/txt")), "0");
    EXPECT_FALSE(at(body, "score")->isVisible()) << "no ability score in this room";
    // The number is padded to 6 places, five spaces and the 0, where a signed score such as +24 is
    // padded to 5. A gold change of 0 likewise has no sign.
    EXPECT_EQ(labelText(at(body, "mingtangBg/score")), "得分:     0");
    shoot("gold_result_lost_3p");
    tap(body.rows()[2]);
    // The winner's hand has two columns and the data three hu-xi counts, so the labels go by the
    // columns.
    EXPECT_EQ(huXiLabels(at(body, "cardBox/handRoot")), 2u) << "the winner, seen from a loser's screen";
}

TEST_F(GoldResultTest, TheCardPoolKeepsAtMostThirtyViewsAndFeedsTheNextPlayerFirst) {
    Json hand = Json::array(), desk = Json::array();
    // Seven columns of 3 make 21 hand cards and five columns of 4 make 20 on the desk, 41 in all,
    // which is more than the pool can hold.
    for (int c = 1; c <= 7; ++c) hand.push_back({c, c, c});
    for (int c = 11; c <= 15; ++c) desk.push_back({c, c, c, c});
    const Json agents = {agent(1001, hand, desk, 0, {{"scoreChange", 9}}),
                         agent(1002, {{4, 5, 6}}, Json::array(), 0, {{"scoreChange", -9}})};
    PHZRateResult* panel = open(2, agents, Json::array(), {{"1001", 9}, {"1002", -9}});
    ASSERT_NE(panel, nullptr);
    PHZRateItemResult& body = *panel->body();
    eng::Node* handRoot = at(body, "cardBox/handRoot");
    eng::Node* deskRoot = at(body, "cardBox/deskRoot");
    ASSERT_EQ(deskCards(handRoot) + deskCards(deskRoot), 41u);
    tap(body.rows()[0]);
    EXPECT_EQ(deskCards(handRoot) + deskCards(deskRoot), 3u);
    // The hand gives back 21 and takes its 3 from them, then the desk gives back 20 of which
    // the pool keeps what fits.
    EXPECT_EQ(body.poolSize(), PHZRateItemResult::kPoolLimit);
    // Going back needs 41 views: the 21 of the hand leave 9 in the pool, the desk uses those, and
    // the other 11 are made new.
    tap(body.rows()[1]);
    EXPECT_EQ(deskCards(handRoot) + deskCards(deskRoot), 41u);
    EXPECT_EQ(body.poolSize(), 0u) << "all 30 reused before new views were made";
}

TEST_F(GoldResultTest, StoreReviewHidesTheShareEvenAfterAWin) {
    // Set before the panel opens, since the share button's visibility is checked right after
    // opening. The fixture's destructor turns it off again.
    PlatformManager::getInstance().setReview(true);
    const Json agents = {agent(1001, {{1, 2, 3}}, Json::array(), 0, {{"scoreChange", 6}}),
                         agent(1002, {{4, 5, 6}}, Json::array(), 0, {{"scoreChange", -6}})};
    PHZRateResult* panel = open(2, agents, Json::array(), {{"1001", 6}, {"1002", -6}});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->layout()->getChildByPath("animationRoot/centerBottom/btn_share")->isVisible());
    // Called directly, because a hidden button can't be tapped. The button must still be hidden
    // afterwards, so restoring means going back to the earlier state and not showing every button.
    panel->share();
    EXPECT_FALSE(panel->layout()->getChildByPath("animationRoot/centerBottom/btn_share")->isVisible())
        << "the buttons come back as they were";
}

TEST_F(ResultScreensTest, ARefusedCaptureRaisesNoShareAndRestoresTheButtons) {
    // Done before the tap, so the capture finds a folder where its file should go. The fixture's
    // destructor deletes the folder together with the file in it.
    blockSharePicture();
    init(room_records::twoSeats());
    game().onSettlementNewMatch(privateFinal(room_records::twoSeats(), {scoreLine(1001, 5, {})}, {{"1001", 1}}));
    auto* panel = opened<PHZSirenResult>(PHZSirenResult::CLS_NAME);
    ASSERT_NE(panel, nullptr);
    raised.clear();
    tap(panel->layout()->getChildByPath("CenterBottom/btnSharePicture"));
    // A share event would point to a picture that was not written, so a failed capture must raise
    // none, yet the buttons have to be visible again.
    EXPECT_TRUE(named(L::LOBBY_EVT_SHARE).empty());
    for (const char* b : {"RightTop/btnClose", "CenterBottom/btnShareTxt", "CenterBottom/btnSharePicture"})
        EXPECT_TRUE(panel->layout()->getChildByPath(b)->isVisible()) << b;
}

}  // namespace
