#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "common/config/CMNEventConfig.h"
#include "names/MatchEventConfig.h"
#include "phz/round/controller/PHZBattleController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/PHZEnums.h"

namespace {

namespace M = MatchEventConfig;
namespace E = phz::eventIdx;
namespace R = phz::enums::ROOM_TYPE;
namespace T = phz::enums::MATCH_TYPE;

constexpr const char* kMatchEvents[] = {M::MATCH_EVT_OPEN_RATE_GAME_START,  M::MATCH_EVT_DISPLAY_TASK,
                                        M::MATCH_EVT_SIGHUP_SHOW,           M::MATCH_EVT_IS_TASK_FINISH,
                                        M::MATCH_EVT_OPEN_TIMER_GAME_START, M::MATCH_EVT_OPEN_TIMER_END};

// The two types are set as a pair, one on the room and one in its config. Every room gets the
// gold-table description, private ones too, so its presence alone must not raise the gold table's
// events.
Json modeRoom(int roomType, int configType, Json extraConfig = Json::object()) {
    Json room = room_records::twoSeats();
    room["type"] = roomType;
    room["config"]["type"] = configType;
    room["config"].update(extraConfig);
    room["rateRoomInfo"] = {{"matchId", 7}, {"name", "初级场"}};
    return room;
}

// A "room.finish" of the room's last round: no round result, the room's final result is due.
Json finalPush(const Json& room, Json finalInfo) {
    Json r = room;
    r["playingState"] = phz::enums::RESULT_STATUS::BIG_RESULT;
    r["players"] = Json::array({{{"guid", 1001}, {"rank", 2}}, {{"guid", 1002}, {"rank", 1}}});
    if (!finalInfo.is_null()) r["finalInfo"] = std::move(finalInfo);
    return {{"room", r}};
}

class ModeHooksTest : public RoundTestBed {
protected:
    ModeHooksTest() {
        for (const char* name : kMatchEvents) record(name);
        // The result panels are the table screens'; plain panels stand in for them here.
        for (const char* path : {phz::PHZBattleController::RESULT_PANEL, phz::PHZRateController::RESULT_PANEL}) {
            const std::string cls = ViewRegistry::className(path);
            // The factory runs later, when a panel is opened, so it takes the class name by value.
            // It also holds this, which is why the destructor has to replace it.
            PanelManager::createPanelClass(path, [this, cls](const Json& args) {
                panelArgs.push_back(args);
                return std::make_unique<BasePanel>(cls);
            });
        }
    }
    // The view registry outlives the fixture: later tests of the program get stand-ins that
    // hold nothing of this one.
    ~ModeHooksTest() override {
        for (const char* path : {phz::PHZBattleController::RESULT_PANEL, phz::PHZRateController::RESULT_PANEL}) {
            const std::string cls = ViewRegistry::className(path);
            PanelManager::createPanelClass(path, [cls](const Json&) { return std::make_unique<BasePanel>(cls); });
        }
        // One test registers a card box factory that refers to a local vector of its own body.
        // That body has ended by the time this destructor runs, so the factory must not stay
        // registered.
        ViewRegistry::registerNode(phz::PHZRateController::CARD_BOX,
                                   [](const Json&) { return std::make_unique<BaseNode>("PHZResultCardBox"); });
    }
    // A failed ASSERT leaves only this function, not the calling test, which goes on with its next
    // line. The dealing is reported complete at once, so a test starts with it already done.
    void init(const Json& room) {
        phz::PHZWatcher::dispatch("room.init", {{"room", room}});
        ASSERT_TRUE(waitForTable());
        game().onSendCardComplete();
    }
    // The order of raising is kept, because tests pick events by position. Only names from
    // kMatchEvents pass, so other events a test records have to be read through names().
    std::vector<Raised> matchEvents() const {
        std::vector<Raised> out;
        for (const Raised& r : raised)
            for (const char* name : kMatchEvents)
                if (r.name == name) out.push_back(r);
        return out;
    }
    std::vector<std::string> matchNames() const {
        std::vector<std::string> out;
        for (const Raised& r : matchEvents()) out.push_back(r.name);
        return out;
    }
    std::vector<Json> panelArgs;
};

TEST_F(ModeHooksTest, EachModeRaisesOnlyItsOwnStartEventsAtRoomInit) {
    struct Case {
        const char* what;
        Json room;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"private room", modeRoom(R::PRIVATE, 1), {}},
        {"gold table",
         modeRoom(R::MIX, T::GOLD),
         {M::MATCH_EVT_OPEN_RATE_GAME_START, M::MATCH_EVT_DISPLAY_TASK, M::MATCH_EVT_SIGHUP_SHOW}},
        {"timed match",
         modeRoom(R::MATCH, T::TIMER, {{"matchRoomDataId", "m-3"}}),
         {M::MATCH_EVT_OPEN_TIMER_GAME_START}},
    };
    for (const Case& c : cases) {
        raised.clear();
        init(c.room);
        EXPECT_EQ(matchNames(), c.events) << c.what;
    }
    // The gold table's entry fee names the room's gold-table description; the timed match its room.
    raised.clear();
    init(modeRoom(R::MIX, T::GOLD));
    // Position 2 is the entry fee event, by the order checked in the cases above; its data is the
    // room's rateRoomInfo wrapped under "data".
    EXPECT_EQ(matchEvents()[2].data, Json({{"data", {{"matchId", 7}, {"name", "初级场"}}}}));
    EXPECT_TRUE(matchEvents()[0].data.contains("callback"));
    raised.clear();
    init(modeRoom(R::MATCH, T::TIMER));
    EXPECT_EQ(matchEvents()[0].data, Json({{"matchRoomDataId", ""}})) << "a room without a match room id";
}

