// The rated match against the peer over the real stream, headless, with the demo world's match
// rules: the module's start before the game's, loading the match and opening its lobby, the coin
// check before a table (relief, the recommendation, the table request and its refusal), a room
// still in play, replies paired by id in any order, the boards' 60-second cache, the rank awards
// queue, the jumps and the wanted base scores, and another user's request refused. The match
// screens are stand-ins registered under their module paths, which record what they are given.
#include <algorithm>

#include "common/controller/ItemController.h"
#include "common/controller/RelieveController.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/JumpController.h"
#include "match/MatchStreamBed.h"
#include "match/controller/MatchDataController.h"
#include "match/controller/RateMatchController.h"
#include "match/message/MatchWatcher.h"
#include "match/model/base/GetMatchInfoRequestData.h"
#include "match/model/rate/RateRankGetRewardData.h"
#include "match/run.h"
#include "names/MatchEventConfig.h"
#include "peer/PeerBag.h"
#include "peer/PeerSteppedClock.h"
#include "phz/run.h"
#include "record/Record.h"

namespace {

namespace M = MatchEventConfig;

// Drives the match controllers through calls, events, a tap and pushes, and judges them from two
// sides: the requests the peer has received, and the panels and events the client has recorded.
// Both records keep growing, so a test clears them or takes a count before a step and compares
// afterwards. A test that picks a room by id loads the match first, because the room comes from
// the controller's current match. Replies arrive while the test pumps; the peer's time and the
// device's time are moved together by passSeconds.
class RateMatchStreamTest : public MatchStreamBed {
protected:
    struct Opened {
        std::string cls;
        Json args;
    };

