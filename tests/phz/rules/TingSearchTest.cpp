#include "phz/rules/ting/tinghu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace phz {
namespace {

struct Expected {
    int huXi;
    std::string huType;
};

std::map<int, Expected> summary(const std::vector<TingEntry>& entries) {
    std::map<int, Expected> out;
    for (const auto& e : entries) out[e.tingCard] = {e.huXi, e.huType()};
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.huXi == b.huXi && a.huType == b.huType;
}
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << "{" << e.huXi << ", " << e.huType << "}";
}

struct TingCase {
    const char* name;
    tinghu::Input input;
    std::map<int, Expected> expected;
};
// Test names already carry the case name; print only that, not the raw bytes.
void PrintTo(const TingCase& c, std::ostream* os) {
    *os << c.name;
}

class TingExamples : public ::testing::TestWithParam<TingCase> {};

TEST_P(TingExamples, FindsTheTingCardsOfTheHand) {
    tinghu search;
    EXPECT_EQ(summary(search.checkTing(GetParam().input)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TingExamples,
    ::testing::Values(
        TingCase{"PairCompletedToKanOnlyBySelfDraw", {{11, 12, 13, 15, 15}, {}, {}, 10, {}}, {{15, {12, "only_zimo"}}}},
        TingCase{"LowerLineAddsTheMixedGroup",
                 {{11, 12, 13, 15, 15}, {}, {}, 6, {}},
                 {{15, {12, "normal"}}, {5, {6, "normal"}}}},
        TingCase{"FrontSpecialSequenceCounts",
                 {{1, 2, 3, 4, 5}, {{12, 17, 20}}, {}, 6, {}},
                 {{3, {9, "normal"}}, {6, {9, "normal"}}}},
        TingCase{"CompleteHandGivesNothing", {{1, 2, 3}, {{11, 12, 13}}, {}, 9, {}}, {}},
        TingCase{"TripleStaysWhole",
                 {{4, 5, 6, 6, 6}, {{2, 7, 10}}, {{13, 13, 13}}, 10, {}},
                 {{3, {12, "normal"}}, {6, {12, "only_not_zimo"}}}},
        TingCase{"KanOnLine", {{2, 7, 10, 3, 3}, {{11, 12, 13}}, {}, 10, {}}, {{3, {12, "normal"}}}},
        TingCase{"KanAboveLine", {{2, 7, 10, 3, 3}, {{11, 12, 13}}, {}, 11, {}}, {{3, {12, "only_zimo"}}}},
        TingCase{"FrontPengBecomesFour",
                 {{11, 12, 13, 8, 8}, {{5, 5, 5}}, {}, 10, {}},
                 {{5, {12, "normal"}}, {8, {10, "only_zimo"}}}},
        TingCase{"BackSweepBecomesFour",
                 {{11, 12, 13, 8, 8}, {}, {{5, 5, 5}}, 10, {}},
                 {{5, {15, "normal"}}, {8, {12, "normal"}}}},
        TingCase{"FourNeedsThePair", {{1, 2, 3, 5}, {{8, 8, 8, 8}}, {}, 9, {}}, {{5, {9, "normal"}}}},
        TingCase{"RunsWithoutDesk", {{1, 2, 3, 5, 6}, {}, {}, 3, {}}, {{4, {3, "normal"}}, {7, {3, "normal"}}}},
        TingCase{"FourWithoutPairHasNoWin", {{1, 2, 3, 5, 6}, {{8, 8, 8, 8}}, {}, 3, {}}, {}},
        // The line equals the most the cards and one wildcard could reach.
        TingCase{"WildcardThirdCardOnTheLine", {{12, 12}, {}, {}, 6, {}}, {{12, {6, "only_zimo"}}}},
        TingCase{"WildcardFourthCardOnTheLine", {{13, 13, 13, 4, 4}, {}, {}, 12, {}}, {{13, {12, "only_zimo"}}}},
        TingCase{"BadValueIsNoHand", {{1, 2, 21, 5, 6}, {}, {}, 0, {}}, {}},
        TingCase{"FiveOfAValueIsNoHand", {{5, 5}, {}, {{5, 5, 5}}, 0, {}}, {}},
        // The player holds every 4, so 4-5-6 cannot be completed by one.
        TingCase{"NoCopyLeftOfASweptFour", {{5, 6, 9, 9}, {}, {{4, 4, 4, 4}}, 0, {}}, {{7, {9, "normal"}}}},
        TingCase{"EatenRunHoldsTheLastCopy", {{4, 4, 4, 5, 6}, {{2, 3, 4}}, {}, 0, {}}, {{7, {3, "normal"}}}},
        TingCase{"WithoutTheEatenRunTheFourthCopyCanCome",
                 {{4, 4, 4, 5, 6}, {}, {}, 0, {}},
                 {{4, {3, "only_not_zimo"}}, {7, {3, "normal"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TingSearch, PutPhaseListsEachDiscardThatKeepsATing) {
    tinghu search;
    const tinghu::Input in{{9, 7}, {{8, 8, 8, 8}, {18, 18, 18}, {12, 13, 14}}, {{1, 1, 1, 1}}, 10, {}};
    const auto result = search.checkTingForPutCard(in);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(summary(result.at(7)), (std::map<int, Expected>{{9, {18, "normal"}}}));
    EXPECT_EQ(summary(result.at(9)), (std::map<int, Expected>{{7, {18, "normal"}}}));
    const TingEntry& e = result.at(7).front();
    EXPECT_EQ(e.cards().handCards, (CardGroups{{9, 9}}));
    EXPECT_EQ(e.cards().deskBackCards, (CardGroups{{1, 1, 1, 1}}));
    EXPECT_EQ(e.cards().deskFrontCards, (CardGroups{{8, 8, 8, 8}, {18, 18, 18}, {12, 13, 14}}));
}

// Four 5s are the player's: two in the hand and one in each eaten run. Discarding one of them
// leaves 5 as no ting card, the discarded copy included.
TEST(TingSearch, PutPhaseOffersNoCardThePlayerHoldsFourTimes) {
    tinghu search;
    const tinghu::Input in{{5, 5, 15, 11, 12, 13}, {{3, 4, 5}, {5, 6, 7}}, {}, 0, {}};
    const auto result = search.checkTingForPutCard(in);
    EXPECT_EQ(summary(result.at(5)), (std::map<int, Expected>{{15, {6, "normal"}}}));
    EXPECT_EQ(summary(result.at(15)), (std::map<int, Expected>{{15, {6, "normal"}}}));
    for (const auto& [discard, entries] : result) {
        for (const auto& e : entries) EXPECT_NE(e.tingCard, 5) << "after discarding " << discard;
    }
}

TEST(TingSearch, EntryCarriesChangeHuXiAndTheReformedDeskFour) {
    tinghu search;
    auto entries = search.checkTing({{11, 12, 13, 15, 15}, {}, {}, 10, {}});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].changeHuXi(), 6);
    EXPECT_EQ(entries[0].cards().handCards, (CardGroups{{11, 12, 13}, {15, 15, 15}}));

    entries = search.checkTing({{11, 12, 13, 8, 8}, {{5, 5, 5}}, {}, 10, {}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tingCard, 5);
    EXPECT_FALSE(entries[0].changeHuXi().has_value());  // a front peng is not the player's own triple
    EXPECT_EQ(entries[0].cards().deskFrontCards, (CardGroups{{5, 5, 5, 5}}));
    EXPECT_EQ(entries[0].cards().handCards, (CardGroups{{8, 8}, {11, 12, 13}}));
    EXPECT_EQ(entries[1].changeHuXi(), 3);
}

// Entries build their winning hands on the first ask: after the searcher has run other calls, and
// after it is gone, they still describe their own call.
TEST(TingSearch, EntriesBuildTheirHandsAfterLaterCalls) {
    std::map<int, std::vector<TingEntry>> put;
    std::vector<TingEntry> plain;
    {
        tinghu search;
        put = search.checkTingForPutCard({{9, 7}, {{8, 8, 8, 8}, {18, 18, 18}, {12, 13, 14}}, {{1, 1, 1, 1}}, 10, {}});
        plain = search.checkTing({{11, 12, 13, 15, 15}, {}, {}, 10, {{5, "乌胡", 6, false}, {3, "点胡", 4, false}}});
        ASSERT_EQ(search.checkTing({{1, 2, 3, 5, 6}, {}, {}, 3, {}}).size(), 2u);
    }
    EXPECT_EQ(put.at(9).front().cards().handCards, (CardGroups{{7, 7}}));
    EXPECT_EQ(put.at(7).front().cards().handCards, (CardGroups{{9, 9}}));
    const auto copy = plain;
    plain.clear();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].cards().handCards, (CardGroups{{11, 12, 13}, {15, 15, 15}}));
    EXPECT_EQ(copy[0].huType(), "only_zimo");
    EXPECT_EQ(copy[0].mingTangs(), (std::vector<MingTangHit>{{4, "点胡"}}));
}

// Entries assigned over one another (copied, moved, onto themselves, onto an entry of another
// call or a given hand) each keep the hand of the call they came from, once the rest are gone.
TEST(TingSearch, AssignedEntriesKeepTheirOwnHands) {
    TingHand given;
    given.tingCard = 4;
    given.huType = "only_not_zimo";
    std::vector<TingEntry> kept(4);
    {
        tinghu search;
        auto first = search.checkTing({{11, 12, 13, 15, 15}, {}, {}, 10, {}});
        auto second = search.checkTing({{1, 2, 3, 5}, {{8, 8, 8, 8}}, {}, 9, {}});
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        TingEntry known(4, 0, given);
        kept[0] = first[0];
        kept[1] = known;
        kept[1] = second[0];
        kept[2] = std::move(known);
        kept[3] = kept[0];
        auto& self = kept[3];
        kept[3] = self;
        kept[0] = std::move(first[0]);
    }
    EXPECT_EQ(kept[0].cards().handCards, (CardGroups{{11, 12, 13}, {15, 15, 15}}));
    EXPECT_EQ(kept[1].cards().handCards, (CardGroups{{1, 2, 3}, {5, 5}}));
    EXPECT_EQ(kept[2].huType(), "only_not_zimo");
    EXPECT_EQ(kept[3].huType(), "only_zimo");
}

// One searcher serves rooms of different patterns in turn: each call's entries are scored with
// the patterns of that call, whether the entries of the call before are still held or dropped.
TEST(TingSearch, EachCallScoresWithItsOwnPatterns) {
    const tinghu::Input hand{{11, 12, 13, 15, 15}, {}, {}, 10, {{3, "点胡", 4, false}}};
    tinghu::Input other = hand;
    other.patterns = {{5, "乌胡", 6, false}, {10, "听胡", 6, false}};
    const std::vector<MingTangHit> first{{4, "点胡"}};
    const std::vector<MingTangHit> second{{6, "听胡"}};
    tinghu search;
    const auto held = search.checkTing(hand);
    const auto next = search.checkTing(other);
    ASSERT_EQ(held.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(held[0].mingTangs(), first);
    EXPECT_EQ(next[0].mingTangs(), second);
    for (const tinghu::Input* in : std::initializer_list<const tinghu::Input*>{&hand, &other, &other, &hand}) {
        const auto dropped = search.checkTing(*in);  // the last call's entries are gone by now
        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_EQ(dropped[0].mingTangs(), in == &hand ? first : second);
    }
}

TEST(TingSearch, ReformedFourReplacesOnlyItsOwnTriple) {
    tinghu search;
    const auto entries = search.checkTing({{11, 12, 13, 5, 5}, {{8, 8, 8}, {18, 18, 18}, {6, 7, 8}}, {}, 0, {}});
    const auto it = std::find_if(entries.begin(), entries.end(), [](const TingEntry& e) { return e.tingCard == 18; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->cards().deskFrontCards, (CardGroups{{8, 8, 8}, {18, 18, 18, 18}, {6, 7, 8}}));
}

TEST(TingSearch, EntriesComeInDescendingHuXi) {
    tinghu search;
    const auto entries = search.checkTing({{11, 12, 13, 15, 15}, {}, {}, 6, {}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tingCard, 15);
    EXPECT_EQ(entries[1].tingCard, 5);
}

// The desk hands its groups in laying order; the search scores them and copies them ascending.
TEST(TingSearch, UnorderedFrontGroupIsScoredAndCopiedAscending) {
    tinghu search;
    const auto entries = search.checkTing({{1, 2, 3, 4, 5}, {{20, 12, 17}}, {}, 6, {}});
    EXPECT_EQ(summary(entries), (std::map<int, Expected>{{3, {9, "normal"}}, {6, {9, "normal"}}}));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].cards().deskFrontCards, (CardGroups{{12, 17, 20}}));
}

}  // namespace
}  // namespace phz
