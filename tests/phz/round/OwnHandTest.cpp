// The own hand follows the server through the round engine alone: once a push's made decisions
// are shown, the own hand model holds exactly the cards the push gives for the own seat, with
// the cards each decision took from the hand gone and no others. The table's hand view is taken
// away, so nothing but the engine can keep the hand.
#include <algorithm>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"

namespace {

using room_records::dec;

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
constexpr long long kCode = 654321;

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// `hand` without one card of each value in `taken`, plus the cards of `added`.
std::vector<int> after(std::vector<int> hand, const std::vector<int>& taken, const std::vector<int>& added = {}) {
    for (int v : taken) hand.erase(std::find(hand.begin(), hand.end(), v));
    hand.insert(hand.end(), added.begin(), added.end());
    return hand;
}

class OwnHandTest : public RoundTestBed {
protected:
    OwnHandTest() { record(E::EVENT_UPDATECARD); }

    // A new round in which 1001 (own, the dealer) holds `hand`.
    void deal(const std::vector<int>& hand) {
        Json room = room_records::twoSeats(kCode);
        room["players"][0]["cards"] = hand;
        phz::PHZWatcher::dispatch("room.init", {{"room", room}});
        ASSERT_TRUE(waitForTable());
        ASSERT_NE(table(), nullptr);
        game().onSendCardComplete();
        raised.clear();
    }
    // A push of made decisions, each seat's hand as the server holds it after them.
    static Json push(const Json& finals, const std::vector<int>& ownHand) {
        return {{"room",
                 {{"code", kCode},
                  {"playingGuid", 1002},
                  {"finalDecisions", finals},
                  {"players",
                   {{{"guid", 1001}, {"cards", ownHand}, {"decisions", Json::array()}},
                    {{"guid", 1002}, {"cards", std::vector<int>(18, 0)}, {"decisions", Json::array()}}}}}}};
    }
    phz::PHZCardSetData& own() { return *data().getMyPlayer()->getCardSetData(); }
    // The hand as its columns hold it.
    std::vector<int> columns() {
        std::vector<int> out;
        for (const phz::CardList& c : own().getCardList())
            out.insert(out.end(), c.getCardList().begin(), c.getCardList().end());
        return sorted(out);
    }
    std::size_t redraws() const {
        return std::count_if(raised.begin(), raised.end(),
                             [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    }
};

TEST_F(OwnHandTest, TheHandHoldsTheServersCardsOnceAPushsDecisionsAreShown) {
    const std::vector<int> base = room_records::kOwnHand;  // 1 1 2 3 ... 19
    const std::vector<int> chiHand = {1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15, 16, 17, 18};
    const std::vector<int> threeSixes = {1, 2, 3, 4, 5, 6, 6, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::vector<int> fourNines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 11, 12, 13, 14, 15, 16, 17, 18};
    struct Case {
        const char* name;
        std::vector<int> hand;
        Json finals;
        std::vector<int> server;  // the own hand after the decisions
        std::size_t groups;       // own desk groups after them
        bool redrawn;             // the engine had to take cards the hand still held
    };
    const Case cases[] = {
        {"chi of a played card", base,
         Json::array({dec(1, D::PUTCARD, 1002, {3}), dec(2, D::EAT, 1001, {3, 4, 5}, {3})}), after(base, {4, 5}), 1,
         true},
        {"chi with a triple that must go along", chiHand,
         Json::array({dec(1, D::PUTCARD, 1002, {2}), dec(2, D::EAT, 1001, {2, 7, 10, 0, 2, 12, 12}, {2})}),
         after(chiHand, {7, 10, 2, 12, 12}), 2, true},
        {"peng of a played card", base, Json::array({dec(1, D::PUTCARD, 1002, {1}), dec(2, D::BUMP, 1001, {1, 1, 1})}),
         after(base, {1, 1}), 1, true},
        {"own play taken by a peng", base,
         Json::array({dec(1, D::PUTCARD, 1001, {19}), dec(2, D::BUMP, 1002, {19, 19, 19})}), after(base, {19}), 0,
         true},
        {"wei of a drawn card", base,
         Json::array({dec(1, D::MOCARD, 1001, {1}, {}, {D::SWEEP}), dec(2, D::SWEEP, 1001, {1, 1, 1})}),
         after(base, {1, 1}), 1, true},
        {"pao from the hand's three", threeSixes,
         Json::array({dec(1, D::PUTCARD, 1002, {6}), dec(2, D::OPEN_GEST_H, 1001, {6, 6, 6, 6})}),
         after(threeSixes, {6, 6, 6}), 1, true},
        {"a four dealt into the hand", fourNines, Json::array({dec(1, D::SWEEP_ALL_H, 1001, {9, 9, 9, 9})}),
         after(fourNines, {9, 9, 9, 9}), 1, true},
        {"the dealer's extra card", base,
         Json::array({dec(1, D::DANGDI_START, 1001, {}, {20}), dec(2, D::DANGDI_END, 1001, {}, {20})}),
         after(base, {}, {20}), 0, false},
        {"another seat's draw and pass", base,
         Json::array({dec(1, D::MOCARD, 1002, {9}), dec(2, D::DISCARD, 1002, {9})}), base, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(c.hand);
        game().onPlayerDecisionData(push(c.finals, c.server));
        advance(0.5 * static_cast<double>(c.finals.size()) + 0.3);
        EXPECT_EQ(sorted(own().getOriginalCards()), sorted(c.server));
        EXPECT_EQ(columns(), sorted(c.server));
        EXPECT_EQ(own().getShowCardList().size(), c.groups);
        EXPECT_EQ(redraws(), c.redrawn ? 1u : 0u);
    }
}

TEST_F(OwnHandTest, TheHandWaitsForTheDecisionsStillToBeShown) {
    deal(room_records::kOwnHand);
    // The chi's push comes while the play before it is still to be shown; the hand must not
    // lose the chi's cards before the chi itself is shown.
    const std::vector<int> server = after(room_records::kOwnHand, {4, 5});
    game().onPlayerDecisionData(push(Json::array({dec(1, D::PUTCARD, 1002, {3})}), room_records::kOwnHand));
    game().onPlayerObserve(push(Json::array({dec(2, D::EAT, 1001, {3, 4, 5}, {3})}), server));
    advance(0.3);
    EXPECT_EQ(own().getCardNum(4), 1) << "taken before its chi was shown";
    advance(0.5);
    EXPECT_EQ(sorted(own().getOriginalCards()), sorted(server));
}

TEST_F(OwnHandTest, AnOlderPushsHandGivesWayToANewerOne) {
    deal(room_records::kOwnHand);
    const std::vector<int> withExtra = after(room_records::kOwnHand, {}, {20});
    game().onPlayerDecisionData(push(Json::array({dec(1, D::PUTCARD, 1002, {3})}), room_records::kOwnHand));
    advance(0.1);
    // The extra card joins the hand before the first push's hand would be followed.
    game().onPlayerDecisionData(push(Json::array({dec(2, D::DANGDI_END, 1001, {}, {20})}), withExtra));
    advance(1);
    EXPECT_EQ(sorted(own().getOriginalCards()), sorted(withExtra));
    EXPECT_EQ(redraws(), 0u) << "the older hand took the extra card out and the newer put it back";
}

TEST_F(OwnHandTest, AHiddenOwnHandLeavesTheHandAsItIs) {
    deal(room_records::kOwnHand);
    game().onPlayerDecisionData(push(Json::array({dec(1, D::MOCARD, 1002, {9})}), std::vector<int>(20, 0)));
    advance(1);
    EXPECT_EQ(sorted(own().getOriginalCards()), sorted(room_records::kOwnHand));
    EXPECT_EQ(redraws(), 0u);
}

}  // namespace
