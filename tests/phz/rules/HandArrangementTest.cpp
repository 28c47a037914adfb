/*
 * Follows a hand from the dealt cards to the columns the player sees, and on through the changes
 * made to them. HandArrangement supplies the orders of cards, while PHZCardSetData holds the
 * columns, moves cards between them, takes in the dealer's card and lists the ways to eat an
 * offered card. Columns and positions count from 1, and target column 0 asks for a new column on
 * the left. The tests compare filled columns only, through one helper, because the model pads its
 * list with empty ones.
 */
#include "phz/rules/model/HandArrangement.h"
#include "phz/rules/model/PHZCardSetData.h"

#include <gtest/gtest.h>

namespace phz {
namespace {

using Groups = HandArrangement::Groups;

// The filled columns as the player sees them.
Groups shown(const PHZCardSetData& model) {
    Groups out;
    for (const auto& c : model.getCardList()) {
        if (c.getCardCount() > 0) out.push_back(c.getCardList());
    }
    return out;
}

TEST(HandArrangement, HandOrderPutsSmallFirstAndHigherFirst) {
    std::vector<int> cards{1, 5, 12, 3, 17};
    std::sort(cards.begin(), cards.end(), HandArrangement::handOrder);
    // Values up to 10 come before those above 10, and each part falls: 5 3 1, then 17 12.
    EXPECT_EQ(cards, (std::vector<int>{5, 3, 1, 17, 12}));
}

struct ArrangeCase {
    const char* name;
    std::vector<int> hand;
    Groups columns;
};
// Test names already carry the case name; print only that, not the raw bytes.
void PrintTo(const ArrangeCase& c, std::ostream* os) {
    *os << c.name;
}

class Arrangement : public ::testing::TestWithParam<ArrangeCase> {};

TEST_P(Arrangement, DealtHandBecomesColumns) {
    const PHZCardSetData model(GetParam().hand);
    EXPECT_EQ(shown(model), GetParam().columns);
    // Empty columns fill the list up to nine, even when the hidden hand of zeros forms none.
    EXPECT_EQ(model.getCardList().size(), 9u);
}

// Order of grouping decides these results. In the second case 15 15 takes the 5 and 2 2 stays a
// pair, so neither 5 4 3, 3 2 1 nor 10 7 2 can form, and 10 7 and 3 1 remain as partial columns.
// In the third case the cards 3 to 8 are cut from the top, into 8 7 6 and 5 4 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, Arrangement,
    ::testing::Values(
        ArrangeCase{"TwentyDifferentValues",
                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                    {{20, 17, 12}, {10, 7, 2}, {15, 14, 13}, {5, 4, 3}, {9, 19}, {8, 18}, {6, 16}, {1, 11}}},
        ArrangeCase{"PairsFormBeforeSequences",
                    {9, 9, 9, 9, 4, 4, 4, 15, 15, 5, 2, 2, 1, 3, 7, 10, 14, 18, 19, 20},
                    {{9, 9, 9, 9}, {4, 4, 4}, {5, 15, 15}, {20, 19, 18}, {2, 2}, {10, 7}, {3, 1}, {14}}},
        ArrangeCase{"MixedGroupsAndPartials",
                    {19, 19, 19, 10, 10, 20, 12, 12, 2, 3, 4, 5, 6, 7, 8, 1, 11, 13, 16, 17},
                    {{19, 19, 19}, {20, 10, 10}, {2, 12, 12}, {8, 7, 6}, {5, 4, 3}, {17, 16}, {1, 11}, {13}}},
        ArrangeCase{"LeftoversInChunksOfThree", {1, 5, 9, 14, 18}, {{9, 5, 1}, {18, 14}}},
        ArrangeCase{"HiddenHandOfFiveFormsNoColumn", {0, 0, 0, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandArrangement, ColumnOrder) {
    // Cards fall from high to low, except among twins, which differ by 10: a single twin stands
    // before the pair, and of two single twins the small one comes first.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{5, 5, 15}, {15, 5, 5}}, {{15, 15, 5}, {5, 15, 15}}, {{1, 2, 3}, {3, 2, 1}},
        {{2, 7, 10}, {10, 7, 2}}, {{13, 3}, {3, 13}},         {{4, 4, 4, 9}, {9, 4, 4, 4}},
    };
    // The pair is copied out of the constant table because columnOrder sorts its argument in
    // place.
    for (auto [in, out] : cases) {
        HandArrangement::columnOrder(in);
        EXPECT_EQ(in, out);
    }
}

TEST(HandModel, MovesBetweenColumns) {
    PHZCardSetData model({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // Column 5 is {9, 19}: moving both cards out leaves it empty and sends it to the end.
    ASSERT_TRUE(model.changeCards(5, 1, 4));  // 9 onto {5, 4, 3}: four cards, the newest first
    EXPECT_EQ(model.getCardListDataByIndex(4)->getCardList(), (std::vector<int>{9, 5, 4, 3}));
    EXPECT_FALSE(model.changeCards(5, 1, 4));  // column 4 is full
    // The 19 is now the first card of column 5, since the 9 has left; taking it empties the
    // column, so eight filled columns become seven.
    ASSERT_TRUE(model.changeCards(5, 1, 3));
    EXPECT_EQ(shown(model).size(), 7u);
    EXPECT_EQ(model.getCardListDataByIndex(9)->getCardCount(), 0);
    EXPECT_EQ(model.getCardListDataByIndex(3)->getCardList(), (std::vector<int>{19, 15, 14, 13}));
    // There is no column 12, and column 1 has three cards, so a fourth position does not exist
    // either.
    EXPECT_FALSE(model.changeCards(12, 1, 3));
    EXPECT_FALSE(model.changeCards(1, 4, 3));
}

TEST(HandModel, NewLeftColumnOnlyBesideAnOpenFirstColumn) {
    PHZCardSetData runs({1, 2, 3, 4, 5, 6});  // first column is a run
    EXPECT_FALSE(runs.changeCards(1, 1, 0));
    PHZCardSetData open({1, 11, 5});
    const auto before = shown(open);
    ASSERT_EQ(before, (Groups{{1, 11}, {5}}));
    // The 5 was alone in column 2, so the new left column replaces the emptied one and the count
    // stays at two.
    ASSERT_TRUE(open.changeCards(2, 1, 0));
    EXPECT_EQ(shown(open), (Groups{{5}, {1, 11}}));

    // Nine pairs fill all nine columns; the refused move must leave them as they were.
    PHZCardSetData full({1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 12, 12, 14, 14, 16, 16, 18, 18});
    ASSERT_EQ(shown(full).size(), 9u);
    EXPECT_FALSE(full.changeCards(1, 1, 0));
    EXPECT_EQ(shown(full).size(), 9u);
}

TEST(HandModel, DealerCardGoesToTheFirstEmptyColumnOrJoinsItsPair) {
    PHZCardSetData single({1, 2, 3, 15});
    const auto info = single.handleDangDi(9);
    EXPECT_EQ(info.card, 9);
    // A position is the column, then the place in it: {3, 2, 1} and {15} take columns 1 and 2, so
    // the 9 opens column 3.
    EXPECT_EQ(info.pos, (PHZCardSetData::Pos{3, 1}));
    EXPECT_EQ(single.getCardListDataByIndex(3)->getCardList(), (std::vector<int>{9}));
    EXPECT_EQ(single.getCardNum(9), 1);

    // A lone pair right after a triple column becomes a triple in place.
    PHZCardSetData pair({4, 4, 4, 6, 6});
    ASSERT_EQ(shown(pair), (Groups{{4, 4, 4}, {6, 6}}));
    const auto joined = pair.handleDangDi(6);
    EXPECT_EQ(joined.pos, (PHZCardSetData::Pos{2, 3}));
    EXPECT_EQ(shown(pair), (Groups{{4, 4, 4}, {6, 6, 6}}));

    // Inside a mixed column of three the card makes it illegal, so the hand is arranged anew.
    PHZCardSetData mixed({4, 4, 4, 5, 5, 15});
    ASSERT_EQ(shown(mixed), (Groups{{4, 4, 4}, {15, 5, 5}}));
    const auto resorted = mixed.handleDangDi(5);
    // This is where the card first joined {15, 5, 5}, as its fourth card. After the new
    // arrangement column 2 is {4, 4, 4}, so the position no longer points at the card.
    EXPECT_EQ(resorted.pos, (PHZCardSetData::Pos{2, 4}));
    EXPECT_EQ(shown(mixed), (Groups{{5, 5, 5}, {4, 4, 4}, {15}}));
}

struct EatCase {
    const char* name;
    int offered;
    std::vector<int> hand;
    std::string tree;  // eat groups, followers in brackets
};
// Test names already carry the case name; print only that, not the raw bytes.
void PrintTo(const EatCase& c, std::ostream* os) {
    *os << c.name;
}

// Calls itself for the followers, so a tree of any depth becomes one line that a test can compare.
std::string render(const std::vector<EatOption>& options) {
    std::string out;
    for (const auto& o : options) {
        if (!out.empty()) out += " ";
        out += std::to_string(o.eat[0]) + "-" + std::to_string(o.eat[1]) + "-" + std::to_string(o.eat[2]);
        if (!o.xiahuo.empty()) out += "[" + render(o.xiahuo) + "]";
    }
    return out;
}

class EatTree : public ::testing::TestWithParam<EatCase> {};

TEST_P(EatTree, ListsEveryWayToEat) {
    PHZCardSetData model(GetParam().hand);
    EXPECT_EQ(render(model.getEatCards(GetParam().offered)), GetParam().tree);
}

// Copies of the offered card left in the hand must be eaten as well, which is what the brackets
// show. In ThreeLevels, 2-7-10 can be followed by 2-12-2, which uses up both held 2s. Following it
// with 2-1-3 would leave one 2 with just the 12 beside it, so that branch is missing.
INSTANTIATE_TEST_SUITE_P(
    Rules, EatTree,
    ::testing::Values(
        EatCase{"RunsAndTwinPair", 2, {1, 3, 4, 12, 12}, "2-1-3 2-3-4 2-12-12"},
        EatCase{"SecondCopyMustBeEatenToo", 2, {2, 1, 3, 7, 10, 12}, "2-7-10[2-1-3] 2-1-3[2-7-10] 2-12-2"},
        EatCase{"ThreeLevels", 2, {2, 2, 7, 10, 1, 3, 12}, "2-7-10[2-12-2] 2-1-3[2-12-2] 2-12-2[2-7-10 2-1-3]"},
        EatCase{"TripleOfTheCardCannotEat", 5, {5, 5, 5, 6, 7}, ""},
        EatCase{"TriplePartnerCannotBeUsed", 5, {3, 4, 4, 4}, ""}, EatCase{"NoPartners", 9, {1, 2}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phz