    void SetUp() override {
        startPeer();
        for (const char* cls : {"RateMatchPanel", "RateRecommandPanel", "RateMatchWaitPanel", "RateRankPanel",
                                "RankShowRewardPanel", "RateRankRecordPanel", "RateMatchSignUpCostPanel"}) {
            // The factory is called long after this loop has ended, so it captures a string of its
            // own instead of the loop's variable.
            const std::string c = cls;
            PanelManager::createPanelClass(RateMatchController::PANEL_ROOT + c, [this, c](const Json& args) {
                // The arguments are noted before the panel exists, so an opening counts from the
                // moment the manager asks for it.
                opened.push_back({c, args});
                return std::make_unique<BasePanel>(c);
            });
        }
        // A plain scene under the game table's class name, so a test can be at a table without the
        // real game scene being built.
        SceneManager::createSceneClass("testing.PHZGameScene",
                                       [](const Json&) { return std::make_unique<BaseScene>("PHZGameScene"); });
        for (const char* name : {M::MATCH_EVT_RATE_ONLINE_CHANGE, M::MATCH_EVT_DISPATCH_ERROR,
                                 RelieveController::CMN_EVT_ONOPENRELIEVE, M::RATE_RANK_DATE_UPDATE}) {
            const std::string n = name;
            // An event without data is recorded with null, so a listener never fails on a missing
            // field.
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
        // The modules are registered here but not run. The first test finds the match module
        // already started once the login is through.
        ViewRegistry::registerModule("match.run", &match::run);
        ViewRegistry::registerModule("phz.run", &phz::run);
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        // The gold lobby asks for its match as it opens; counts of what the tests send start
        // after that request has reached the peer.
        ASSERT_TRUE(pumpUntil([this] { return !receivedOn("match.getMatchInfo").empty(); }));
    }

    // A server without opponents: every table request is refused with that status.
    void scriptJoinStatus(int status) { ASSERT_TRUE(peer->addScenario(Json{{"matches", {{"joinStatus", status}}}})); }
    // Gives copies in the order of opening. Positions count from the last clear of the record, not
    // from the last step of the test.
    std::vector<Opened> openedAs(const std::string& cls) const {
        std::vector<Opened> out;
        std::copy_if(opened.begin(), opened.end(), std::back_inserter(out),
                     [&](const Opened& o) { return o.cls == cls; });
        return out;
    }
    RateMatchController& rated() { return RateMatchController::getInstance(); }
    // Loads the phz match without opening its lobby.
    void loadMatch() {
        rated().requestEnterRate(1001, false);
        // The match is set when the reply is taken in, so the test has to pump for it. A failing
        // ASSERT ends this helper but not the test that called it.
        ASSERT_TRUE(pumpUntil([this] { return rated().getCurrentMatch() != nullptr; }));
    }
    // The current match is used without a null check, so a match has to be loaded before a room is
    // asked for.
    const RateMatchRoomData* roomOf(const std::string& id) { return rated().getCurrentMatch()->getRateRoom(id); }
    // Time on both sides moves together, so the server's time the client keeps moves by as much.
    void passSeconds(int s) {
        // The device counts in seconds and the peer in milliseconds: 60 seconds add 60 here and
        // 60000 below.
        deviceNow += s;
        clock.advanceTo(clock.nowMs() + s * 1000);
    }

    std::vector<Opened> opened;
};

TEST_F(RateMatchStreamTest, TheModuleStartsOnceAndItsGroupPrecedesTheGame) {
    // SetUp did not call the module's run itself, so this shows that the way into the lobby
    // started it.
    ASSERT_TRUE(match::isModuleInit());
    const std::vector<std::string> order = MessageCenter::getInstance().getGroupOrder();
    // Gives a group's place in the order, or the order's size when the group is absent. The ASSERT
    // below therefore shows that "match" is registered before its place is compared.
    const auto at = [&](const char* g) { return std::find(order.begin(), order.end(), g) - order.begin(); };
    ASSERT_LT(at("match"), static_cast<long>(order.size()));
    EXPECT_LT(at("match"), at("phz"));
    EXPECT_EQ(MatchWatcher::descriptors().size(), 21u);
    // A second run has to leave the groups as they are, with none added or moved.
    match::run();
    EXPECT_EQ(MessageCenter::getInstance().getGroupOrder(), order);

    // After a reconnection's login the module is not started again: one reply, one callback.
    peer->closeStreams(grpc::StatusCode::OK);
    // The login in SetUp was the first of the two, so the second one means that the client is back
    // after the drop.
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2; }));
    int calls = 0;
    MatchDataController::getInstance().sendGetMatchInfo(MatchDataController::createMatchInfoRequest(),
                                                        [&calls](const Json&) { ++calls; });
    ASSERT_TRUE(pumpUntil([&calls] { return calls == 1; }));
    // A second callback would come after the first, so the test goes on for half a second before
    // it counts again.
    advance(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RateMatchStreamTest, TheRatedButtonLoadsTheMatchAndOpensItsLobby) {
    // The coins decide the default room that is checked below, so they are set before the match is
    // loaded.
    setCoins(3000);
    // The gold lobby's entry is a skeleton: it takes a tap on its picture (its star), well above
    // the count of players at its foot.
    putAwayLoginDialogs();
    auto* lobby = dynamic_cast<BaseScene*>(SceneManager::getInstance().getRunScene());
    ASSERT_TRUE(lobby && lobby->layout());
    eng::Node* entry = lobby->layout()->getChildByPath("center/mask/goldRoomAniNode");
    ASSERT_NE(entry, nullptr);
    hd_->tap(entry->convertToWorldSpace({0, 0}));
    // The panel opens after the match's reply has arrived, so its presence also shows that the
    // match is loaded.
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RateMatchPanel").empty(); }));
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "GoldLobbyScene");
    EXPECT_EQ(openedAs("RateMatchPanel")[0].args["matchId"], "rate-phz");
    EXPECT_EQ(openedAs("RateMatchPanel")[0].args["logo"], "phz.png");
    // The gold lobby sent a request of its own during SetUp, so the last one received is taken as
    // the tap's.
    const Json body = bodyOf(receivedOn("match.getMatchInfo").back());
    EXPECT_EQ(body["guid"], kUserId);
    EXPECT_EQ(body["game"], "phz");
    EXPECT_EQ(body["types"], Json::array({50}));
    EXPECT_EQ(body["sceneId"], "gameId_101_xxc_phz");
    EXPECT_EQ(body["matchRoomTags"].size(), 1u);
    const auto online = eventsNamed(M::MATCH_EVT_RATE_ONLINE_CHANGE);
    ASSERT_FALSE(online.empty());
    EXPECT_EQ(online.back().data["rateOnline"], 105) << "the rooms' counts added up";
    EXPECT_EQ(online.back().data["showRankRed"], true);
    // 3000 coins fall in the range of the room with base score 20.
    EXPECT_EQ(rated().getCurrentMatch()->getDefaultRateRoom()->getMatchRoomDataId(), "rate-phz-20");

    // The refresh of the same game sends nothing more.
    const std::size_t sent = receivedOn("match.getMatchInfo").size();
    EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", false}, {"gameId", 1001}});
    advance(0.3);
    EXPECT_EQ(receivedOn("match.getMatchInfo").size(), sent);
    // A route without its game names it in the log and does nothing.
    EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}});
    advance(0.3);
    EXPECT_EQ(receivedOn("match.getMatchInfo").size(), sent);
}

