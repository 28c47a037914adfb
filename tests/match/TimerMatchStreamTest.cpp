// The timed matches against the peer over the real stream, headless, on the stepped clock, with
// the demo world's halls and runs: the hall and its 60-second refresh, sign-up charged from the
// bag and quit returned, a clash, a cancelled run, a three-round run through promotion, revival
// and elimination to the final record with the prizes in the bag, a seating held at a table, the
// comeback after a drop, and the desk line's retries. The match screens are stand-ins registered
// under their module paths, which record what they are given.
#include <algorithm>

#include "common/config/StatusCodeEnums.h"
#include "common/controller/ItemController.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseNode.h"
#include "core/view/ViewRegistry.h"
#include "match/MatchStreamBed.h"
#include "match/config/MatchEnums.h"
#include "match/controller/MatchDataController.h"
#include "match/controller/TimerMatchController.h"
#include "match/controller/TimerPanelUpdates.h"
#include "match/run.h"
#include "names/MatchEventConfig.h"
#include "peer/PeerBag.h"
#include "peer/PeerSteppedClock.h"
#include "phz/run.h"
#include "record/Record.h"

namespace {

namespace M = MatchEventConfig;
namespace R = MatchEnums::timerResultStatus;

struct Seen {
    std::string cls;
    Json args;
};

// A screen that records how it was opened and what it was told while open.
class StandIn : public BasePanel, public TimerPanelUpdates {
public:
    StandIn(std::string cls, std::vector<Seen>& seen) : BasePanel(cls), cls_(std::move(cls)), seen_(seen) {}
    void updateOnlineCount(int count) override { seen_.push_back({cls_ + ".updateOnlineCount", count}); }
    void updateAll(const Json& state) override { seen_.push_back({cls_ + ".updateAll", state}); }

private:
    std::string cls_;
    std::vector<Seen>& seen_;
};

class TimerMatchStreamTest : public MatchStreamBed {
protected:
    void SetUp() override {
        // The world's runs, with tables whose seats decide within a second.
        Json timed = worldFile("match.json")["matches"]["timed"];
        for (Json& run : timed) run["gameConfig"]["makeTime"] = 1;
        startPeer({Json{{"matches", {{"timed", timed}}}}});
        for (const char* cls :
             {"TimerMatchPanel", "TimerSignUpPanel", "TimerMatchMsgBoxPanel", "TimerMatchNoticeInGamePanel",
              "TimerMatchAwaitPanel", "TimerMatchStartTipPanel", "TimerMatchResultPanel", "TimerMatchRecordPanel"}) {
            const std::string c = cls;
            PanelManager::createPanelClass(TimerMatchController::PANEL_ROOT + c, [this, c](const Json& args) {
                opened.push_back({c, args});
                return std::make_unique<StandIn>(c, opened);
            });
        }
        ViewRegistry::registerNode(std::string(TimerMatchController::PANEL_ROOT) + "TimerMatchNoticeInfreePanel",
                                   [this](const Json& args) {
                                       opened.push_back({"TimerMatchNoticeInfreePanel", args});
                                       return std::make_unique<BaseNode>("TimerMatchNoticeInfreePanel");
                                   });
        ViewRegistry::registerModule("match.run", &match::run);
        ViewRegistry::registerModule("phz.run", &phz::run);
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        // Heard from the lobby on: what the tests wait for.
        MessageCenter::getInstance().registerHandler("test-checks", &GrpcDefines::match_notify,
                                                     [this](int, const Json& notice, const Json&, const std::string&) {
                                                         notices.push_back(Record::integer(notice, "notifyType"));
                                                     });
        EventUtils::registeEventListener("test-checks", CMNEventConfig::CMN_EVT_CHECK_ROOM,
                                         [this](Json&) { ++uncheckedRooms; });
        MessageCenter::getInstance().registerHandler(
            "test-checks", &GrpcDefines::room_getPlayingRooms,
            [this](int, const Json&, const Json&, const std::string&) { uncheckedRooms -= uncheckedRooms > 0; });
    }