// The same gold room that raises three events when it arrives as a room.init must raise none of
// them when it arrives as a comeback.
TEST_F(ModeHooksTest, AComebackCallsNoStartHook) {
    EventUtils::dispatchEvent(E::EVENT_COMEBACK, {{"data", modeRoom(R::MIX, T::GOLD)}});
    ASSERT_TRUE(waitForTable());
    advance(0.5);
    EXPECT_TRUE(matchNames().empty());
}

TEST_F(ModeHooksTest, TheGoldTaskCheckFollowsTheRoundResultTwoSecondsLater) {
    const Json room = modeRoom(R::MIX, T::GOLD);
    init(room);
    raised.clear();
    Json finish = room;
    finish["playingState"] = 1;
    finish["finishInfo"] = {{"settleInfo", R"({"agentInfo":[]})"}};
    game().onSettlementNewMatch({{"room", finish}});
    // The two steps bracket the delay: nothing yet at 1.9 seconds, the check raised by 2.1.
    advance(1.9);
    EXPECT_TRUE(matchNames().empty());
    advance(0.2);
    EXPECT_EQ(matchNames(), std::vector<std::string>{M::MATCH_EVT_IS_TASK_FINISH});
}

// The push is made to disagree with the table, so that the source of each value shows: round 99
// against the table's 1, and a config of a single key against the full one. As that config has no
// paymentType, the 20 in the result has to come from the table's room, while the dismiss is in the
// push alone.
TEST_F(ModeHooksTest, PrivateRoomFinalResultCarriesRanksScoresAndTheTablesOwnRound) {
    Json room = modeRoom(R::PRIVATE, 1, {{"paymentType", 20}});
    room["baseScore"] = 2;
    init(room);
    // One guid is a text and the other a number, while the push's players use numbers. Finding
    // rank 1 for "1002" therefore has to bridge the two forms.
    const Json scores = Json::array({{{"guid", "1002"}, {"finalScore", 15}}, {{"guid", 1001}, {"finalScore", -15}}});
    Json push = finalPush(room, {{"scoreInfo", scores.dump()}});
    push["room"]["round"] = 99;
    push["room"]["config"] = {{"totalRound", 1}};
    push["room"]["dismiss"] = {{"proponent", 1002}};
    game().onSettlementNewMatch(push);
    ASSERT_EQ(panelArgs.size(), 1u);
    const Json& result = panelArgs[0];
    EXPECT_EQ(result, ns().battleCtl->getResultData());
    EXPECT_EQ(result["gameId"], "跑胡子");
    EXPECT_EQ(result["roomCode"], 654321);
    EXPECT_EQ(result["round"], 1);
    EXPECT_EQ(result["paymentType"], 20);
    EXPECT_EQ(result["dismiss"]["proponent"], 1002);
    EXPECT_EQ(result["roomFinish"]["round"], 1) << "the table's round, not the push's";
    EXPECT_EQ(result["roomFinish"]["config"]["totalRound"], 8) << "the table's config";
    ASSERT_EQ(result["players"].size(), 2u);
    EXPECT_EQ(result["players"][0]["guid"], "1002") << "the order of the score list";
    EXPECT_EQ(result["players"][0]["baseScore"], 2);
    EXPECT_EQ(result["players"][0]["playerInfo"]["rank"], 1);
    EXPECT_EQ(data().getPlayerByGUid("1001")->getRank(), 2);
}

// The other room's finish differs from the own one in its code and in having a dismiss, so a
// dismiss in the result would show that the wrong push had been kept.
TEST_F(ModeHooksTest, AFinishOfAnotherRoomDoesNotBecomeTheRecordOfTheFinalResult) {
    const Json room = modeRoom(R::PRIVATE, 1);
    init(room);
    Json own = room;
    own["playingState"] = phz::enums::RESULT_STATUS::BIG_RESULT;
    own["finishInfo"] = {{"settleInfo", R"({"agentInfo":[]})"}};
    game().onSettlementNewMatch({{"room", own}});
    Json other = own;
    other["code"] = 111111;
    other["dismiss"] = {{"proponent", 1002}};
    game().onSettlementNewMatch({{"room", other}});
    EXPECT_EQ(game().getSettlementData()["room"]["code"], 654321);
    game().checkGameResult();  // the round result overlay's call
    ASSERT_EQ(panelArgs.size(), 1u);
    EXPECT_EQ(panelArgs[0]["dismiss"], nullptr) << "built from this room's finish";
}

