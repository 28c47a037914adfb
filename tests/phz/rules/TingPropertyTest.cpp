#include "BruteForceTing.h"
#include "RandomDeal.h"
#include "phz/rules/ting/TingSolver.h"
#include "phz/rules/ting/tinghu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace phz {
namespace {

std::map<int, int> bestOf(const std::vector<TingEntry>& entries) {
    std::map<int, int> out;
    for (const auto& e : entries) out[e.tingCard] = e.huXi;
    return out;
}

std::string describe(const reference::Deal& d) {
    std::ostringstream os;
    os << "hand";
    for (int c : d.hand) os << ' ' << c;
    os << " | front";
    for (const auto& g : d.front) {
        os << " {";
        for (int c : g) os << ' ' << c;
        os << " }";
    }
    os << " | back";
    for (const auto& g : d.back) os << " {" << g.front() << " x" << g.size() << "}";
    os << " | line " << d.line;
    return os.str();
}

// Copies of each value the player holds: the hand and every card of the desk groups.
std::array<int, 21> copiesHeld(const reference::Deal& d) {
    std::array<int, 21> held{};
    for (int c : d.hand) ++held[c];
    for (const auto* part : {&d.front, &d.back}) {
        for (const auto& g : *part) {
            for (int c : g) ++held[c];
        }
    }
    return held;
}

// The counts the search splits: the hand and the desk's triples and fours.
TingSolver::Counts searchedCounts(const reference::Deal& d) {
    TingSolver::Counts counts{};
    for (int c : d.hand) ++counts[static_cast<std::size_t>(c)];
    for (const auto* part : {&d.front, &d.back}) {
        for (const auto& g : *part) {
            if (g.size() >= 3 && std::count(g.begin(), g.end(), g.front()) == static_cast<long>(g.size()))
                counts[static_cast<std::size_t>(g.front())] += static_cast<std::int8_t>(g.size());
        }
    }
    return counts;
}

std::array<bool, 21> frontKanOf(const reference::Deal& d) {
    std::array<bool, 21> kan{};
    for (const auto& g : d.front) {
        if (g.size() >= 3 && std::count(g.begin(), g.end(), g.front()) == static_cast<long>(g.size()))
            kan[static_cast<std::size_t>(g.front())] = true;
    }
    return kan;
}

// No split of the hand with the ting card in it, whatever the line (a hand already complete has
// no entries either way).
bool noTingAtAll(const reference::TingReference& r) {
    return r.complete || (r.best.empty() && r.noCopyLeft.empty());
}

tinghu::Input inputOf(const reference::Deal& d) {
    return {d.hand, toCardGroups(d.front), toCardGroups(d.back), d.line, {}};
}

TEST(TingProperty, AgreesWithEveryPartitionOnRandomDeals) {
    reference::DealMaker maker(20240611);
    tinghu search;
    int complete = 0;
    int ready = 0;
    int noCopyLeft = 0;
    for (int i = 0; i < 12000; ++i) {
        const auto deal = maker.next();
        const auto expected = reference::bruteForceTing(deal.hand, deal.front, deal.back, deal.line);
        const auto entries = search.checkTing(inputOf(deal));
        ASSERT_EQ(bestOf(entries), expected.best) << describe(deal);
        const auto held = copiesHeld(deal);
        for (const auto& e : entries) ASSERT_LT(held[e.tingCard], 4) << "ting " << e.tingCard << ": " << describe(deal);
        noCopyLeft += expected.noCopyLeft.empty() ? 0 : 1;
        if (expected.complete) {
            ++complete;
            ASSERT_TRUE(entries.empty()) << describe(deal);
        }
        ready += entries.empty() ? 0 : 1;
    }
    // The deals must exercise both kinds of answer for the comparison to mean something.
    EXPECT_GT(complete, 100);
    EXPECT_GT(ready, 1000);
    EXPECT_GT(noCopyLeft, 100);
}

// Shapes where the wildcard stands for a fourth card of a triple inside another group.
TEST(TingProperty, TriplesLendTheirValueToTheWildcard) {
    const std::vector<reference::Deal> deals = {
        {{6, 6, 6, 7, 8}, {}, {}, 0},
        {{3, 3, 3, 13, 13}, {}, {}, 0},
        {{13, 13, 13, 3, 3, 5, 5}, {}, {}, 0},
        {{2, 2, 2, 7, 10, 4, 4}, {}, {}, 0},
        {{7, 8}, {}, {{6, 6, 6}}, 0},
        {{7, 8, 9, 9}, {{6, 6, 6}}, {}, 0},
        {{12, 12, 12, 17, 20, 1, 1}, {}, {}, 0},
        {{9, 9, 9, 10, 10}, {}, {}, 0},
    };
    tinghu search;
    for (const auto& deal : deals) {
        const auto expected = reference::bruteForceTing(deal.hand, deal.front, deal.back, deal.line);
        EXPECT_EQ(bestOf(search.checkTing(inputOf(deal))), expected.best) << describe(deal);
    }
}

// Hands of many big fours and triples, whose splits earn close to the most the search keeps.
TEST(TingProperty, HandsOfTheHighestHuXiAgree) {
    std::vector<int> fours;
    for (int v = 11; v <= 18; ++v) fours.insert(fours.end(), 4, v);
    fours.push_back(20);
    const std::vector<reference::Deal> deals = {
        {fours, {}, {{19, 19, 19}}, 100},
        {{11, 11, 11, 11, 12, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 16, 16},
         {{17, 17, 17, 17}},
         {{18, 18, 18, 18}},
         40},
        {{12, 17, 20, 12, 17, 20, 11, 13, 15, 15}, {{16, 16, 16, 16}}, {{19, 19, 19, 19}, {14, 14, 14, 14}}, 0},
    };
    tinghu search;
    for (const auto& deal : deals) {
        const auto expected = reference::bruteForceTing(deal.hand, deal.front, deal.back, deal.line);
        EXPECT_FALSE(expected.best.empty()) << describe(deal);
        EXPECT_EQ(bestOf(search.checkTing(inputOf(deal))), expected.best) << describe(deal);
    }
}

TEST(TingProperty, PutPhaseAgreesForEveryDiscard) {
    reference::DealMaker maker(777);
    tinghu search;
    for (int i = 0; i < 1500; ++i) {
        auto deal = maker.next();
        maker.randomHand(deal.hand, static_cast<int>(deal.hand.size()) + 1);
        std::map<int, std::map<int, int>> actual;
        for (const auto& [card, entries] : search.checkTingForPutCard(inputOf(deal))) actual[card] = bestOf(entries);
        ASSERT_EQ(actual, reference::bruteForcePutPhase(deal.hand, deal.front, deal.back, deal.line)) << describe(deal);
    }
}

// Full hands beside the desk groups that make the search slowest: a four (front or back), often
// with a triple on the other side or an eaten run, the hand filling hand and desk to 21 cards,
// at lines from none to high; every discard's ting cards and hu-xi as the reference finds them.
TEST(TingProperty, PutPhaseAgreesOnFullHandsBesideDeskFours) {
    reference::DealMaker maker(2718);
    tinghu search;
    int ready = 0;
    for (int i = 0; i < 2000; ++i) {
        maker.newDeck();
        reference::Deal deal;
        const int four = maker.uniform(1, 20);
        const bool inFront = i % 2 == 0;
        if (!maker.take({four, four, four, four})) continue;
        (inFront ? deal.front : deal.back).push_back({four, four, four, four});
        int deskCards = 4;
        if (i % 3 != 0) {
            const int three = maker.uniform(1, 20);
            if (maker.take({three, three, three})) {
                (inFront ? deal.back : deal.front).push_back({three, three, three});
                deskCards += 3;
            }
        }
        if (i % 5 == 0) {
            const int start = maker.uniform(1, 8) + (maker.uniform(0, 1) == 0 ? 0 : 10);
            if (maker.take({start, start + 1, start + 2})) {
                deal.front.push_back({start, start + 1, start + 2});
                deskCards += 3;
            }
        }
        maker.randomHand(deal.hand, 21 - deskCards);
        deal.line = maker.uniform(0, 20);
        std::map<int, std::map<int, int>> actual;
        for (const auto& [card, entries] : search.checkTingForPutCard(inputOf(deal))) actual[card] = bestOf(entries);
        ASSERT_EQ(actual, reference::bruteForcePutPhase(deal.hand, deal.front, deal.back, deal.line)) << describe(deal);
        ready += actual.empty() ? 0 : 1;
    }
    EXPECT_GT(ready, 150) << "the hands must often keep a ting for the comparison to mean something";
}

// The discards the put phase skips without a search leave no split at all, whatever the line:
// checked on random hands one card over, and on hands built to hold far-apart single cards.
TEST(TingProperty, SkippedDiscardsLeaveNoSplitWithAnyCard) {
    reference::DealMaker maker(4242);
    std::vector<reference::Deal> deals;
    for (int i = 0; i < 600; ++i) {
        auto deal = maker.next();
        maker.randomHand(deal.hand, static_cast<int>(deal.hand.size()) + 1);
        deals.push_back(deal);
    }
    deals.push_back({{1, 2, 3, 4, 5, 6, 9, 15, 15, 19}, {}, {}, 0});  // isolated 9 and 19: one of them goes
    deals.push_back({{1, 5, 9, 13, 17, 4, 4, 4}, {}, {}, 0});         // too many isolated cards for any discard
    deals.push_back({{1, 2, 4, 7, 7, 8, 16, 17}, {{3, 3, 3}}, {}, 0});
    int skipped = 0;
    for (const auto& deal : deals) {
        const TingSolver::Counts counts = searchedCounts(deal);
        const std::uint32_t hopeful = TingSolver::hopefulDiscards(counts);
        for (int v = 1; v <= 20; ++v) {
            const int n = counts[static_cast<std::size_t>(v)];
            if ((n == 1 || n == 2) == (((hopeful >> v) & 1) != 0)) continue;
            ASSERT_TRUE(n == 1 || n == 2) << "offers a discard of a value held " << n << " times: " << describe(deal);
            ++skipped;
            auto rest = deal.hand;
            rest.erase(std::find(rest.begin(), rest.end(), v));
            const auto r = reference::bruteForceTing(rest, deal.front, deal.back, -1000, v);
            EXPECT_TRUE(!r.complete && r.best.empty() && r.noCopyLeft.empty())
                << "discard " << v << " of " << describe(deal);
        }
    }
    EXPECT_GT(skipped, 100) << "the skipping should be common among random hands";
}

// The walk that answers "surely not ready" before any search: for the hand as it is and for every
// discard it turns away, the reference finds no split with a ting card at any line. Random hands
// one card over and full 21-card hands, most of whose discards it turns away.
TEST(TingProperty, HandsTurnedAwayEarlyHaveNoSplitWithAnyCard) {
    reference::DealMaker maker(31337);
    int turnedAway = 0;
    int keptDiscards = 0;
    for (int i = 0; i < 3000; ++i) {
        auto deal = maker.next();
        maker.randomHand(deal.hand, i % 2 == 0 ? static_cast<int>(deal.hand.size()) + 1 : 21);
        const TingSolver::Counts counts = searchedCounts(deal);
        const auto kan = frontKanOf(deal);
        if (TingSolver::mayBeReady(counts, kan, 0) == 0) {
            ASSERT_TRUE(noTingAtAll(reference::bruteForceTing(deal.hand, deal.front, deal.back, -1000)))
                << "as it is: " << describe(deal);
        }
        const std::uint32_t hopeful = TingSolver::hopefulDiscards(counts);
        const std::uint32_t kept = hopeful == 0 ? 0 : TingSolver::mayBeReady(counts, kan, hopeful);
        ASSERT_EQ(kept & ~hopeful, 0u) << describe(deal);
        for (int v = 1; v <= 20; ++v) {
            const int n = counts[static_cast<std::size_t>(v)];
            if (n != 1 && n != 2) continue;
            if (((kept >> v) & 1) != 0) {
                ++keptDiscards;
                continue;
            }
            ++turnedAway;
            auto rest = deal.hand;
            rest.erase(std::find(rest.begin(), rest.end(), v));  // held once or twice: in the hand
            ASSERT_TRUE(noTingAtAll(reference::bruteForceTing(rest, deal.front, deal.back, -1000, v)))
                << "discard " << v << " of " << describe(deal);
        }
    }
    EXPECT_GT(turnedAway, 10000);
    EXPECT_GT(keptDiscards, 1000);
}

// Full 21-card hands of the shapes with the most splits.
TEST(TingProperty, PutPhaseAgreesOnCrowdedFullHands) {
    std::vector<reference::Deal> deals;
    for (int extra = 1; extra <= 20; extra += 3) {
        reference::Deal runs{{}, {}, {}, 10};
        reference::Deal twins{{}, {}, {}, 6};
        for (int v = 1; v <= 10; ++v) runs.hand.insert(runs.hand.end(), 2, v);
        for (int v = 2; v <= 6; ++v) {
            twins.hand.insert(twins.hand.end(), 2, v);
            twins.hand.insert(twins.hand.end(), 2, v + 10);
        }
        runs.hand.push_back(extra);
        twins.hand.push_back(extra);
        deals.push_back(runs);
        deals.push_back(twins);
    }
    deals.push_back(
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {{19, 19, 19, 19}}, {{20, 20, 20}}, 10});
    tinghu search;
    for (const auto& deal : deals) {
        std::map<int, std::map<int, int>> actual;
        for (const auto& [card, entries] : search.checkTingForPutCard(inputOf(deal))) actual[card] = bestOf(entries);
        ASSERT_EQ(actual, reference::bruteForcePutPhase(deal.hand, deal.front, deal.back, deal.line)) << describe(deal);
    }
}