    TimerMatchController& timer() { return TimerMatchController::getInstance(); }
    std::vector<Seen> seenAs(const std::string& cls) const {
        std::vector<Seen> out;
        std::copy_if(opened.begin(), opened.end(), std::back_inserter(out),
                     [&](const Seen& s) { return s.cls == cls; });
        return out;
    }
    int64_t bagCoins() { return peer->matches().bag().count(kUserId, 0, peer->scenario().bag()); }
    // Each second of the peer's, the client takes in what the peer sent and gets the answers
    // to what it asked before the next second: a client that fell behind would see a notice's
    // check answered after the seating that followed it.
    void passSeconds(int s) {
        for (int i = 0; i < s; ++i) {
            deviceNow += 1;
            clock.advanceTo(clock.nowMs() + 1000);
            advance(0.05);
            settle(2000);
        }
    }
    // Engine time for the timers, a second at a time with the stream's answers taken in (the
    // heartbeats among them, which must not go unanswered).
    void advanceSettled(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            advance(1.0);
            settle(200);
            hd_->pumpUntil([] { return false; }, eng::Director::kFrameInterval, 3);
        }
    }
    // Until every request the client sent has its answer, for at most that many frames: the
    // tracked ones, and the check for rooms in play, which goes untracked.
    void settle(int frames) {
        hd_->pumpUntil(
            [this] {
                const GrpcClient* client = MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC);
                return (!client || client->getPending().empty()) && uncheckedRooms == 0;
            },
            eng::Director::kFrameInterval, frames);
    }
    // Steps the peer's time until `done`, a second at a time.
    bool passUntil(const std::function<bool()>& done, int seconds = 600) {
        for (int i = 0; i < seconds && !done(); ++i) passSeconds(1);
        return pumpUntil(done);
    }
    void openHall() {
        EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_TIMER_MATCH, {{"gameId", 1001}});
        // The hall is on screen once the gold lobby is entered and its panel loaded.
        ASSERT_TRUE(pumpUntil([] {
            const BasePanel* hall = PanelManager::getInstance().getPanel("TimerMatchPanel");
            return hall && hall->isActive() &&
                   SceneManager::getInstance().getRunScene()->getClsName() == "GoldLobbyScene";
        }));
        ASSERT_TRUE(pumpUntil([this] { return timer().getMatchInfoById(std::string("timer-phz"), std::nullopt); }));
    }
    // Opens the run's sign-up screen and signs up with its fee.
    void signUp(const std::string& roomId) {
        timer().getSignUpInfo(roomId, std::nullopt);
        ASSERT_TRUE(pumpUntil(
            [&] { return timer().getCurSignUpRoom() && timer().getCurSignUpRoom()->getMatchRoomId() == roomId; }));
        Json answer;
        const std::string fee = timer().getCurSignUpRoom()->getTimerSignUpCosts().at(0)->getFeeId();
        timer().requestSignUp(fee, [&answer](const Json& r) { answer = r; });
        ASSERT_TRUE(pumpUntil([&answer] { return !answer.is_null(); }));
        ASSERT_EQ(answer["statusCode"], 0);
    }
    // The table's final result is shown: the game tells the timed match.
    void endTableWhenFinished() {
        MessageCenter::getInstance().registerHandler(
            "test", &GrpcDefines::room_finish, [this](int, const Json& push, const Json&, const std::string&) {
                const Json& room = Record::object(push, "room");
                if (Record::find(Record::object(room, "finishInfo"), "match")) {
                    ++tablesEnded;
                    EventUtils::dispatchEvent(M::MATCH_EVT_OPEN_TIMER_END, {{"data", room}});
                }
            });
    }
    // The result state last shown, opened or updated.
    Json lastResult() const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->cls == "TimerMatchResultPanel" || it->cls == "TimerMatchResultPanel.updateAll") return it->args;
        return Json();
    }
    std::optional<int> shownState() const { return Record::toInt(Record::field(lastResult(), "state")); }

    std::vector<Seen> opened;
    int tablesEnded = 0;
    int uncheckedRooms = 0;    // checks for rooms in play asked and not answered yet
    std::vector<int> notices;  // the notice types heard, in order
    bool heard(int type) const { return std::find(notices.begin(), notices.end(), type) != notices.end(); }
};

