// Robot-only rounds through the peer's round engine: every card stays accounted for, every group
// laid is one the rules allow, the made decisions replayed on the dealt hands give the same hands,
// and every win is one the rules core's ready-hand search confirms.
#include <array>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerDeck.h"
#include "peer/PeerRobot.h"
#include "peer/PeerRoom.h"
#include "peer/PeerRoomHost.h"
#include "peer/PeerRound.h"
#include "peer/PeerSettlement.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/ting/tinghu.h"

namespace {

namespace DT = phz::enums::DECISION_TYPE;
using Counts = std::array<int, 21>;

std::vector<std::string> guidsOf(int seats) {
    std::vector<std::string> out;
    for (int i = 0; i < seats; ++i) out.push_back(std::to_string(900001 + i));
    return out;
}

peer::PeerRoundConfig config() {
    peer::PeerRoundConfig c;
    c.huLine = 10;
    c.patterns = {{3, "点胡", 4, false}, {4, "红胡", 2, true}, {5, "乌胡", 6, false}, {6, "对对胡", 6, false}};
    return c;
}

// Robots answer every offer until the round ends; false when it does not end.
bool playOut(peer::PeerRound& round) {
    for (int step = 0; step < 2000 && !round.over(); ++step) {
        for (int s = 0; s < round.seatCount(); ++s) {
            if (auto d = peer::PeerRobot::choose(round, s)) {
                EXPECT_EQ(round.answer(s, *d), peer::PeerRound::Answer::Accepted);
                break;
            }
        }
    }
    return round.over();
}

bool legalDeskGroup(const peer::PeerDeskGroup& g) {
    const int kind = phz::ToskRule::getCardType(g.cards);
    if (g.type == DT::EAT) {
        // A run stays inside one size: 9-10-11 is no chi.
        if (kind == phz::CARD_TYPE::SHUNZI)
            return (g.cards[0] > 10) == (g.cards[1] > 10) && (g.cards[1] > 10) == (g.cards[2] > 10);
        // Two of one value and its twin, in either size.
        std::map<int, int> n;
        for (int c : g.cards) ++n[c];
        return g.cards.size() == 3 && n.size() == 2 && phz::ToskRule::twinOf(n.begin()->first) == n.rbegin()->first;
    }
    if (g.type == DT::BUMP || g.type == DT::SWEEP || g.type == DT::SWEEP_PASS) return kind == phz::CARD_TYPE::THREE;
    return kind == phz::CARD_TYPE::FOUR;
}

bool legalHandGroup(const phz::CardGroup& g) {
    const std::vector<int> cards = g.toVector();
    const int kind = phz::ToskRule::getCardType(cards);
    if (kind != phz::CARD_TYPE::OHTER) return true;
    std::map<int, int> n;
    for (int c : cards) ++n[c];
    return cards.size() == 3 && n.size() == 2 && phz::ToskRule::twinOf(n.begin()->first) == n.rbegin()->first;
}

// The hands as the made decisions leave them, replayed from the deal without the round's own code.
std::vector<Counts> replayHands(const peer::PeerRound& round) {
    std::vector<Counts> hands(round.seatCount(), Counts{});
    for (int s = 0; s < round.seatCount(); ++s) {
        for (int c : round.dealtHands()[s]) ++hands[s][c];
    }
    auto seatOf = [&](const phz::Decision& d) { return std::stoi(d.guid) - 900001; };
    int loose = 0;  // the card drawn or played and not yet taken
    for (const phz::Decision& d : round.history()) {
        Counts& h = hands[seatOf(d)];
        const int c = d.cards.empty() ? 0 : d.cards.front();
        switch (d.type) {
            case DT::DANGDI_END:
                ++h[d.keyCards.front()];
                break;
            case DT::MOCARD:
                loose = c;
                break;
            case DT::PUTCARD:
                --h[c];
                loose = c;
                break;
            case DT::SWEEP_ALL_H:
            case DT::LCARDSTODES:
                h[c] -= loose == c ? 3 : 4;
                loose = 0;
                break;
            case DT::SWEEP:
            case DT::SWEEP_PASS:
                h[c] -= 2;
                loose = 0;
                break;
            case DT::BUMP:
                h[c] -= 2;
                loose = 0;
                break;
            case DT::OPEN_GEST_H:
                h[c] -= 3;
                loose = 0;
                break;
            case DT::EAT:
                for (int x : d.cards) {
                    if (x != 0) --h[x];
                }
                ++h[loose];
                loose = 0;
                break;
            case DT::HU:
                // The heaven hu's card is the dealer's extra card, in the hand from the deal.
                if (loose != 0) ++h[loose];
                break;
            default:
                break;  // the other fours and discards take the loose card alone
        }
    }
    return hands;
}

void checkRound(const peer::PeerRound& round, const std::string& label, const peer::PeerRoundConfig& rules = config()) {
    SCOPED_TRACE(label);
    Counts all{};
    for (int c : round.pile()) ++all[c];
    for (int s = 0; s < round.seatCount(); ++s) {
        const peer::PeerSeat& seat = round.seat(s);
        for (int v = 1; v <= 20; ++v) all[v] += seat.count(v);
        for (int c : seat.discards()) ++all[c];
        for (const peer::PeerDeskGroup& g : seat.desk()) {
            EXPECT_TRUE(legalDeskGroup(g)) << "type " << g.type;
            for (int c : g.cards) ++all[c];
        }
    }
    for (int v = 1; v <= 20; ++v) EXPECT_EQ(all[v], peer::PeerDeck::kCopies) << "value " << v;

    const std::vector<Counts> replayed = replayHands(round);
    for (int s = 0; s < round.seatCount(); ++s) EXPECT_EQ(replayed[s], round.seat(s).hand()) << "seat " << s;

    const peer::PeerRoundResult& r = round.result();
    EXPECT_EQ(std::accumulate(r.scores.begin(), r.scores.end(), 0), 0);
    if (r.winner < 0) {
        EXPECT_TRUE(round.pile().empty());
        EXPECT_EQ(round.history().back().type, DT::HUANGZHUANG);
        return;
    }
    // The winner's cards before the hu card, searched afresh, must offer that card for that hu-xi.
    const peer::PeerSeat& w = round.seat(r.winner);
    peer::PeerSeat before = w;
    ASSERT_TRUE(before.give({r.huCard}));
    phz::tinghu search;
    const auto entries = search.checkTing(before.tingInput(rules.huLine, rules.patterns));
    const auto hit =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.tingCard == r.huCard; });
    ASSERT_NE(hit, entries.end());
    EXPECT_EQ(hit->huXi, r.win.huXi);
    EXPECT_GE(r.win.huXi, rules.huLine);
    for (const phz::CardGroup& g : r.win.cards().handCards) EXPECT_TRUE(legalHandGroup(g)) << g;
    EXPECT_EQ(r.scores[r.winner], r.tun * r.fan * (round.seatCount() - 1));
    EXPECT_EQ(r.tun, 1 + (r.win.huXi - rules.huLine) / 3);
}

