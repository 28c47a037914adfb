/*
 * Pushes room data straight into the round engine, moves the test clock on and checks the events,
 * card sets and player data that come out. Made decisions are not applied on arrival but queued as
 * timed steps, so a test pushes, advances the clock and then picks events by name from the shared
 * list raised. That list is cleared between cases, or events of an earlier one would be counted
 * again. One derived fixture sends the round's end together with its last decisions; another
 * connects to a peer first and checks the request bodies that reach it.
 */
#include <algorithm>
#include <memory>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "peer/PeerServer.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"

namespace {

using room_records::dec;

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
// Every push for this table carries this code; the trusteeship test sends another one to show that
// it is ignored.
constexpr long long kCode = 654321;

// The round engine at a two-seat table, 1001 (own) against 1002, fed pushes directly.
class DecisionFlowTest : public RoundTestBed {
protected:
    // Asks for these events to be kept in raised. The two events of the round's end,
    // EVENT_SETTLEMENT_A and EVENT_HUANGZHUANG, are recorded by the tests that look at them.
    DecisionFlowTest() {
        for (const char* name : {E::EVENT_CUTDOWN, E::EVENT_ACTIONCOME, E::EVENT_DOACTION, E::EVENT_NOTIFYPLAYCARD,
                                 E::EVENT_NOTIFYSELECT, E::EVENT_NOTIFYDISCARD, E::EVENT_EATCARD, E::EVENT_BUMP,
                                 E::EVENT_KAIZHAO, E::EVENT_SAO_ACTION, E::EVENT_HU, E::EVENT_DIANPAO})
            record(name);
    }
    // Seats both players and then drops whatever the setup raised, so that each test counts only
    // its own events.
    void SetUp() override {
        phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats(kCode)}});
        ASSERT_TRUE(waitForTable());
        raised.clear();
    }
    // Builds the room part of a push: finals are decisions already made, ownOffers those player
    // 1001 may still choose from. makeStart is in milliseconds but makeTime in seconds. 1002 never
    // has offers here, and a test that needs another shape edits the result.
    static Json room(Json finals, Json ownOffers = Json::array(), long long makeStart = 0) {
        return {{"code", kCode},
                {"playingGuid", 1001},
                {"makeStartTime", makeStart},
                {"makeTime", 12},
                {"finalDecisions", std::move(finals)},
                {"players",
                 {{{"guid", 1001}, {"decisions", std::move(ownOffers)}, {"takenOver", false}},
                  {{"guid", 1002}, {"decisions", Json::array()}}}}};
    }
    // A push of made decisions only; the own offers stay empty.
    void make(const Json& finals) { game().onPlayerDecisionData({{"room", room(finals)}}); }
    // Takes the offers first and the made decisions second, the other way round from room().
    void observe(const Json& offers, const Json& finals = Json::array(), long long makeStart = 0) {
        game().onPlayerObserve({{"room", room(finals, offers, makeStart)}});
    }
    // The pointers lead into raised itself, so use them before it is cleared or grows.
    std::vector<const Raised*> named(const std::string& name) const {
        std::vector<const Raised*> out;
        for (const Raised& r : raised)
            if (r.name == name) out.push_back(&r);
        return out;
    }
};