TEST_F(TimerMatchStreamTest, TheHallOpensInItsWindowAndItsRefreshStopsOnceItCloses) {
    openHall();
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "GoldLobbyScene");
    EXPECT_EQ(bodyOf(receivedOn("ui.getMatchHall").back()), (Json{{"hall", "phz"}}));
    const Json asked = bodyOf(receivedOn("match.getMatchRoomDataExtends").back());
    EXPECT_EQ(asked["returnPlayerInfo"], true);
    EXPECT_EQ(asked["matchRoomIds"].size(), 6u) << "the rooms of the hall and its sub-hall";
    const TimerMatchLobbyData* hall = timer().getHall("phz");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getAdList().size(), 2u);
    EXPECT_EQ(hall->getMatchList().size(), 2u);
    EXPECT_TRUE(timer().isHallRefreshing());

    // Every 60 s while the hall is open; the first tick after it closed stops the refresh.
    const std::size_t before = receivedOn("match.getMatchRoomDataExtends").size();
    advanceSettled(30);
    EXPECT_EQ(receivedOn("match.getMatchRoomDataExtends").size(), before);
    advanceSettled(31);
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("match.getMatchRoomDataExtends").size() == before + 1; }));
    PanelManager::getInstance().closeAllPanel();
    advanceSettled(61);
    EXPECT_FALSE(timer().isHallRefreshing());
    advanceSettled(61);
    EXPECT_EQ(receivedOn("match.getMatchRoomDataExtends").size(), before + 1);

    // A hall outside its window opens nothing.
    ASSERT_TRUE(peer->addScenario(
        Json{{"matches", {{"halls", {{"phz", {{"type", "hall"}, {"startDate", 1000}, {"endDate", 2000}}}}}}}}));
    const std::size_t halls = seenAs("TimerMatchPanel").size();
    timer().requestEnterTimer(1001);
    ASSERT_TRUE(pumpUntil([this] {
        const auto t = toastTexts();
        return std::find(t.begin(), t.end(), TimerMatchController::NO_EVENT_TEXT) != t.end();
    }));
    EXPECT_EQ(seenAs("TimerMatchPanel").size(), halls);
    EXPECT_FALSE(timer().isHallRefreshing());
}

TEST_F(TimerMatchStreamTest, SignUpIsChargedQuitReturnsItAndASameTimeRunClashes) {
    openHall();
    const int64_t coins = bagCoins();
    signUp("timer-phz");
    EXPECT_EQ(bagCoins(), coins - 100);
    ASSERT_EQ(seenAs("TimerSignUpPanel").size(), 1u);
    timer().getUpdateMatchInfos({"timer-phz"});
    ASSERT_TRUE(pumpUntil([this] {
        return timer().getMatchInfoById(std::string("timer-phz"), std::nullopt)->getPlayerStatus() ==
               MatchEnums::PLAYER_STATUS::SIGNUP;
    }));

    // The night run starts at the same time: the server names the run signed up for.
    timer().getSignUpInfo(std::string("timer-phz-night"), std::nullopt);
    ASSERT_TRUE(pumpUntil([this] {
        return timer().getCurSignUpRoom() && timer().getCurSignUpRoom()->getMatchRoomId() == "timer-phz-night";
    }));
    timer().requestSignUp("timer-phz-night-1-signup", [](const Json&) { ADD_FAILURE() << "refused"; });
    ASSERT_TRUE(pumpUntil([this] { return !seenAs("TimerMatchMsgBoxPanel").empty(); }));
    EXPECT_EQ(seenAs("TimerMatchMsgBoxPanel")[0].args["matchRoomDataId"], "timer-phz-1");
    EXPECT_EQ(bagCoins(), coins - 100);

    Json quit;
    timer().requestQuitMatch(std::string("timer-phz"), std::nullopt, [&quit](const Json& r) { quit = r; });
    ASSERT_TRUE(pumpUntil([&quit] { return !quit.is_null(); }));
    EXPECT_EQ(bagCoins(), coins);
    // Quitting again: the server's text for "not signed up".
    timer().requestQuitMatch(std::string("timer-phz"), std::nullopt, [](const Json&) { ADD_FAILURE(); });
    ASSERT_TRUE(pumpUntil(
        [this] { return alertShown(*StatusCodeEnums::statusCodeMsg(StatusCodeEnums::statusCode::notSignedUp)); }));
    // Another user's sign-up is refused.
    EXPECT_EQ(
        peer->matches()
            .request(kUserId, "match.signUp", {{"guid", "555"}, {"matchRoomDataId", "timer-phz-1"}}, Json(), Json())
            .status,
        1014);
}