TEST(PeerRoundTest, ThousandSeededRobotRoundsKeepTheRules) {
    int wins = 0;
    int draws = 0;
    for (int seats : {2, 3}) {
        for (std::uint64_t seed = 1; seed <= 500; ++seed) {
            peer::PeerRound round(config(), guidsOf(seats), static_cast<int>(seed % seats), seed);
            round.start();
            ASSERT_TRUE(playOut(round)) << seats << " seats, seed " << seed;
            checkRound(round, std::to_string(seats) + " seats, seed " + std::to_string(seed));
            (round.result().winner >= 0 ? wins : draws)++;
        }
    }
    // Robots that take every group do win rounds; a run of only draws means wins are never offered.
    EXPECT_GT(wins, 100);
    EXPECT_GT(draws, 0);
}

// The winner's settlement as the result shows it: every card group with its hu-xi, summed.
struct ShownWin {
    int groupsHuXi = 0;
    int total = 0;
    bool huCardInFour = false;
};

ShownWin shownWin(const peer::PeerRound& round) {
    peer::PeerRoom room;
    room.seats = guidsOf(round.seatCount());
    for (const std::string& g : room.seats) room.players[g].guid = g;
    const nlohmann::json info = peer::PeerSettlement::finishInfo(room, round, 0);
    const nlohmann::json settle = nlohmann::json::parse(info["settleInfo"].get<std::string>());
    const nlohmann::json& agent = settle["agentInfo"][round.result().winner];
    const nlohmann::json& cards = agent["cardsInfo"];
    ShownWin out;
    for (const char* key : {"handCardHuCounts", "deskCardHuCounts"}) {
        for (const nlohmann::json& n : cards[key]) out.groupsHuXi += n.get<int>();
    }
    out.total = agent["settleInfo"]["huShu"].get<int>();
    const int hu = round.result().huCard;
    for (const nlohmann::json& g : cards["deskCards"]) {
        if (g.size() == 4 && g[0] == hu && g[3] == hu) out.huCardInFour = true;
    }
    return out;
}