// The wait before a step depends on the types involved: 0.5 s after a PUTCARD, none between HU and
// HUDIRECT, and 0.26 s and then 0.29 s around a CHONGZHAO.
TEST_F(DecisionFlowTest, MadeDecisionsAreShownStaggeredByType) {
    struct Case {
        // The types of one batch in order, and the second at which each must be shown, counted
        // from the push.
        std::vector<int> types;
        std::vector<double> offsets;
    };
    const Case cases[] = {
        {{D::PUTCARD, D::DISCARD}, {0, 0.5}},
        {{D::PUTCARD, D::HU, D::HUDIRECT}, {0, 0.5, 0.5}},
        {{D::MOCARD, D::CHONGZHAO, D::LCARDSTODES, D::PUTCARD}, {0, 0.26, 0.55, 1.05}},
    };
    for (const Case& c : cases) {
        raised.clear();
        Json finals = Json::array();
        for (std::size_t i = 0; i < c.types.size(); ++i)
            finals.push_back(dec(static_cast<int>(i) + 1, c.types[i], 1002, {5, 5, 5}, {5}));
        // Taken before the push, because the first decision is due at offset 0.
        const double start = clock_;
        make(finals);
        // Announced once for the whole batch and at once, before the clock has moved.
        ASSERT_EQ(named(E::EVENT_ACTIONCOME).size(), 1u);
        // Longer than the last offset in the table, 1.05 s, so every step has run and the queue
        // must be empty below.
        advance(1.5);
        const auto done = named(E::EVENT_DOACTION);
        ASSERT_EQ(done.size(), c.types.size());
        for (std::size_t i = 0; i < done.size(); ++i) {
            EXPECT_EQ(done[i]->data["actionId"], c.types[i]);
            // One frame of 1/60 s is the scheduler's grain.
            EXPECT_NEAR(done[i]->at - start, c.offsets[i], 0.02) << "decision " << i + 1;
        }
        EXPECT_EQ(game().pendingShowSteps(), 0u);
    }
}

TEST_F(DecisionFlowTest, ABatchArrivingWhileAnotherIsShownWaitsItsTurn) {
    const double start = clock_;
    // Three steps, due at 0, 0.5 and 1.0 s.
    make(Json::array({dec(1, D::PUTCARD, 1002, {3}), dec(2, D::DISCARD, 1002, {3}), dec(3, D::MOCARD, 1001, {7})}));
    advance(0.2);
    // Pushed at 0.2 s, with two steps of the first batch still waiting. Its own steps queue behind
    // them and come at 1.5 and 2.0 s, not at 0.2 and 0.7 s.
    make(Json::array({dec(4, D::PUTCARD, 1001, {7}), dec(5, D::DISCARD, 1001, {7})}));
    advance(3);
    const auto done = named(E::EVENT_DOACTION);
    ASSERT_EQ(done.size(), 5u);
    const std::vector<double> offsets = {0, 0.5, 1.0, 1.5, 2.0};
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_NEAR(done[i]->at - start, offsets[i], 0.02) << "step " << i + 1;
    // Player 1001 draws the 7 in the first batch and plays it in the second. Shown out of turn,
    // the play would come before the draw.
    EXPECT_EQ(data().getPlayerByGUid("1001")->getCardSetData()->getDiscardList(), std::vector<int>{7})
        << "the own play lands after the draw it follows";
}

TEST_F(DecisionFlowTest, CancellingStopsEveryPendingStep) {
    make(Json::array({dec(1, D::PUTCARD, 1002, {3}), dec(2, D::DISCARD, 1002, {3})}));
    // Both steps are pending, even the one due at offset 0: nothing is shown inside the push
    // itself, only once the clock moves. That is why cancelling here leaves no EVENT_DOACTION at
    // all.
    EXPECT_EQ(game().pendingShowSteps(), 2u);
    game().cancelShowDecisions();
    advance(1.0);
    EXPECT_TRUE(named(E::EVENT_DOACTION).empty());
}