TEST_F(RateMatchStreamTest, CoinsOutsideTheRangeNeverReachTheServer) {
    loadMatch();
    // With tables refused, the case that does reach the server ends in an alert and not in a game,
    // and the loop can go on.
    scriptJoinStatus(1111);
    // In the room of base score 100, 0 coins bring relief, while 3000 are too few for it but
    // enough for another room, so that one is recommended. 300000 are too many for the room of 20,
    // so the recommendation points upwards. 50000 are that room's maximum and still pass.
    struct Case {
        int64_t coins;
        const char* room;
        const char* expect;  // "relief", "recommend-up", "recommend", "table"
    } const cases[] = {
        {0, "rate-phz-100", "relief"},
        {300000, "rate-phz-20", "recommend-up"},
        {3000, "rate-phz-100", "recommend"},
        {50000, "rate-phz-20", "table"},  // at the maximum: inside
    };
    for (const Case& c : cases) {
        setCoins(c.coins);
        // The match was loaded before these coins were set, so its default room has to be worked
        // out again for them.
        rated().getCurrentMatch()->processDefaultMatch(c.coins);
        // Panels, events and the count of table requests start afresh here, so what one case
        // leaves behind cannot satisfy the next.
        PanelManager::getInstance().closeAllPanel();
        opened.clear();
        events.clear();
        const std::size_t tables = receivedOn("gameDispatcher.joinMatchRoom").size();
        rated().enterRateGame(roomOf(c.room), false);
        advance(0.5);
        const std::string expect = c.expect;
        if (expect == "relief") {
            EXPECT_EQ(eventsNamed(RelieveController::CMN_EVT_ONOPENRELIEVE).size(), 1u) << c.coins;
        } else if (expect == "table") {
            ASSERT_TRUE(pumpUntil([&] { return receivedOn("gameDispatcher.joinMatchRoom").size() == tables + 1; }));
            const Json body = bodyOf(receivedOn("gameDispatcher.joinMatchRoom").back());
            // The whole body is compared, so a field too many fails as well as a missing one.
            EXPECT_EQ(body, (Json{{"game", "phz"},
                                  {"joinType", 0},
                                  {"matchType", 4},
                                  {"matchRoomDataId", "rate-phz-20"},
                                  {"matchId", "rate-phz"}}));
            // The server has no opponent for it.
            ASSERT_TRUE(pumpUntil([this] { return alertShown(MatchDataController::NO_OPPONENT_TEXT); }));
            EXPECT_EQ(eventsNamed(M::MATCH_EVT_DISPATCH_ERROR).size(), 1u);
            // This case did send a request, so it leaves before the check below that none was
            // sent.
            continue;
        } else {
            ASSERT_EQ(openedAs("RateRecommandPanel").size(), 1u) << c.coins;
            const Json args = openedAs("RateRecommandPanel")[0].args;
            EXPECT_EQ(args["room"], c.room);
            // The flag separates the two recommendations: true for too many coins, false for too
            // few.
            EXPECT_EQ(args["isToUpRoom"], expect == "recommend-up") << c.coins;
        }
        // Relief and both recommendations are settled on the client, so the peer's count stays
        // where it was.
        EXPECT_EQ(receivedOn("gameDispatcher.joinMatchRoom").size(), tables) << c.coins;
    }
}