TEST_F(TimerMatchStreamTest, PreMatchNoticesAndARunWithTooFewPlayersCancelledWhileItsSignUpIsOpen) {
    Json timed = worldFile("match.json")["matches"]["timed"];
    timed[0]["peer"]["minPlayers"] = 50;
    ASSERT_TRUE(peer->addScenario(Json{{"matches", {{"timed", timed}}}}));
    openHall();
    const int64_t coins = bagCoins();
    signUp("timer-phz");
    // A pre-match notice asks for rooms in play first; the answer decides.
    const Json notice{{"notifyType", MatchEnums::notifyType::PREMATCHNOTICE},
                      {"matchRoom", {{"matchRoomDataId", "timer-phz-1"}}},
                      {"offsetSeconds", 20}};
    const auto noticeAnswered = [&] {
        const std::size_t checks = receivedOn("room.getPlayingRooms").size();
        timer().showTimerMatchNotice(notice);
        ASSERT_TRUE(pumpUntil([&] { return receivedOn("room.getPlayingRooms").size() > checks; }));
        advance(0.5);
    };
    noticeAnswered();
    EXPECT_TRUE(seenAs("TimerMatchNoticeInfreePanel").empty()) << "that run's own sign-up screen is open";
    const BasePanel* signUpScreen = PanelManager::getInstance().getPanel("TimerSignUpPanel");
    ASSERT_NE(signUpScreen, nullptr);
    PanelManager::getInstance().closePanel("TimerSignUpPanel");
    advance(0.3);
    noticeAnswered();
    ASSERT_TRUE(pumpUntil([this] { return timer().hasFreeNotice(); })) << "free: the notice on the scene";
    noticeAnswered();
    EXPECT_EQ(seenAs("TimerMatchNoticeInfreePanel").size(), 1u) << "a second one while it lives is dropped";

    // The run's own cancel removes its sign-up screen, with the fee returned.
    timer().getSignUpInfo(std::string("timer-phz"), std::nullopt);
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("TimerSignUpPanel") != nullptr; }));
    ASSERT_TRUE(passUntil([this] { return alertShown(TimerMatchController::CANCEL_TEXT); }, 90));
    EXPECT_EQ(PanelManager::getInstance().getPanel("TimerSignUpPanel"), nullptr);
    EXPECT_EQ(bagCoins(), coins) << "the fee goes back";
}

TEST_F(TimerMatchStreamTest, AThreeRoundRunGoesThroughPromotionAndRevivalToItsRecordWithItsPrize) {
    endTableWhenFinished();
    openHall();
    const int64_t coins = bagCoins();
    signUp("timer-phz");
    PanelManager::getInstance().closeAllPanel();
    // The notice before the start tells the seconds left; the first seating clears the screens
    // and shows the waiting screen; the table follows.
    ASSERT_TRUE(passUntil([this] { return !seenAs("TimerMatchAwaitPanel").empty(); }, 90));
    EXPECT_TRUE(heard(MatchEnums::notifyType::PREMATCHNOTICE));
    ASSERT_TRUE(passUntil([this] { return !timer().isShowResultPanel(); }, 30)) << "seated at a timed table";
    // Round 1 ends: the result waits for the table's final result, then shows the wait.
    ASSERT_TRUE(passUntil([this] { return tablesEnded == 1; }));
    ASSERT_TRUE(pumpUntil([this] { return shownState() == R::AWAIT; }));
    // The other tables end: rank 2 of 9 goes on, shown as a promotion.
    ASSERT_TRUE(passUntil([this] { return shownState() == R::SUCCESS; }, 30));
    // Round 2: rank 5 of 6 is out, with a window to revive.
    ASSERT_TRUE(passUntil([this] { return tablesEnded == 2; }));
    ASSERT_TRUE(passUntil([this] { return shownState() == R::REVIVE; }, 30));
    Json state = *timer().getCurResultData();
    EXPECT_EQ(Record::integer(Record::object(lastResult(), "props"), "leftAvoidRelegationTimes"), 1);
    Json revived;
    timer().requestAvoidRelegation("timer-phz-1", [&revived](const Json& r) { revived = r; });
    ASSERT_TRUE(pumpUntil([&revived] { return !revived.is_null(); }));
    EXPECT_EQ(bagCoins(), coins - 100 - 200);
    // The revival view hands the state back.
    state["state"] = R::REVIVE_SUCCESS;
    timer().switchPanel(state);
    // Round 3, the final: rank 1 wins the first prize and the record shows it.
    ASSERT_TRUE(passUntil([this] { return tablesEnded == 3; }));
    ASSERT_TRUE(passUntil([this] { return !seenAs("TimerMatchRecordPanel").empty(); }, 30));
    const Json record = seenAs("TimerMatchRecordPanel")[0].args;
    EXPECT_EQ(record["input"]["rank"], 1);
    ASSERT_EQ(record["input"]["awards"].size(), 1u);
    EXPECT_EQ(record["input"]["awards"][0]["gains"]["amount"], 5000);
    EXPECT_EQ(bagCoins(), coins - 100 - 200 + 5000);
    ASSERT_TRUE(pumpUntil([&] { return ItemController::getInstance().getItemCount(0) == coins - 300 + 5000; }));
    EXPECT_FALSE(timer().getCurResultData().has_value()) << "the record ends the run";
}