TEST_F(DecisionFlowTest, ObserveOffersTheOwnDecisionsAndStartsTheClock) {
    // The last three digits are not zero, so the division to seconds is tested too: 1700000123456
    // / 1000 + 12 gives 1700000135.
    const long long start = 1'700'000'123'456;
    // What is on offer and already made, then what must follow: the hint to play a card, the types
    // in the choice, the delay of that choice and whether the countdown starts.
    struct Case {
        Json offers;
        Json finals;
        bool playHint;
        std::vector<int> choices;
        double offeredAfter;
        bool clock;
    };
    // A PUTCARD on its own gives the play hint. Beside a HU it gives no hint and is left out of
    // the choice, while a DISCARD is listed next to EAT. The choice comes 0.2 s after the last
    // made decision is shown: 0 + 0.2 for one, 1.0 + 0.2 for three. Without offers no clock
    // starts.
    const Case cases[] = {
        {Json::array({dec(7, D::PUTCARD, 1001)}), Json::array(), true, {}, 0, true},
        {Json::array({dec(7, D::PUTCARD, 1001), dec(8, D::HU, 1001)}), Json::array(), false, {D::HU}, 0, true},
        {Json::array({dec(9, D::DISCARD, 1001), dec(10, D::EAT, 1001)}),
         Json::array({dec(3, D::PUTCARD, 1002, {4})}),
         false,
         {D::EAT, D::DISCARD},
         0.2,
         true},
        // The offers follow the last decision of the batch: the choice is made on the hand
        // those decisions leave, and none of them withdraws it.
        {Json::array({dec(9, D::DISCARD, 1001), dec(10, D::EAT, 1001)}),
         Json::array({dec(3, D::PUTCARD, 1002, {4}), dec(4, D::DISCARD, 1002, {4}), dec(5, D::MOCARD, 1002, {6})}),
         false,
         {D::EAT, D::DISCARD},
         1.2,
         true},
        {Json::array(), Json::array({dec(3, D::PUTCARD, 1002, {4})}), false, {}, 0, false},
    };
    for (const Case& c : cases) {
        raised.clear();
        const double at = clock_;
        observe(c.offers, c.finals, start);
        // Beyond the latest offer in the table, at 1.2 s.
        advance(1.5);
        const auto clock = named(E::EVENT_CUTDOWN);
        ASSERT_EQ(clock.size(), c.clock ? 1u : 0u) << c.offers.dump();
        if (c.clock) {
            EXPECT_EQ(clock[0]->data["deadTime"], start / 1000 + 12);
            EXPECT_EQ(clock[0]->data["player"]["guid"], "1001");
        }
        EXPECT_EQ(named(E::EVENT_NOTIFYPLAYCARD).size(), c.playHint ? 1u : 0u);
        const auto select = named(E::EVENT_NOTIFYSELECT);
        ASSERT_EQ(select.size(), c.choices.empty() ? 0u : 1u) << c.offers.dump();
        // Without a choice there is no select event to index below.
        if (c.choices.empty()) continue;
        std::vector<int> shown;
        // The keys of actMap are decision types written as text and come in the map's own order,
        // so they are turned into numbers and both lists sorted before they are compared.
        for (const auto& [type, d] : select[0]->data["actMap"].items()) shown.push_back(std::stoi(type));
        std::sort(shown.begin(), shown.end());
        std::vector<int> wanted = c.choices;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(shown, wanted);
        EXPECT_NEAR(select[0]->at - at, c.offeredAfter, 0.02);
    }
}