TEST(PeerRoundTest, EverySettlementsGroupsAddUpToItsTotal) {
    int fours = 0;
    int wins = 0;
    for (int seats : {2, 3}) {
        for (std::uint64_t seed = 1; seed <= 500; ++seed) {
            peer::PeerRound round(config(), guidsOf(seats), static_cast<int>(seed % seats), seed);
            round.start();
            ASSERT_TRUE(playOut(round));
            if (round.result().winner < 0) continue;
            ++wins;
            const ShownWin shown = shownWin(round);
            EXPECT_EQ(shown.groupsHuXi, shown.total) << seats << " seats, seed " << seed;
            EXPECT_EQ(shown.total, round.result().win.huXi);
            fours += shown.huCardInFour ? 1 : 0;
        }
    }
    // The case that went wrong: wins where the hu card made a desk three four.
    EXPECT_GT(fours, 0) << "of " << wins << " wins";
}

TEST(PeerRoundTest, OneSeedDealsTheSameRoundAndAnotherSeedAnother) {
    auto historyOf = [](std::uint64_t seed) {
        peer::PeerRound round(config(), guidsOf(3), 0, seed);
        round.start();
        playOut(round);
        std::vector<nlohmann::json> out;
        for (const phz::Decision& d : round.history()) out.push_back(d.toJson());
        return out;
    };
    EXPECT_EQ(historyOf(7), historyOf(7));
    EXPECT_NE(historyOf(7), historyOf(8));
    const std::vector<int> deck = peer::PeerDeck::shuffled(7);
    EXPECT_EQ(deck.size(), 80u);
    EXPECT_EQ(std::accumulate(deck.begin(), deck.end(), 0), 4 * 210);
}

