/*
 * Checks the scoring patterns that a finished hand can earn, each given by a configuration entry
 * and tested on hands made for it. A single entry goes through evaluate, which answers with a
 * score and name or with nothing; checkMingtang runs a whole configuration over the ting entries
 * and stores the hits in them. The red cards are 2, 7, 10 and their twins 12, 17, 20, and they
 * count in the hand and on the desk alike.
 */
#include "phz/rules/ting/mingtang.h"

#include <gtest/gtest.h>

namespace phz {
namespace {

struct PatternCase {
    const char* name;
    // The fields are the pattern's type, its name, its base score, and whether the score grows
    // with the count.
    MingTangConfig item;
    TingCards cards;
    int tingCard;
    // Empty means that the pattern must not be found.
    std::optional<int> score;
};
// Test names already carry the case name; print only that, not the raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class Patterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, ScoreOnTheWinningHand) {
    const auto& c = GetParam();
    const auto hit = mingtang::evaluate(c.item, c.cards, c.tingCard);
    // Both sides must agree on whether there is a hit before either value is read.
    ASSERT_EQ(hit.has_value(), c.score.has_value());
    if (hit) {
        EXPECT_EQ(hit->score, *c.score);
        EXPECT_EQ(hit->name, c.item.name);
    }
}

// Hands: red cards counted over hand, back and front groups.
const TingCards kOneRed{{{1, 2, 3}, {4, 4}}, {{8, 8, 8, 8}}, {}};
const TingCards kNoRed{{{5, 5, 5}, {4, 4}}, {{8, 8, 8, 8}}, {{13, 13, 13}}};
// The two red fours lie one in back and one in front, so both desk lists have to be searched.
const TingCards kTwoRedFours{{{4, 4}}, {{2, 2, 2, 2}}, {{17, 17, 17, 17}}};
const TingCards kTwinFours{{{3, 3}}, {{5, 5, 5, 5}}, {{15, 15, 15, 15}}};
const TingCards kBackToBack{{{16, 16, 16}, {6, 6}}, {}, {{1, 2, 3}}};
// Differs from the hand above in the pair alone: 7 is not the twin of 16, while 6 is.
const TingCards kNotBackToBack{{{16, 16, 16}, {7, 7}}, {}, {{1, 2, 3}}};
const TingCards kNoDesk{{{1, 2, 3}, {4, 5, 6}}, {}, {}};

TingCards withRed(int reds) {
    // Groups of the red twins 2/12 and black filler, so the red count is exact.
    TingCards cards;
    // Each triple brings three reds, in turn 2s and 12s, so 11 starts with three triples, which
    // makes 9.
    for (int i = 0; i < reds / 3; ++i)
        cards.handCards.push_back({i % 2 == 0 ? 2 : 12, i % 2 == 0 ? 2 : 12, i % 2 == 0 ? 2 : 12});
    // One or two 7s supply the rest: 11 ends with a pair of them, 13 with a single one, and 12
    // needs none.
    if (reds % 3 != 0) cards.handCards.push_back(reds % 3 == 1 ? CardGroup{7} : CardGroup{7, 7});
    cards.handCards.push_back({4, 4, 4});
    return cards;
}

// The growing red score is the base 2 plus the reds above ten: 3 for eleven, 5 for thirteen. The
// flat one gives 2 for eleven and nothing for thirteen, a count that types 20 and 24 answer
// instead. Type 12 ignores its base of 7 and gives 2 for each red four. The same hand of 16 16 16,
// 6 6 and 1 2 3 meets type 17 but not type 16, because of its pair.
INSTANTIATE_TEST_SUITE_P(
    Rules, Patterns,
    ::testing::Values(PatternCase{"OneRed", {3, "点胡", 4, false}, kOneRed, 3, 4},
                      PatternCase{"OneRedIsNotNoRed", {5, "乌胡", 6, false}, kOneRed, 3, std::nullopt},
                      PatternCase{"NoRed", {5, "乌胡", 6, false}, kNoRed, 5, 6},
                      PatternCase{"NoRedAllTriplesEqual", {22, "乌对胡", 8, false}, kNoRed, 5, 8},
                      PatternCase{"ElevenRedAccumulates", {4, "红胡", 2, true}, withRed(11), 2, 3},
                      PatternCase{"ElevenRedFlat", {4, "红胡", 2, false}, withRed(11), 2, 2},
                      PatternCase{"ThirteenRedFlatFindsNothing", {4, "红胡", 2, false}, withRed(13), 2, std::nullopt},
                      PatternCase{"ThirteenRedAccumulates", {4, "红胡", 2, true}, withRed(13), 2, 5},
                      PatternCase{"ThirteenRedIsJiaHong", {20, "夹红", 4, false}, withRed(13), 2, 4},
                      PatternCase{"ThirteenRedIsHongWu", {24, "红乌", 4, false}, withRed(13), 2, 4},
                      PatternCase{"RedPairsElevenOrTwelve", {21, "红对胡", 6, false}, withRed(12), 2, 6},
                      PatternCase{"RedFoursScoreTwoEach", {12, "印", 7, true}, kTwoRedFours, 4, 4},
                      PatternCase{"FoursOfTwins", {15, "大团圆", 8, false}, kTwinFours, 3, 8},
                      PatternCase{"TripleOfTingAndPairOfItsTwin", {19, "背靠背", 8, false}, kBackToBack, 16, 8},
                      PatternCase{"PairOfAnotherValue", {19, "背靠背", 8, false}, kNotBackToBack, 16, std::nullopt},
                      PatternCase{"NoDeskGroups", {10, "听胡", 6, false}, kNoDesk, 3, 6},
                      PatternCase{"DeskGroupsPresent", {10, "听胡", 6, false}, kOneRed, 3, std::nullopt},
                      PatternCase{"EveryThreeIsXi", {11, "项项息", 3, false}, kBackToBack, 16, 3},
                      PatternCase{"PlainRunIsNotXi", {11, "项项息", 3, false}, kNoDesk, 3, std::nullopt},
                      PatternCase{"XiWithPair", {17, "假行行", 4, false}, kBackToBack, 16, 4},
                      PatternCase{"XiWithoutPair", {16, "七行息", 8, false}, kBackToBack, 16, std::nullopt},
                      PatternCase{"AllEqualGroups", {6, "对对胡", 6, false}, kNoRed, 5, 6},
                      PatternCase{"FourOrSevenRed", {18, "四七红", 3, false}, withRed(7), 2, 3},
                      PatternCase{"ServerOnlyType", {1, "天胡", 6, false}, kNoDesk, 3, std::nullopt},
                      PatternCase{"UnknownType", {99, "?", 6, false}, kNoDesk, 3, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mingtang, BigAndSmallCounts) {
    TingCards big;
    for (int v : {11, 13, 14, 15, 16, 18}) big.handCards.push_back({v, v, v});  // 18 big cards
    EXPECT_EQ(mingtang::evaluate({7, "大字胡", 6, false}, big, 11)->score, 6);
    big.handCards.push_back({19, 19});
    // The pair brings the big cards to 20, and the two above 18 raise the base 6 to 8.
    EXPECT_EQ(mingtang::evaluate({7, "大字胡", 6, true}, big, 11)->score, 8);
    TingCards small;
    for (int v : {1, 3, 4, 5, 6}) small.handCards.push_back({v, v, v});
    EXPECT_FALSE(mingtang::evaluate({8, "小字胡", 8, false}, small, 1));  // 15 small cards
    small.handCards.push_back({8, 8});
    // Now 17 small cards give one more than the base of 8.
    EXPECT_EQ(mingtang::evaluate({8, "小字胡", 8, true}, small, 1)->score, 9);
}

TEST(Mingtang, EntriesListFoundPatternsInConfigurationOrder) {
    std::vector<TingHand> entries(1);
    entries[0].tingCard = 5;
    entries[0].cards = kNoRed;
    const std::vector<MingTangConfig> config = {
        {22, "乌对胡", 8, false}, {1, "天胡", 6, false}, {5, "乌胡", 6, false}, {3, "点胡", 4, false}};
    mingtang::checkMingtang(entries, config);
    // Type 22 stands first in the configuration and so comes first here. Type 3 is left out
    // because the hand has no red card, and type 1 is not found by these checks.
    EXPECT_EQ(entries[0].mingTangs, (std::vector<MingTangHit>{{8, "乌对胡"}, {6, "乌胡"}}));
}

}  // namespace
}  // namespace phz