TEST_F(DecisionFlowTest, MadeDecisionsChangeTheDeskAsTheirTypeSays) {
    // References to the live card sets, so the checks after advance see what the steps have
    // changed.
    phz::PHZCardSetData& mine = *data().getMyPlayer()->getCardSetData();
    phz::PHZCardSetData& theirs = *data().getPlayerByGUid("1002")->getCardSetData();
    // A chi of 3 with 1, 2 and a second triple that must go along; then a hidden wei of the other
    // player that later becomes an open four.
    make(Json::array({dec(1, D::EAT, 1001, {1, 3, 2, 0, 13, 3, 3}, {3}), dec(2, D::SWEEP, 1002, {0, 0, 0}),
                      dec(3, D::OPEN_GEST_D_B, 1002, {8}, {8})}));
    advance(1.2);
    // The 0 in the card list separates two groups, 1, 3, 2 and 13, 3, 3. The key card 3 is the one
    // taken from the table and leads the first group.
    ASSERT_EQ(mine.getShowCardList().size(), 2u);
    EXPECT_EQ(mine.getShowCardList()[0].getCardList(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(mine.getShowCardList()[1].getCardList(), (std::vector<int>{3, 3, 13}));
    const auto eats = named(E::EVENT_EATCARD);
    ASSERT_EQ(eats.size(), 2u);
    // findList names the cards to take out of the hand. The first group lacks the taken 3; the
    // second comes from the hand whole, so all three of its cards are listed.
    EXPECT_EQ(eats[0]->data["findList"], Json({2, 1})) << "the taken card is not from the hand";
    EXPECT_EQ(eats[1]->data["findList"], Json({3, 3, 13}));

    // The four replaces the hidden three instead of standing beside it, so there is still a single
    // group.
    ASSERT_EQ(theirs.getShowCardList().size(), 1u);
    EXPECT_EQ(theirs.getShowCardList()[0].getCardList(), (std::vector<int>{8, 8, 8, 8}));
    const auto kai = named(E::EVENT_KAIZHAO);
    ASSERT_EQ(kai.size(), 1u);
    // The index is 1 although the group stands at position 0 of the list.
    EXPECT_EQ(kai[0]->data["index"], 1);
    // The SWEEP was pushed with cards 0, 0, 0, values the player may not see, so it is shown face
    // down.
    EXPECT_EQ(named(E::EVENT_SAO_ACTION)[0]->data["showType"], phz::enums::CARD_SHOWTYPE::BACK_ALL);

    // Another player's draw: hidden when it leads to a wei, shown otherwise or once a hu is marked.
    struct Draw {
        // The subtypes sent along with the draw; they decide whether its card may be seen.
        std::vector<int> subTypes;
        bool withHu;
        int shown;
    };
    // A cardVal of 0 is a hidden card. SWEEP hides the drawn 6; SWEEP_PASS or no subtype at all
    // shows it.
    for (const Draw& d : {Draw{{D::SWEEP}, false, 0}, Draw{{D::SWEEP_PASS}, false, 6}, Draw{{}, false, 6}}) {
        raised.clear();
        make(Json::array({dec(1, D::MOCARD, 1002, {6}, {}, d.subTypes)}));
        advance(0.1);
        EXPECT_EQ(named(E::EVENT_MOCARD)[0]->data["cardVal"], d.shown);
    }
    // The same draw with SWEEP as in the first case, but with a HU in its batch. The engine has to
    // look at the whole batch before it shows the draw.
    raised.clear();
    make(Json::array({dec(1, D::MOCARD, 1002, {6}, {}, {D::SWEEP}), dec(2, D::HU, 1002, {6, 6, 6}, {6}, {3})}));
    advance(0.7);
    EXPECT_EQ(named(E::EVENT_MOCARD)[0]->data["cardVal"], 6) << "a batch with a hu shows the draw";
    EXPECT_EQ(named(E::EVENT_HU).size(), 1u);
}

// A push naming a card that is no card value (0 to 20) is dropped whole, as a room init is:
// nothing of it reaches the desk, the hands, the offers or the events.
TEST_F(DecisionFlowTest, APushWithACardOutOfRangeIsDroppedWhole) {
    // A name for the failure message, the room to push, and whether it goes in as an observe or as
    // made decisions.
    struct Case {
        const char* what;
        Json room;
        bool observe;
    };
    Json badHand = room(Json::array({dec(1, D::PUTCARD, 1002, {6})}));
    // Only the 21 is out of range, one above the highest card, and it sits in the hand of the
    // other player, not in a decision.
    badHand["players"][1]["cards"] = Json::array({1, 2, 21});
    Json badOffer = room(Json::array(), Json::array({dec(41, D::EAT, 1001, {3, 4}, {-1})}));
    Json notAList = room(Json::array());
    // An object where a list is expected, though its card, 3, is a valid one.
    notAList["finalDecisions"] = {{"cards", {3}}};
    const std::vector<Case> cases = {
        {"a chi of 99s", room(Json::array({dec(1, D::EAT, 1001, {99, 99, 99}, {99})})), false},
        {"a peng of 42, 43, 44", room(Json::array({dec(1, D::BUMP, 1002, {42, 43, 44}, {42})})), false},
        {"a discard of -7", room(Json::array({dec(1, D::DISCARD, 1002, {-7})})), false},
        {"a good play beside a bad one",
         room(Json::array({dec(1, D::PUTCARD, 1002, {6}), dec(2, D::PUTCARD, 1001, {6, 30})})), false},
        {"another player's hand", badHand, false},
        {"an offer's key card", badOffer, true},
        {"made decisions that are no list", notAList, false},
        {"an observe's made chi", room(Json::array({dec(1, D::EAT, 1001, {99, 99, 99}, {99})})), true},
    };
    const phz::PHZCardSetData& mine = *data().getMyPlayer()->getCardSetData();
    const phz::PHZCardSetData& theirs = *data().getPlayerByGUid("1002")->getCardSetData();
    // A copy, not a reference, since each case compares the live hand with it.
    const std::vector<int> hand = mine.getOriginalCards();
    for (const Case& c : cases) {
        raised.clear();
        if (c.observe) {
            game().onPlayerObserve({{"room", c.room}});
        } else {
            game().onPlayerDecisionData({{"room", c.room}});
        }
        // Time enough for queued steps to be shown, so a push that was only delayed would be
        // noticed.
        advance(2);
        // front() is reached only when the check fails, and then raised has an entry; the message
        // is not evaluated for an empty list.
        EXPECT_TRUE(raised.empty()) << c.what << ": " << raised.front().name;
        EXPECT_TRUE(mine.getShowCardList().empty()) << c.what;
        EXPECT_TRUE(theirs.getShowCardList().empty()) << c.what;
        EXPECT_TRUE(mine.getDiscardList().empty() && theirs.getDiscardList().empty()) << c.what;
        EXPECT_EQ(mine.getOriginalCards(), hand) << c.what;
    }
    // The same push with its cards in range goes through.
    make(Json::array({dec(1, D::BUMP, 1002, {4, 4, 4}, {4})}));
    advance(2);
    // Shows that the cases above failed because of their cards: without this check an engine that
    // ignored every push would pass too.
    EXPECT_EQ(theirs.getShowCardList().size(), 1u);
}

TEST_F(DecisionFlowTest, TrusteeComesAndGoesByPushAndTakingOverOffersThePendingTurnAgain) {
    const phz::PHZPlayerData& self = *data().getMyPlayer();
    Json underTrustee = room(Json::array(), Json::array({dec(41, D::PUTCARD, 1001)}));
    // The own seat is players[0]. The turn stays on offer in the push, yet it must not lead to a
    // play hint.
    underTrustee["players"][0]["takenOver"] = true;
    game().onPlayerObserve({{"room", underTrustee}});
    EXPECT_TRUE(self.isTokenOver());
    EXPECT_TRUE(named(E::EVENT_NOTIFYPLAYCARD).empty()) << "the server plays for a player under trustee";
    ASSERT_EQ(named(E::EVENT_TUOGUAN).size(), 1u);

    // A push with nothing but the flag. It carries no decisions, so the turn offered again has to
    // be the one the engine kept from the observe.
    const auto takenOver = [](bool on) {
        return Json{{"room", {{"code", kCode}, {"players", {{{"guid", 1001}, {"takenOver", on}}}}}}};
    };
    // before runs ahead of raised.clear(), so the events it causes are not counted for the step.
    struct Step {
        const char* what;
        std::function<void()> before;
        bool on;
        std::size_t playHints;
    };
    // The steps build on each other: trustee off, on, and off again. Decision 41 is still open in
    // the first, so it is offered again. In the last it has been made, which withdraws it on
    // arrival, as no time passes before the check.
    const Step steps[] = {
        {"taking over in mid-turn", [] {}, false, 1},
        {"trustee again", [] {}, true, 0},
        {"taking over after the turn", [this] { make(Json::array({dec(41, D::PUTCARD, 1001, {3})})); }, false, 0},
    };
    for (const Step& step : steps) {
        step.before();
        raised.clear();
        game().onCancelTrusteeship(takenOver(step.on));
        EXPECT_EQ(self.isTokenOver(), step.on) << step.what;
        // Two events for each of these pushes, against one for the observe above.
        EXPECT_EQ(named(E::EVENT_TUOGUAN).size(), 2u) << step.what;
        EXPECT_EQ(named(E::EVENT_NOTIFYPLAYCARD).size(), step.playHints) << step.what;
    }
    // A push for another room changes nothing.
    game().onCancelTrusteeship({{"room", {{"code", 1}, {"players", {{{"guid", 1001}, {"takenOver", true}}}}}}});
    // The last step left the flag off and this push says on, so applying it by mistake would show.
    EXPECT_FALSE(self.isTokenOver());
}

TEST_F(DecisionFlowTest, TheOwnPlayerStaysOnlineWhateverTheOfflinePushSays) {
    // Guid 4242 has no seat at this table; its entry must not keep the others from being handled.
    game().onDisconnect({{"room",
                          {{"code", kCode},
                           {"players",
                            {{{"guid", 1001}, {"isOffline", true}},
                             {{"guid", 1002}, {"isOffline", true}},
                             {{"guid", 4242}, {"isOffline", true}}}}}}});
    EXPECT_FALSE(data().getMyPlayer()->getIsOffLine());
    EXPECT_TRUE(data().getPlayerByGUid("1002")->getIsOffLine());
}

TEST_F(DecisionFlowTest, RoundEndRaisesTheResultAtOnceAndTheScoresTwoSecondsLater) {
    record(E::EVENT_SETTLEMENT_A);
    // The hu is pushed and shown before the end arrives, so nothing is pending and the result need
    // not wait. It also gives the record its winner and card.
    make(Json::array({dec(1, D::HU, 1002, {6, 6, 6}, {6}, {3})}));
    advance(0.2);
    raised.clear();
    // The settlement travels as JSON text inside the push, hence the dump() below. It writes the
    // guid as a string, while the player list has it as a number.
    const Json settle = {
        {"agentInfo", {{{"guid", "1002"}, {"cardsInfo", {{"huCard", 6}}}, {"settleInfo", {{"scoreChange", 30}}}}}}};
    game().onSettlementNewMatch({{"room",
                                  {{"code", kCode},
                                   {"playingState", 1},
                                   {"finishInfo", {{"settleInfo", settle.dump()}}},
                                   {"players", {{{"guid", 1002}, {"score", 130}}}}}}});
    // Checked before the clock moves: the result comes within the call and is the only event so
    // far.
    ASSERT_EQ(names(), std::vector<std::string>{E::EVENT_SETTLEMENT_A});
    ASSERT_TRUE(game().getSettlementRecord());
    EXPECT_EQ(game().getSettlementRecord()->getWinGUid(), "1002");
    EXPECT_EQ(game().getSettlementRecord()->getHuCardVal(), 6);
    // The new score is stored at once; only the event that announces it is held back.
    EXPECT_EQ(data().getPlayerByGUid("1002")->getScore(), 130);
    // 1.9 s and then 2.1 s lie on either side of the two-second delay.
    advance(1.9);
    EXPECT_EQ(named(E::EVENT_UPDATE_SCORE).size(), 0u);
    advance(0.2);
    EXPECT_EQ(named(E::EVENT_UPDATE_SCORE).size(), 1u);
}

// A bursty stream can hand over the round's last decisions and its end together: the result
// waits until the hu or the draw has been shown, and is built from it.
class RoundEndInABurstTest : public DecisionFlowTest {
protected:
    // Ends a round with the given last decision, and checks that shownEvent is raised before the
    // result.
    void endWith(int last, const char* shownEvent) {
        record(E::EVENT_SETTLEMENT_A);
        record(E::EVENT_HUANGZHUANG);
        make(Json::array(
            {dec(1, D::PUTCARD, 1002, {3}), dec(2, D::DISCARD, 1002, {3}), dec(3, last, 1002, {6, 6, 6}, {6}, {3})}));
        // Sent with no time in between, so all three steps are still pending. settleInfo is empty
        // on purpose: what the result says can come only from the last decision.
        game().onSettlementNewMatch(
            {{"room", {{"code", kCode}, {"playingState", 1}, {"finishInfo", {{"settleInfo", "{}"}}}}}});
        // Nothing may be announced yet, as the last decision has not been shown.
        EXPECT_TRUE(named(E::EVENT_SETTLEMENT_A).empty());
        advance(1.5);
        const std::vector<std::string> order = names();
        const auto endAt = std::find(order.begin(), order.end(), E::EVENT_SETTLEMENT_A);
        ASSERT_NE(endAt, order.end());
        // If shownEvent was never raised, find returns end(), which does not lie before endAt, so
        // a missing event fails here too.
        EXPECT_LT(std::find(order.begin(), order.end(), shownEvent), endAt);
        ASSERT_TRUE(game().getSettlementRecord());
    }
};

TEST_F(RoundEndInABurstTest, AHuIsShownBeforeTheResultNamesItsWinner) {
    endWith(D::HU, E::EVENT_HU);
    // The settlement named nobody; 1002 comes from the guid of the HU decision.
    EXPECT_EQ(game().getSettlementRecord()->getWinGUid(), "1002");
}

TEST_F(RoundEndInABurstTest, ADrawIsShownBeforeTheResultCallsItADraw) {
    endWith(D::HUANGZHUANG, E::EVENT_HUANGZHUANG);
    // The draw, too, is known only from the decision, since the settlement was empty.
    EXPECT_TRUE(game().getSettlementRecord()->getIsHuangZhuang());
}

// The requests reach the peer through the real stream: the bodies it receives are checked, and
// a tap on a decision that is no longer on offer sends nothing.
class DecisionRequestTest : public DecisionFlowTest {
protected:
    void SetUp() override {
        // The connection comes first, then the table is set up as in the base fixture.
        ASSERT_TRUE(connectTo(peer));
        DecisionFlowTest::SetUp();
    }
    // The peer is a member of this class, so it is stopped here, before it is destroyed and while
    // the base fixture still exists.
    ~DecisionRequestTest() override { peer.stop(); }

    // The room_make bodies received since the last call, once `expected` of them are in; when
    // none are expected, after a tenth of a second of real waiting.
    std::vector<Json> sent(std::size_t expected = 1) {
        // Other requests the peer has received are passed over; only room.make bodies count.
        const auto made = [this] {
            std::vector<Json> out;
            for (const peer::PeerRecord& r : peer.received())
                if (r.path == "room.make") out.push_back(Json::parse(r.json));
            return out;
        };
        // With nothing expected the condition never holds, so the wait runs its whole length and
        // gives an unwanted request the time to arrive. Otherwise it ends with the last expected
        // body, within a larger limit.
        hd_.pumpUntil([&] { return expected > 0 && made().size() >= expected; }, 1.f / 60, expected ? 600 : 100);
        std::vector<Json> out = made();
        // Forgetting what was read makes each call report only new requests. For the same reason a
        // bare sent(0) clears the ground before a check.
        peer.clearReceived();
        return out;
    }
    // The shape of every room.make body: the room's code and the one decision chosen.
    static Json body(Json decision) { return {{"code", kCode}, {"decision", std::move(decision)}}; }

    peer::PeerServer peer;
};

TEST_F(DecisionRequestTest, EachRequestSendsTheOfferedRecord) {
    // The server time is in seconds and the push wants milliseconds. It has to be the present,
    // because a request past its deadline is not sent.
    const long long now = TimeUtils::getServerTime() * 1000;
    const Json put = dec(21, D::PUTCARD, 1001, {9}, {}, {});
    const Json eat = dec(22, D::EAT, 1001, {}, {7}, {});
    const Json hu = dec(23, D::HU, 1001, {}, {7}, {1});
    const Json pass = dec(24, D::DISCARD, 1001, {7});
    // All four are on offer together, and sending one does not withdraw the rest, so each can be
    // requested in turn.
    observe(Json::array({put, eat, hu, pass}), Json::array(), now);
    (void)sent(0);

    // The played card replaces the offered one: 12 goes out, not the 9. Lists that are empty in
    // the offer, such as keyCards here, are absent from the body.
    game().requirePlayCard(12);
    EXPECT_EQ(sent(), std::vector<Json>{body({{"id", 21}, {"type", D::PUTCARD}, {"guid", 1001}, {"cards", {12}}})});
    // Six cards are two groups of three, and a 0 is put between them: 7, 8, 9, 0, 17, 18, 19. The
    // pushes separate groups in the same way.
    game().requireEatCard({7, 8, 9, 17, 18, 19}, eat);
    EXPECT_EQ(
        sent(),
        std::vector<Json>{body(
            {{"id", 22}, {"type", D::EAT}, {"guid", 1001}, {"cards", {7, 8, 9, 0, 17, 18, 19}}, {"keyCards", {7}}})});
    game().requireHu(hu);
    EXPECT_EQ(sent(), std::vector<Json>{
                          body({{"id", 23}, {"type", D::HU}, {"guid", 1001}, {"keyCards", {7}}, {"subTypes", {1}}})});
    // Giving up sends the offered DISCARD record as it stands, cards included.
    game().requireGiveUp(pass);
    EXPECT_EQ(sent(), std::vector<Json>{body({{"id", 24}, {"type", D::DISCARD}, {"guid", 1001}, {"cards", {7}}})});

    // Peng needs two of the card in the own hand (it holds 1, 1, 2, ...).
    const Json bump = dec(25, D::BUMP, 1001, {1, 1, 1});
    observe(Json::array({bump}), Json::array(), now);
    // The hand holds a single 2, so the check fails and nothing is sent. For the 1 it holds two,
    // and checkPeng sends the request itself.
    EXPECT_FALSE(game().checkPeng(2, bump));
    EXPECT_TRUE(sent(0).empty());
    EXPECT_TRUE(game().checkPeng(1, bump));
    EXPECT_EQ(sent(), std::vector<Json>{body({{"id", 25}, {"type", D::BUMP}, {"guid", 1001}, {"cards", {1, 1, 1}}})});
}

TEST_F(DecisionRequestTest, ATapOnADecisionNoLongerOfferedSendsNothing) {
    const long long now = TimeUtils::getServerTime() * 1000;
    const Json old = dec(31, D::DISCARD, 1001, {5});
    // after is what happens between the offer and the tap.
    struct Case {
        const char* what;
        std::function<void()> after;
    };
    // Three ways for decision 31 to lapse: another offer replaces it, the decision is made, or its
    // time runs out. The last starts 60 s ago with 12 s to decide, so it is 48 s past its
    // deadline.
    const Case cases[] = {
        {"a newer observe", [&] { observe(Json::array({dec(32, D::DISCARD, 1001, {6})}), Json::array(), now); }},
        {"the turn's make push", [&] { make(Json::array({dec(31, D::DISCARD, 1001, {5})})); }},
        {"the deadline", [&] { observe(Json::array({old}), Json::array(), now - 60'000); }},
    };
    for (const Case& c : cases) {
        // Offers the decision afresh, so no case depends on how the one before it ended.
        observe(Json::array({old}), Json::array(), now);
        c.after();
        (void)sent(0);
        game().requireGiveUp(old);
        // No PUTCARD is on offer in any of these cases, so playing a card must send nothing
        // either.
        game().requirePlayCard(4);
        EXPECT_TRUE(sent(0).empty()) << c.what;
    }
    // The same decision still on offer goes out.
    observe(Json::array({old}), Json::array(), now);
    // The same call as in the loop, now with the offer still standing, which shows that the
    // silence above came from the lapsed offer.
    game().requireGiveUp(old);
    EXPECT_EQ(sent().size(), 1u);
}

}  // namespace