TEST(PeerRoundTest, RefusesAnswersThatWereNotOffered) {
    peer::PeerRound round(config(), guidsOf(3), 0, 11);
    round.start();
    ASSERT_EQ(round.offers(0).size(), 1u);
    const phz::Decision play = round.offers(0).front();
    ASSERT_EQ(play.type, DT::PUTCARD);
    const peer::PeerSeat& dealer = round.seat(0);
    int absent = 1;
    while (dealer.count(absent) != 0) ++absent;
    int triple = 0;
    for (int v = 1; v <= 20; ++v) {
        if (dealer.count(v) == 3) triple = v;
    }

    using A = peer::PeerRound::Answer;
    struct Case {
        const char* name;
        phz::Decision d;
        int seat;
        A want;
    };
    auto with = [&](auto change) {
        phz::Decision d = play;
        change(d);
        return d;
    };
    std::vector<Case> cases = {
        {"another seat sends the dealer's offer", play, 1, A::NotOffered},
        {"the offer under another guid", with([](auto& d) { d.guid = "900002"; }), 0, A::NotOffered},
        {"an id never offered", with([](auto& d) { d.id += 1000; }), 0, A::NotOffered},
        {"the offer with another type", with([](auto& d) { d.type = DT::HU; }), 0, A::Malformed},
        {"no card", play, 0, A::Malformed},
        {"a card not in the hand", with([&](auto& d) { d.cards = {absent}; }), 0, A::Malformed},
        {"two cards", with([&](auto& d) {
             d.cards = {peer::PeerRobot::cardToPlay(dealer), 1};
         }),
         0, A::Malformed},
    };
    if (triple) cases.push_back({"a card of a three", with([&](auto& d) { d.cards = {triple}; }), 0, A::Malformed});
    const std::uint64_t turn = round.turn();
    for (const Case& c : cases) EXPECT_EQ(round.answer(c.seat, c.d), c.want) << c.name;
    EXPECT_EQ(round.turn(), turn);  // nothing was applied

    phz::Decision good = with([&](auto& d) { d.cards = {peer::PeerRobot::cardToPlay(dealer)}; });
    EXPECT_EQ(round.answer(0, good), A::Accepted);
    // The same answer again is stale now.
    EXPECT_NE(round.answer(0, good), A::Accepted);
}

// The scripted deals of tests/scenarios/deals, as the room host reads them from a scenario: each
// makes the rules produce a decision the seeded deals rarely do. The robots play every seat, and
// the seats named pass every peng offered; the rest of the round runs on by the rules.
struct ScriptedCase {
    const char* file;
    std::vector<int> passers;
    int type;       // a decision the round must make
    int seat;       // by this seat
    int huSub = 0;  // the hu sub type the round must end with, when given
};