TEST_F(ModeHooksTest, PrivateRoomFinalResultWithoutReadableScoresHasNoPlayerLines) {
    const Json room = modeRoom(R::PRIVATE, 1);
    init(room);
    // The three cases are a push without finalInfo, one whose score text does not parse, and one
    // whose text parses to an object instead of a list.
    for (const Json& finalInfo : {Json(), Json({{"scoreInfo", "{broken"}}), Json({{"scoreInfo", "{}"}})}) {
        PanelManager::getInstance().closeAllPanel();
        advance(0.1);
        panelArgs.clear();
        game().onSettlementNewMatch(finalPush(room, finalInfo));
        ASSERT_EQ(panelArgs.size(), 1u) << finalInfo;
        EXPECT_EQ(panelArgs[0]["players"], Json::array()) << finalInfo;
    }
}

// panelArgs is not cleared between the three parts, so the size of 1 reached by the gold result
// has to stay 1 through the timed match and the replay.
TEST_F(ModeHooksTest, FinalResultGoesToTheModeAndNeverOpensInAReplay) {
    const Json gold = modeRoom(R::MIX, T::GOLD);
    init(gold);
    raised.clear();
    game().onSettlementNewMatch(finalPush(gold, nullptr));
    ASSERT_EQ(panelArgs.size(), 1u);
    EXPECT_EQ(panelArgs[0]["myGUid"], kSelf);
    EXPECT_EQ(panelArgs[0]["room"]["code"], 654321) << "the room, unwrapped";
    EXPECT_TRUE(matchNames().empty());

    const Json timed = modeRoom(R::MATCH, T::TIMER);
    init(timed);
    raised.clear();
    const Json push = finalPush(timed, nullptr);
    game().onSettlementNewMatch(push);
    EXPECT_EQ(panelArgs.size(), 1u) << "a timed match has no result panel at the table";
    ASSERT_EQ(matchNames(), std::vector<std::string>{M::MATCH_EVT_OPEN_TIMER_END});
    EXPECT_EQ(matchEvents()[0].data, Json({{"data", push}}));

    // A private room opens its panel for such a push, so it is the replay tag that keeps the count
    // at 1.
    Json replayed = modeRoom(R::PRIVATE, 1);
    replayed["_replayTag"] = true;
    init(replayed);
    game().onSettlementNewMatch(finalPush(replayed, nullptr));
    EXPECT_EQ(panelArgs.size(), 1u);
}

TEST_F(ModeHooksTest, GoldResultButtonsTellTheMatchAreaWhichRoom) {
    init(modeRoom(R::MIX, T::GOLD));
    record(CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME);
    record(M::MATCH_EVT_AGAIN_RATE_GAME);
    record(M::MATCH_EVT_OPEN_RATE_RULE);
    raised.clear();
    ns().rateCtl->enterRateLobby();
    ns().rateCtl->nextRound();
    ns().rateCtl->openGoldRule();
    ASSERT_EQ(names(), (std::vector<std::string>{CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME,
                                                 M::MATCH_EVT_AGAIN_RATE_GAME, M::MATCH_EVT_OPEN_RATE_RULE}));
    for (const Raised& r : raised) EXPECT_EQ(r.data["data"]["matchId"], 7) << r.name;
}

TEST_F(ModeHooksTest, ACardBoxIsDrawnOnlyFromAReadableHandIntoAnExistingNode) {
    std::vector<Json> built;
    ViewRegistry::registerNode(phz::PHZRateController::CARD_BOX, [&](const Json& args) {
        built.push_back(args);
        return std::make_unique<BaseNode>("PHZResultCardBox");
    });
    init(modeRoom(R::PRIVATE, 1));
    eng::Node& container = SceneManager::getInstance().getRunScene()->addChild(std::make_unique<eng::Node>());
    container.setName("container");
    const std::string hand = R"({"handCards":[[1,2,3]],"huCard":2})";
    // Each of these two events is wrong in one respect, an unreadable hand or a parent that does
    // not exist, and for neither may the box even be built.
    EventUtils::dispatchEvent(E::EVENT_SHOW_CARDBOX, {{"data", "not json"}, {"parent", "container"}});
    EventUtils::dispatchEvent(E::EVENT_SHOW_CARDBOX, {{"data", hand}, {"parent", "nowhere"}});
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(container.getChildrenCount(), 0u);
    EventUtils::dispatchEvent(E::EVENT_SHOW_CARDBOX, {{"data", hand}, {"parent", "container"}});
    ASSERT_EQ(built.size(), 1u);
    // Reading a number from inside the hand shows that the text was parsed before the box received
    // it.
    EXPECT_EQ(built[0]["data"]["huCard"], 2);
    EXPECT_EQ(container.getChildrenCount(), 1u);
}

}  // namespace