TEST_F(RateMatchStreamTest, ARoomStillInPlayStopsTheTableRequest) {
    // This rule goes ahead of the login's own rules, so that it is the one to answer the question
    // about rooms in play.
    Json rules = Json::array({{{"path", "room.getPlayingRooms"},
                               {"reply", {{"body", {{"statusCode", 0}, {"playingRooms", {{{"code", 246810}}}}}}}}}});
    const Json login = scenarioFile("login.json");
    for (const Json& r : login["rules"]) rules.push_back(r);
    setCoins(3000);
    loadMatch();
    // The new scenario holds this rule and the login's, without the demo world's matches. The
    // match therefore has to be loaded before the swap.
    ASSERT_TRUE(peer->replaceScenario(Json{{"rules", rules}}));
    Json answer;
    // The answer starts as null, which is how the wait below knows that the callback has not run
    // yet.
    MatchDataController::getInstance().sendJoinGame(roomOf("rate-phz-20")->getServerData(), "rate-phz", std::nullopt,
                                                    std::nullopt, [&answer](const Json& r) { answer = r; });
    ASSERT_TRUE(pumpUntil([&answer] { return !answer.is_null(); }));
    // The peer receives no join request, so this status is made on the client. The caller still
    // gets its callback and is not left waiting.
    EXPECT_EQ(answer, (Json{{"statusCode", 1013}}));
    EXPECT_TRUE(alertShown("您已在房间246810中，请先解散房间再进行其他操作"));
    EXPECT_TRUE(receivedOn("gameDispatcher.joinMatchRoom").empty());
}

TEST_F(RateMatchStreamTest, RepliesReachTheirOwnCallbacksInAnyOrderAndAnotherUserIsRefused) {
    // Both rules fit the path, but the first takes just the match "slow" and holds its reply back
    // for 300 ms. The reply to the second request can then overtake it.
    Json rules =
        Json::array({{{"path", "match.getPlayerProps"},
                      {"match", {{"matchId", "slow"}}},
                      {"reply", {{"delayMs", 300}, {"body", {{"statusCode", 0}, {"round", 1}}}}}},
                     {{"path", "match.getPlayerProps"}, {"reply", {{"body", {{"statusCode", 0}, {"round", 2}}}}}}});
    // Replacing drops the rules loaded in SetUp, so the login's and the demo world's are added
    // again behind these two.
    ASSERT_TRUE(peer->replaceScenario(Json{{"rules", rules}}));
    ASSERT_TRUE(peer->addScenario(scenarioFile("login.json")));
    ASSERT_TRUE(peer->addScenario(worldFile("match.json")));
    std::vector<int> order;
    MatchDataController& data = MatchDataController::getInstance();
    data.getPlayerProps({{"matchId", "slow"}}, [&order](const Json& r) { order.push_back(r["round"]); });
    data.getPlayerProps({{"matchId", "fast"}}, [&order](const Json& r) { order.push_back(r["round"]); });
    ASSERT_TRUE(pumpUntil([&order] { return order.size() == 2; }));
    // Round 2 belongs to "fast", which was asked second and answered first.
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    // An answered request leaves the pending ones, so none may remain after both replies.
    EXPECT_EQ(data.pendingCount(), 0u);

    // The address is compared later, so even a new match with equal contents would count as a
    // change.
    const RateMatchData* before = rated().getCurrentMatch();
    GetMatchInfoRequestData other = MatchDataController::createMatchInfoRequest();
    // This is not the user who logged in, which is why the peer refuses the request with 1014.
    other.setUserId("555");
    other.setGame("phz");
    Json reply;
    data.sendGetMatchInfo(other, [&reply](const Json& r) { reply = r; });
    ASSERT_TRUE(pumpUntil([&reply] { return !reply.is_null(); }));
    EXPECT_EQ(reply["statusCode"], 1014);
    EXPECT_EQ(rated().getCurrentMatch(), before) << "a reply without matches changes nothing";
}