TEST_F(TimerMatchStreamTest, ADropOverATablesEndComesBackIntoTheRunAndAnEliminationNotRevivedEndsIt) {
    endTableWhenFinished();
    openHall();
    const int64_t coins = bagCoins();
    signUp("timer-phz-night");
    PanelManager::getInstance().closeAllPanel();
    ASSERT_TRUE(passUntil([this] { return tablesEnded == 1; }, 300));
    ASSERT_TRUE(pumpUntil([this] { return shownState() == R::AWAIT; }));
    // The stream drops while the other tables play; the login after it asks where the player is.
    const std::size_t asked = receivedOn("match.getPlayingMutexMatchRoomDataExtend").size();
    const std::size_t results = seenAs("TimerMatchResultPanel").size();
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([&] {
        return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2 &&
               receivedOn("match.getPlayingMutexMatchRoomDataExtend").size() == asked + 1;
    }));
    // The screens are rebuilt from the server's word: still waiting for the other tables.
    ASSERT_TRUE(pumpUntil([&] { return seenAs("TimerMatchResultPanel").size() == results + 1; }));
    EXPECT_EQ(shownState(), R::AWAIT);
    EXPECT_GT(Record::integer(lastResult(), "leftRoomCount"), 0);
    EventUtils::dispatchEvent(M::MATCH_EVT_CHECK_TIMERINFO);
    advance(0.5);
    EXPECT_EQ(receivedOn("match.getPlayingMutexMatchRoomDataExtend").size(), asked + 1) << "once per login";
    // Rank 4 of 9 goes on; in round 2 rank 5 of 6 is out, nobody revives and the window closes.
    ASSERT_TRUE(passUntil([this] { return shownState() == R::REVIVE; }, 300));
    ASSERT_TRUE(passUntil([this] { return !seenAs("TimerMatchRecordPanel").empty(); }, 60));
    const Json record = seenAs("TimerMatchRecordPanel")[0].args;
    EXPECT_EQ(record["input"]["rank"], 5);
    EXPECT_EQ(bagCoins(), coins - 100 + 500) << "the prize of places 4 to 6";
}

