/*
 * Pins down how ToskRule classifies groups of cards and what hu-xi they earn. Kind depends on the
 * cards alone, while hu-xi also depends on the decision that formed the group. The first test runs
 * both through one table, and the later ones cover the hu kind, the check on hand columns and the
 * small predicates. Card values run from 1 to 20, with 0 for a hidden card.
 */
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace phz {
namespace {

namespace DT = enums::DECISION_TYPE;

// One row of the table: the first two fields are the input, the last two the expected results.
struct HuCase {
    std::vector<int> cards;
    int decision;
    int kind;
    int huXi;
};

// Three 8s show the effect of the decision: 1 hu-xi by BUMP, 3 by SWEEP or SWEEP_PASS. The big 18s
// earn 3 and 6 instead. Card order within a group does not matter here, and hidden triples keep
// the kind THREE but earn 0.
TEST(ToskRule, KindAndHuXiOfDeskGroups) {
    const std::vector<HuCase> cases = {
        {{20, 12, 17}, DT::EAT, CARD_TYPE::SHUNZI, 6},
        {{3, 1, 2}, DT::EAT, CARD_TYPE::SHUNZI, 3},
        {{12, 11, 13}, DT::EAT, CARD_TYPE::SHUNZI, 6},
        {{10, 2, 7}, DT::EAT, CARD_TYPE::SHUNZI, 3},
        {{4, 5, 6}, DT::EAT, CARD_TYPE::SHUNZI, 0},
        {{9, 10, 11}, DT::EAT, CARD_TYPE::SHUNZI, 0},
        {{5, 15, 15}, DT::EAT, CARD_TYPE::OHTER, 0},
        {{8, 8, 8}, DT::BUMP, CARD_TYPE::THREE, 1},
        {{8, 8, 8}, DT::SWEEP, CARD_TYPE::THREE, 3},
        {{8, 8, 8}, DT::SWEEP_PASS, CARD_TYPE::THREE, 3},
        {{18, 18, 18}, DT::BUMP, CARD_TYPE::THREE, 3},
        {{18, 18, 18}, DT::SWEEP, CARD_TYPE::THREE, 6},
        {{4, 4, 4, 4}, DT::OPEN_GEST_H, CARD_TYPE::FOUR, 6},
        {{4, 4, 4, 4}, DT::OPEN_GEST_D_B, CARD_TYPE::FOUR, 6},
        {{4, 4, 4, 4}, DT::SWEEP_ALL_H, CARD_TYPE::FOUR, 9},
        {{14, 14, 14, 14}, DT::OPEN_GEST_D_F, CARD_TYPE::FOUR, 9},
        {{14, 14, 14, 14}, DT::SWEEP_ALL_D, CARD_TYPE::FOUR, 12},
        {{0, 0, 0}, DT::SWEEP, CARD_TYPE::THREE, 0},
        {{0, 0, 0, 13}, DT::SWEEP_ALL_D, CARD_TYPE::OHTER, 0},
        {{3, 5}, DT::EAT, CARD_TYPE::OHTER, 0},
        {{3, 3}, DT::EAT, CARD_TYPE::TWO, 0},
        {{6}, DT::EAT, CARD_TYPE::OHTER, 0},
        {{}, DT::EAT, CARD_TYPE::OHTER, 0},
        {{1, 1, 1, 1, 1}, DT::SWEEP, CARD_TYPE::OHTER, 0},
    };
    for (const auto& c : cases) {
        // Both expectations below can fail without ending the loop, so the trace names the row
        // they belong to.
        SCOPED_TRACE(::testing::PrintToString(c.cards) + " by " + std::to_string(c.decision));
        EXPECT_EQ(ToskRule::getCardType(c.cards), c.kind);
        EXPECT_EQ(ToskRule::getCardsHuCount(c.cards, c.decision), c.huXi);
    }
}

TEST(ToskRule, PassSweepsClassifyAsSweepsAndHiddenGroupsEarnNothing) {
    using K = ToskRule::GROUP_HU_KIND;
    EXPECT_EQ(ToskRule::getCardsHuType({{8, 8, 8}}, DT::SWEEP_PASS), K::SAOSML);
    EXPECT_EQ(ToskRule::getCardsHuType({{18, 18, 18}}, DT::SWEEP_PASS), K::SAOBIG);
    EXPECT_EQ(ToskRule::getCardsHuType({{5, 6, 7}}, DT::EAT), K::OHTER);
    EXPECT_EQ(ToskRule::getCardsHuType({{0, 0, 0, 0}}, DT::SWEEP_ALL_H), K::OHTER);
}

TEST(ToskRule, LegalityOfHandColumns) {
    // The flag means illegal, so true marks a column that is refused: an empty one, one of five
    // cards, or a triple with a stray fourth card in any position. Four alike and two pairs pass.
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{3, 3, 3, 5}, true},  {{5, 3, 3, 3}, true},  {{3, 5, 3, 3}, true}, {{3, 3, 5, 5}, false},
        {{3, 4, 5, 6}, false}, {{3, 3, 3, 3}, false}, {{}, true},           {{1, 2, 3, 4, 5}, true},
        {{7}, false},          {{7, 7, 17}, false},
    };
    for (const auto& [cards, illegal] : cases)
        EXPECT_EQ(ToskRule::isGroupIllegal(cards), illegal) << ::testing::PrintToString(cards);
}

TEST(ToskRule, SequencePredicatesExpectAscendingLists) {
    EXPECT_TRUE(ToskRule::isShunzi(std::vector<int>{10, 11, 12}));
    // The predicate does not sort, unlike getCardType, which accepts 3, 1, 2 as a SHUNZI; callers
    // must pass ascending cards.
    EXPECT_FALSE(ToskRule::isShunzi(std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(ToskRule::isSpecialShun(std::vector<int>{11, 12, 13}));
    EXPECT_FALSE(ToskRule::isSpecialShun(std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(ToskRule::isRed(17));
    EXPECT_FALSE(ToskRule::isRed(0));
    EXPECT_EQ(ToskRule::twinOf(13), 3);
    // Twins lie 10 apart, as 13 and 3 do, but a hidden card has none and stays 0.
    EXPECT_EQ(ToskRule::twinOf(0), 0);
}

}  // namespace
}  // namespace phz