TEST_F(RateMatchStreamTest, ARequestLeftUnansweredWhenTheStreamWentIsAnsweredOnceAfterItsResend) {
    // The lobby's own requests after the login are answered first.
    ASSERT_TRUE(pumpUntil([] { return MatchDataController::getInstance().pendingCount() == 0; }));
    // This count is also the index of the next request received: if 2 have arrived so far, the one
    // sent below is entry [2] and its repeat entry [3].
    const std::size_t sent = receivedOn("match.getMatchInfo").size();
    // A silent peer still takes requests in but does not answer them. The count below goes up
    // while the request stays pending.
    peer->setSilent(true);
    int calls = 0;
    GetMatchInfoRequestData builder = MatchDataController::createMatchInfoRequest();
    builder.setUserId(kUserId);
    builder.setGame("phz");
    MatchDataController::getInstance().sendGetMatchInfo(builder, [&calls](const Json&) { ++calls; });
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("match.getMatchInfo").size() == sent + 1; }));
    EXPECT_EQ(MatchDataController::getInstance().pendingCount(), 1u);
    // The peer has to speak again before the stream is closed, or the login and the repeated
    // request would go unanswered too.
    peer->setSilent(false);
    peer->closeStreams(grpc::StatusCode::OK);
    // The repeat belongs to the new stream, so the second login is awaited before its reply.
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2; }));
    ASSERT_TRUE(pumpUntil([&calls] { return calls == 1; }));
    // Leaves time for a second reply to the same request, which must not run the callback again.
    advance(1);
    EXPECT_EQ(calls, 1);
    // At least two, because other requests of this path may follow the login. The entry right
    // after the first is taken as the repeat.
    ASSERT_GE(receivedOn("match.getMatchInfo").size(), sent + 2);
    EXPECT_EQ(receivedOn("match.getMatchInfo")[sent + 1].requestId, receivedOn("match.getMatchInfo")[sent].requestId)
        << "resent under the id it was first given";
    // The late reply is also taken in as the current match, just as a prompt one would be.
    EXPECT_NE(rated().getCurrentMatch(), nullptr);
}

TEST_F(RateMatchStreamTest, BoardsComeFromTheCacheForSixtySeconds) {
    rated().openRateRankPanel(1001);
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RateRankPanel").empty(); }));
    // The test stops here without a board, since the next line reads its list.
    ASSERT_NE(rated().getCurrentBoard(), nullptr);
    EXPECT_EQ(rated().getCurrentBoard()->getRankList().size(), 100u) << "the demo board lists its hundred places";
    EXPECT_FALSE(rated().showRankRed(1001)) << "opened today";
    ASSERT_EQ(receivedOn("match.getRankInfo").size(), 1u);

    // The limit is inclusive: a board 60 seconds old is still served from the cache, and the one
    // more second below makes the peer be asked again.
    passSeconds(60);
    events.clear();
    rated().requestEnterRank(std::string("phz"), 1, true);
    // Nothing is pumped between the call and this check, so the cached board has to be announced
    // within the call itself.
    EXPECT_EQ(eventsNamed(M::RATE_RANK_DATE_UPDATE).size(), 1u) << "served at once";
    advance(0.3);
    EXPECT_EQ(receivedOn("match.getRankInfo").size(), 1u) << "second 60: the cache";
    // The call asked for the cached board with its last argument true, and the player is told that
    // the board is fresh.
    const std::vector<std::string> toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), RateMatchController::FRESH_BOARD_TEXT), toasts.end());

    passSeconds(1);
    rated().requestEnterRank(std::string("phz"), 1);
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("match.getRankInfo").size() == 2; })) << "second 61: asked";
}