TEST_F(TimerMatchStreamTest, ASeatingAtATableWaitsForItsEndAndShowsOnlyWhenNewerThanTheResult) {
    // The lobby's own check after the login is answered first.
    settle(2000);
    timer().updateMatchInfo(
        Json::array({{{"matchRoomId", "held"},
                      {"matchRoomDataId", "held-1"},
                      {"matchId", "held"},
                      {"name", "午间赛"},
                      {"roundConfig", {{"items", {{{"type", 2}}, {{"type", 2}}, {{"type", 1}}}}}}}}));
    const Json table{
        {"type", 3}, {"game", "phz"}, {"config", {{"matchRoomDataId", "held-1"}, {"type", 2}, {"game", "phz"}}}};
    const auto finished = [&](int status, int round, int innings, bool waiting) {
        const Json own{{"status", status}, {"rank", 3}, {"inningCount", innings}};
        const Json match{{"players", Json::array({own})},
                         {"round", round},
                         {"alivePlayerCount", 12},
                         {"waitingForNextRound", waiting}};
        Json room = table;
        room["finishInfo"] = Json{{"match", match}};
        return Json{{"room", room}};
    };
    const Json seating{{"notifyType", MatchEnums::notifyType::MATCHING},
                       {"playerCount", 12},
                       {"matchRoom", {{"matchRoomDataId", "held-1"}}}};
    struct Case {
        const char* name;
        bool seatingFirst;
        int status;            // of the finished table
        const char* expected;  // the screen shown once the table's final result is done
    } const cases[] = {
        {"seated, then the result: the result is newer", true, 1, "TimerMatchResultPanel"},
        {"out with a revive, then seated: the seating is newer", false, 5, "TimerMatchAwaitPanel"},
    };
    for (const Case& c : cases) {
        opened.clear();
        timer().processRoomInit({{"room", table}});
        ASSERT_FALSE(timer().isShowResultPanel()) << c.name;
        if (c.seatingFirst) timer().showTimerMatchNotice(seating);
        deviceNow += 1;
        timer().processRoomFinish(finished(c.status, 1, 2, true));
        deviceNow += 1;
        if (!c.seatingFirst) timer().showTimerMatchNotice(seating);
        advance(0.3);
        EXPECT_TRUE(opened.empty()) << c.name << ": nothing shows at the table";
        EventUtils::dispatchEvent(M::MATCH_EVT_OPEN_TIMER_END, {{"data", table}});
        ASSERT_TRUE(pumpUntil([&] { return !seenAs(c.expected).empty(); })) << c.name;
        EXPECT_EQ(seenAs("TimerMatchResultPanel").size() + seenAs("TimerMatchAwaitPanel").size(), 1u) << c.name;
        PanelManager::getInstance().closeAllPanel();
        advance(0.3);
    }

    // A comeback whose last table left the player in the round: the promotion into the round
    // shows first when no hand of it was played, else the seating alone.
    opened.clear();
    timer().processRoomFinish(finished(1, 2, 0, false), true);
    ASSERT_TRUE(pumpUntil([this] { return shownState() == R::SUCCESS; }));
    EXPECT_EQ(lastResult()["round"], 1);
    PanelManager::getInstance().closeAllPanel();
    advance(0.3);
    opened.clear();
    timer().processRoomFinish(finished(1, 2, 2, false), true);
    ASSERT_TRUE(pumpUntil([this] { return !seenAs("TimerMatchAwaitPanel").empty(); }));
    EXPECT_TRUE(seenAs("TimerMatchResultPanel").empty());
}

TEST_F(TimerMatchStreamTest, TheDeskLineAsksFiveTimesForAFixedHandsRoundAndOnceForAQuickOne) {
    Json rules = Json::array({{{"path", "match.getPlayerProps"},
                               {"reply", {{"body", {{"statusCode", 0}, {"round", 1}, {"rankAtTable", 0}}}}}}});
    const Json login = scenarioFile("login.json");
    for (const Json& r : login["rules"]) rules.push_back(r);
    ASSERT_TRUE(peer->replaceScenario(Json{{"rules", rules}}));
    struct Case {
        int type;
        std::size_t requests;
    } const cases[] = {{MatchEnums::roundType::LIMITSCORE, 5}, {MatchEnums::roundType::QUICK, 1}};
    for (const Case& c : cases) {
        timer().updateMatchInfo(Json::array({{{"matchRoomId", "desk"},
                                              {"matchRoomDataId", "desk-" + std::to_string(c.type)},
                                              {"matchId", "desk"},
                                              {"name", "桌"},
                                              {"roundConfig", {{"items", {{{"type", c.type}}}}}}}}));
        const std::size_t before = receivedOn("match.getPlayerProps").size();
        int answers = 0;
        const int64_t token = EventCallbacks::getInstance().stash([&answers](const Json& desk) {
            ++answers;
            EXPECT_EQ(desk["name"], "桌");
        });
        EventUtils::dispatchEvent(M::MATCH_EVT_GET_TIMER_INFO,
                                  {{"matchRoomDataId", "desk-" + std::to_string(c.type)}, {"callback", token}});
        ASSERT_TRUE(pumpUntil([&] { return answers == static_cast<int>(c.requests); })) << c.type;
        advance(3);
        EXPECT_EQ(receivedOn("match.getPlayerProps").size() - before, c.requests) << c.type;
        EXPECT_EQ(answers, static_cast<int>(c.requests)) << c.type;
    }
}

}  // namespace