peer::PeerDeal dealOf(const std::string& file) {
    std::ifstream in(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/deals/" + file);
    const nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
    peer::PeerRoomOptions options;
    std::string error;
    EXPECT_TRUE(peer::PeerRoomHost::readOptions(scenario.value("rooms", nlohmann::json()), options, &error)) << error;
    EXPECT_EQ(options.deals.size(), 1u) << file;
    return options.deals.empty() ? peer::PeerDeal{} : options.deals.front();
}

bool playOutPassing(peer::PeerRound& round, const std::vector<int>& passers) {
    for (int step = 0; step < 2000 && !round.over(); ++step) {
        for (int s = 0; s < round.seatCount(); ++s) {
            std::optional<phz::Decision> d = peer::PeerRobot::choose(round, s);
            if (!d) continue;
            const bool passes = std::find(passers.begin(), passers.end(), s) != passers.end();
            if (passes && d->type == DT::BUMP) d = round.offers(s).back();  // the pass
            EXPECT_EQ(round.answer(s, *d), peer::PeerRound::Answer::Accepted);
            break;
        }
    }
    return round.over();
}

TEST(PeerRoundTest, ScriptedDealsMakeEveryRareDecision) {
    namespace HU = phz::enums::HUSUBTYPE;
    const std::vector<ScriptedCase> cases = {
        {"deal_tianhu.json", {}, DT::ADDSCORE, 0, HU::TIANHU}, {"deal_slwk.json", {}, DT::ADDSCORE, 0, HU::SLWK},
        {"deal_dihu.json", {}, DT::HU, 0, HU::DIHU},           {"deal_chongzhao.json", {}, DT::CHONGZHAO, 1},
        {"deal_chongzhao.json", {}, DT::LCARDSTODES, 1},       {"deal_chouwei.json", {0}, DT::SWEEP_PASS, 0},
    };
    peer::PeerRoundConfig rules = config();
    rules.huLine = 15;  // a two-player room's line
    for (const ScriptedCase& c : cases) {
        SCOPED_TRACE(c.file);
        const peer::PeerDeal deal = dealOf(c.file);
        for (std::uint64_t seed : {1, 2, 3}) {
            peer::PeerRound round(rules, guidsOf(2), deal.dealer, seed, peer::PeerDeck::scripted(deal.cards, seed));
            round.start();
            ASSERT_TRUE(playOutPassing(round, c.passers));
            checkRound(round, "seed " + std::to_string(seed), rules);
            const auto& h = round.history();
            const auto made = std::find_if(h.begin(), h.end(), [&](const phz::Decision& d) {
                return d.type == c.type && d.guid == guidsOf(2)[c.seat];
            });
            EXPECT_NE(made, h.end()) << "type " << c.type << ", seed " << seed;
            if (c.huSub) {
                ASSERT_NE(round.result().winner, -1);
                const auto hu =
                    std::find_if(h.rbegin(), h.rend(), [](const phz::Decision& d) { return d.type == DT::HU; });
                ASSERT_NE(hu, h.rend());
                EXPECT_EQ(hu->subTypes, std::vector<int>{c.huSub});
            }
        }
    }
}

TEST(PeerRoundTest, AChouweiComesOnlyAfterAPassedPeng) {
    const peer::PeerDeal deal = dealOf("deal_chouwei.json");
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "passed" : "taken");
        peer::PeerRound round(config(), guidsOf(2), deal.dealer, 1, peer::PeerDeck::scripted(deal.cards, 1));
        round.start();
        ASSERT_TRUE(playOutPassing(round, pass ? std::vector<int>{0} : std::vector<int>{}));
        const auto& h = round.history();
        const auto chouwei =
            std::find_if(h.begin(), h.end(), [](const phz::Decision& d) { return d.type == DT::SWEEP_PASS; });
        if (!pass) {
            // Seat 0 took the peng: the last 13 joins its peng, no chouwei is made.
            EXPECT_EQ(chouwei, h.end());
            continue;
        }
        // Seat 0 let the dealer's 13 go by and draws the last one: a chouwei, its draw shown to all.
        ASSERT_NE(chouwei, h.end());
        ASSERT_NE(chouwei, h.begin());
        const phz::Decision& draw = *(chouwei - 1);
        EXPECT_EQ(draw.type, DT::MOCARD);
        EXPECT_EQ(draw.cards, std::vector<int>{13});
        EXPECT_EQ(draw.subTypes, std::vector<int>{DT::SWEEP_PASS});
    }
}

TEST(PeerRoundTest, ScriptedDealsAreCheckedAsADeckCouldDealThem) {
    const struct {
        const char* name;
        nlohmann::json deals;
        bool ok;
    } cases[] = {
        {"a flat card list", {{1, 2, 3}}, true},
        {"a hand by part", {{{"hands", {std::vector<int>(20, 1)}}}}, false},
        {"a fifth copy", {{1, 1, 1, 1, 1}}, false},
        {"a value out of range", {{21}}, false},
        {"a card that is no number", {{"1"}}, false},
        {"a hand of nineteen", {{{"hands", {std::vector<int>(19, 1)}}}}, false},
        {"a dealer past the seats", {{{"dealer", 5}, {"extra", 1}}}, false},
        {"more than eighty cards", {std::vector<int>(81, 1)}, false},
        {"an object for the list", {{"deals", 1}}, false},
    };
    for (const auto& c : cases) {
        peer::PeerRoomOptions options;
        EXPECT_EQ(peer::PeerRoomHost::readOptions({{"deals", c.deals}}, options), c.ok) << c.name;
    }
    // The scripted cards leave first, the rest of the deck after them, each value four times.
    const std::vector<int> deck = peer::PeerDeck::scripted({20, 20, 1}, 5);
    ASSERT_EQ(deck.size(), 80u);
    EXPECT_EQ(std::vector<int>(deck.begin(), deck.begin() + 3), (std::vector<int>{20, 20, 1}));
    for (int v = 1; v <= 20; ++v) EXPECT_EQ(std::count(deck.begin(), deck.end(), v), 4) << v;
}

}  // namespace