TEST_F(RateMatchStreamTest, AnAwardPushedTwiceShowsOnceAndOneInAGameWaits) {
    // Starting from 0 makes the payout readable below: 500 coins mean that the award was paid
    // exactly once.
    setCoins(0);
    // giveAward returns the award with its rankAwardId but leaves the push to the test, so the
    // same award can be pushed twice.
    const Json award =
        peer->matches().giveAward(kUserId, {{"rank", 2}, {"game", "phz"}, {"awards", {{{"itemId", 0}, {"num", 500}}}}});
    peer->pushToPlayer(kUserId, "match.rankAwardPush", award);
    peer->pushToPlayer(kUserId, "match.rankAwardPush", award);
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RankShowRewardPanel").empty(); }));
    // Time for the second push to arrive, so that a duplicate panel would be seen.
    advance(0.5);
    EXPECT_EQ(openedAs("RankShowRewardPanel").size(), 1u);
    // The repeated push is dropped, not queued, or it would show up after the first panel closes.
    EXPECT_EQ(rated().queuedAwards(), 0u);

    // At a table the next award waits; the claim of the shown one closes it but shows nothing.
    SceneManager::getInstance().enterScene("testing.PHZGameScene", {}, false);
    // The scene change takes some frames, and the next award must not arrive before the table is
    // the running scene.
    ASSERT_TRUE(pumpUntil([] { return SceneManager::getInstance().getRunScene()->getClsName() == "PHZGameScene"; }));
    // Unlike giveAward, this also pushes the award to the player, as the growing queue shows.
    peer->giveRankAward(kUserId, {{"rank", 5}});
    ASSERT_TRUE(pumpUntil([this] { return rated().queuedAwards() == 1; }));
    EXPECT_EQ(openedAs("RankShowRewardPanel").size(), 1u);
    // The claim is built from the award the peer returned, so it carries the id that the peer
    // knows.
    rated().sendGetRankReward(RateRankGetRewardData(award));
    ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(0) == 500; })) << "paid once";
    advance(0.5);
    // Claiming the shown award does not bring up the next one while the player is at a table.
    EXPECT_EQ(rated().queuedAwards(), 1u);
    // The award is its owner's, once.
    const Json id{{"rankAwardId", award["rankAwardId"]}};
    // These claims go straight to the peer's matches, past the client and the stream. Another user
    // is refused with 1014, and the owner, who has been paid already, with 1015.
    EXPECT_EQ(peer->matches().request("555", "match.getRankAward", id, Json(), Json()).status, 1014);
    EXPECT_EQ(peer->matches().request(kUserId, "match.getRankAward", id, Json(), Json()).status, 1015);
    // The refused claims have paid nothing: the bag still holds the single 500.
    EXPECT_EQ(peer->matches().bag().count(kUserId, 0, Json()), 500);
    // Back in the rated lobby the waiting one shows.
    setCoins(3000);
    EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}, {"gameId", 1001}});
    // The record was not cleared in this test, so the first award's panel is entry 0 and the
    // waiting one becomes entry 1.
    ASSERT_TRUE(pumpUntil([this] { return openedAs("RankShowRewardPanel").size() == 2; }));
    EXPECT_EQ(openedAs("RankShowRewardPanel")[1].args["award"]["rank"], 5);
}