TEST(TingProperty, EntriesDescribeTheirOwnWinningHand) {
    reference::DealMaker maker(99);
    tinghu search;
    for (int i = 0; i < 3000; ++i) {
        const auto deal = maker.next();
        for (const auto& e : search.checkTing(inputOf(deal))) {
            // Every hand card and the ting card itself land in the hand groups or the re-formed desk.
            std::map<int, int> placed;
            for (const auto& g : e.cards().handCards) {
                for (int c : g) ++placed[c];
            }
            std::map<int, int> expected;
            for (int c : deal.hand) ++expected[c];
            ++expected[e.tingCard];
            int deskGrowth = 0;
            for (const auto* part : {&e.cards().deskFrontCards, &e.cards().deskBackCards}) {
                for (const auto& g : *part) deskGrowth += static_cast<int>(g.size());
            }
            int deskBefore = 0;
            for (const auto& g : deal.front) deskBefore += static_cast<int>(g.size());
            for (const auto& g : deal.back) deskBefore += static_cast<int>(g.size());
            int handPlaced = 0;
            for (const auto& [c, n] : placed) handPlaced += n;
            ASSERT_EQ(handPlaced + deskGrowth, static_cast<int>(deal.hand.size()) + 1 + deskBefore) << describe(deal);
            ASSERT_GE(e.huXi, deal.line) << describe(deal);
        }
    }
}

}  // namespace
}  // namespace phz