TEST_F(RateMatchStreamTest, JumpsAndWantedBaseScoresEnterTheFittingRoom) {
    // Each case runs one route into a room and names the request it should end in. A route that
    // settles on a room sends joinType 0 with the room's id. The one that leaves the choice to the
    // server sends joinType 1 with the scene's id.
    struct Case {
        std::function<void()> ask;
        int64_t coins;
        Json expect;  // the table request's body, or null for none
        bool relief;
    } const cases[] = {
        {[] { JumpController::jumpToModel(R"({"jumpType":2,"jumpModel":1,"jumpLobby":0,"normalRate":20})"); }, 3000,
         Json{{"game", "phz"},
              {"joinType", 0},
              {"matchType", 4},
              {"matchRoomDataId", "rate-phz-20"},
              {"matchId", "rate-phz"}},
         false},
        {[] { RateMatchController::getInstance().jumpRateMatchRoom(0, true); }, 20000,
         Json{{"game", "phz"},
              {"joinType", 1},
              {"matchType", 4},
              {"sceneId", "gameId_101_xxc_phz"},
              {"matchId", "rate-phz"}},
         false},
        {[] {
             // 20000 coins fit the room of base score 100, the first one wanted, so the 500 after
             // it is not needed.
             EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_GAME_ROOM, {{"rates", {100, 500}}, {"gameId", 1001}});
         },
         20000,
         Json{{"game", "phz"},
              {"joinType", 0},
              {"matchType", 4},
              {"matchRoomDataId", "rate-phz-100"},
              {"matchId", "rate-phz"}},
         false},
        // No wanted room fits: the first of the last score is handed over once, for relief.
        {[] {
             // The same wish as in the case before. With 500 coins neither room can be entered,
             // and the outcome turns from a table into relief.
             EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_GAME_ROOM, {{"rates", {100, 500}}, {"gameId", 1001}});
         },
         500, nullptr, true},
    };
    // Refused tables keep the player in the lobby, so no case starts with a game still running.
    scriptJoinStatus(1111);
    for (const Case& c : cases) {
        setCoins(c.coins);
        events.clear();
        const std::size_t infos = receivedOn("match.getMatchInfo").size();
        const std::size_t tables = receivedOn("gameDispatcher.joinMatchRoom").size();
        c.ask();
        // These routes ask for the match again even when one is loaded, and each of them asks
        // once.
        ASSERT_TRUE(pumpUntil([&] { return receivedOn("match.getMatchInfo").size() == infos + 1; }));
        if (c.expect.is_null()) {
            ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(RelieveController::CMN_EVT_ONOPENRELIEVE).empty(); }));
            // Waits past the first relief event, so that a second one, for the other wanted score,
            // would be counted.
            advance(0.5);
            EXPECT_EQ(eventsNamed(RelieveController::CMN_EVT_ONOPENRELIEVE).size(), 1u);
            EXPECT_EQ(receivedOn("gameDispatcher.joinMatchRoom").size(), tables);
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return receivedOn("gameDispatcher.joinMatchRoom").size() == tables + 1; }));
        EXPECT_EQ(bodyOf(receivedOn("gameDispatcher.joinMatchRoom").back()), c.expect);
        // The refusal has to arrive before the next case clears the events, or it would be counted
        // there.
        ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(M::MATCH_EVT_DISPATCH_ERROR).empty(); }));
    }
}

TEST_F(RateMatchStreamTest, AGoldTableIsPlayedToItsResultWithinTheCoinsHeld) {
    setCoins(3000);
    loadMatch();
    // Stays null until the final push arrives, and the loop below ends on that.
    Json finish;
    // Listens beside the client's own handlers, so the test sees the push itself and does not
    // depend on a result screen.
    MessageCenter::getInstance().registerHandler("test", &GrpcDefines::room_finish,
                                                 [&finish](int, const Json& push, const Json&, const std::string&) {
                                                     // A push without finalInfo is not the end of the
                                                     // game and is passed over.
                                                     if (push.contains("room") && push["room"].contains("finalInfo"))
                                                         finish = push["room"];
                                                 });
    rated().enterRateGame(roomOf("rate-phz-20"), false);
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RateMatchWaitPanel").empty(); }));
    // The robots answer and a seat that does not decide in time is played for, on the peer's
    // clock, until the one game's end.
    for (int i = 0; i < 3000 && finish.is_null(); ++i) {
        // One step gives the peer a whole second and the client a twentieth of one. The 3000 steps
        // allow up to 50 minutes of the peer's time before the test gives up.
        passSeconds(1);
        advance(0.05);
    }
    ASSERT_FALSE(finish.is_null()) << "the gold table ends";
    EXPECT_EQ(finish["type"], 4);
    EXPECT_EQ(finish["config"]["type"], 1);
    EXPECT_EQ(finish["baseScore"], 20);
    EXPECT_EQ(finish["rateRoomInfo"]["matchRoomDataId"], "rate-phz-20");
    const Json* mine = nullptr;
    // The result lists all seats, so the player's own entry is looked up. asId brings the guid
    // into the same text form as kUserId.
    for (const Json& r : finish["finalInfo"]["rateInfos"])
        if (Record::asId(r["guid"]) == kUserId) mine = &r;
    ASSERT_NE(mine, nullptr);
    // Copied out of the push, because the pointer leads into finish and the test pumps again
    // further down.
    const int64_t change = (*mine)["changeGold"];
    // The fee of 200 leaves 2800 of the 3000 coins, and a loss may not go beyond that.
    EXPECT_GE(change, -2800) << "within the coins held after the fee";
    // The fee and the result both count: a loss of 500 would leave 3000 - 200 - 500 = 2300.
    EXPECT_EQ(peer->matches().bag().count(kUserId, 0, Json()), 3000 - 200 + change);
    // The peer's bag is read directly, but the client's store follows by message, so the same sum
    // is waited for here.
    ASSERT_TRUE(pumpUntil([&] { return ItemController::getInstance().getItemCount(0) == 3000 - 200 + change; }));
}

TEST_F(RateMatchStreamTest, AStreamDroppedAtAGoldTableComesBackToTheRatedLobby) {
    setCoins(3000);
    loadMatch();
    rated().enterRateGame(roomOf("rate-phz-20"), false);
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RateMatchWaitPanel").empty(); }));
    // The robots take their seats on the peer's clock.
    const auto atTable = [] {
        // There may be no running scene for a moment during a change, so the pointer is checked
        // before its name is read.
        const BaseScene* scene = SceneManager::getInstance().getRunScene();
        return scene && scene->getClsName() == "PHZGameScene";
    };
    // Each second of the peer's, the client takes in what the peer sent before the next: a client
    // that fell behind would have its seat played by the trustee, and the round could end before
    // the table is reached.
    for (int i = 0; i < 60 && !atTable(); ++i) {
        passSeconds(1);
        hd_->pumpUntil(atTable, eng::Director::kFrameInterval, 60);
    }
    // The loop can also end by running out of steps, so the table is required here before the
    // stream is dropped.
    ASSERT_TRUE(pumpUntil(atTable));
    // The table goes while the player is away; the next login finds no room in play.
    opened.clear();
    const std::size_t infos = receivedOn("match.getMatchInfo").size();
    peer->closeStreams(grpc::StatusCode::OK);
    // Counts the login of SetUp, so the second one is the return after the drop.
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2; }));
    // The match was loaded without its lobby and the record was cleared, so this panel can only
    // come from the return.
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("RateMatchPanel").empty(); }));
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "GoldLobbyScene");
    // An older request would satisfy the check below, so the count has to have grown first.
    ASSERT_GT(receivedOn("match.getMatchInfo").size(), infos);
    // The request names the table's match, so the client still knows after the new login where the
    // player came from.
    EXPECT_EQ(bodyOf(receivedOn("match.getMatchInfo").back())["matchId"], "rate-phz");
}

TEST_F(RateMatchStreamTest, AFailedDispatchPushClosesTheWaitingScreen) {
    // The push comes without any table request by this test, so the failure is handled from the
    // push alone.
    peer->pushToPlayer(kUserId, "gameDispatcher.joinRoom", {{"statusCode", 1007}});
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(M::MATCH_EVT_DISPATCH_ERROR).empty(); }));
    EXPECT_TRUE(alertShown(MatchDataController::NO_OPPONENT_TEXT));
    peer->pushToPlayer(kUserId, "gameDispatcher.joinRoom", {{"statusCode", 0}});
    // A push with status 0 is no failure. After some time the count has to be still 1, the one
    // from the push before.
    advance(0.5);
    EXPECT_EQ(eventsNamed(M::MATCH_EVT_DISPATCH_ERROR).size(), 1u);
}

}  // namespace
