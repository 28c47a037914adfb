#include "phz/rules/model/PHZCardSetData.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace phz {
namespace {

using Groups = std::vector<std::vector<int>>;

TEST(HandModel, CardSetFollowsTheArrangementAndTheColumnTheDealerCardOpens) {
    PHZCardSetData model({4, 4, 4, 6, 6, 3});
    EXPECT_EQ(model.getCardSet(), (Groups{{4, 4, 4}, {6, 6}, {3}}));
    model.handleDangDi(9);
    EXPECT_EQ(model.getCardSet(), (Groups{{4, 4, 4}, {6, 6}, {3}, {9}}));

    // Given groups are kept in column order; joining a held pair opens no column.
    model.updateCardSet({{1, 2, 3}, {4, 4, 4}, {5, 5}});
    EXPECT_EQ(model.getCardSet(), (Groups{{3, 2, 1}, {4, 4, 4}, {5, 5}}));
    model.handleDangDi(5);
    EXPECT_EQ(model.getCardSet(), (Groups{{3, 2, 1}, {4, 4, 4}, {5, 5}}));
    EXPECT_EQ(model.getCardListDataByIndex(3)->getCardList(), (std::vector<int>{5, 5, 5}));
    // A re-arrangement replaces the groups with the new ones.
    PHZCardSetData mixed({4, 4, 4, 5, 5, 15});
    mixed.handleDangDi(5);
    EXPECT_EQ(mixed.getCardSet(), (Groups{{5, 5, 5}, {4, 4, 4}, {15}}));
}

// Ten groups make a tenth column; the dealer's card of a value the hand lacks joins the last
// column, not the ninth, and the flight of the large card ends there.
TEST(HandModel, DealerCardOfATenColumnHandJoinsTheLastColumn) {
    PHZCardSetData model({1, 1, 2, 2, 6, 7, 8, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 16, 17, 17});
    ASSERT_EQ(model.getCardList().size(), 10u);
    EXPECT_EQ(model.getCardListDataByIndex(9)->getCardList(), (std::vector<int>{6, 16}));
    EXPECT_EQ(model.getCardListDataByIndex(10)->getCardList(), (std::vector<int>{14}));

    const auto info = model.handleDangDi(20);
    EXPECT_EQ(info.card, 20);
    EXPECT_EQ(info.pos, (PHZCardSetData::Pos{10, 2}));
    EXPECT_EQ(model.getCardListDataByIndex(10)->getCardList(), (std::vector<int>{20, 14}));
    EXPECT_EQ(model.getCardListDataByIndex(9)->getCardList(), (std::vector<int>{6, 16}));
    EXPECT_EQ(model.getCardList().size(), 10u);
    EXPECT_EQ(model.getOriginalCards().size(), 21u);
    EXPECT_EQ(model.getCardSet().size(), 10u);  // no column was opened
}

TEST(HandModel, InsertDealerCardAnswersTheNewColumnOrder) {
    PHZCardSetData single({4, 4, 4, 6, 6});
    EXPECT_EQ(single.insertDangDiCard(9), (Groups{{4, 4, 4}, {6, 6}, {9}}));

    PHZCardSetData pair({4, 4, 4, 6, 6});
    EXPECT_EQ(pair.insertDangDiCard(6), (Groups{{4, 4, 4}, {6, 6, 6}}));

    // The card makes the mixed column illegal: the answer is the whole new arrangement.
    PHZCardSetData mixed({4, 4, 4, 5, 5, 15});
    EXPECT_EQ(mixed.insertDangDiCard(5), (Groups{{5, 5, 5}, {4, 4, 4}, {15}}));
    EXPECT_EQ(mixed.getOriginalCards().size(), 7u);
}

TEST(HandModel, RemoveDealerCardTakesItFromTheRightmostColumn) {
    PHZCardSetData model;
    model.updateCardSet({{9, 19, 19}, {7}, {9}});
    EXPECT_TRUE(model.removeDangdiCard(9));
    EXPECT_EQ(model.getCardListDataByIndex(1)->getCardList(), (std::vector<int>{9, 19, 19}));
    EXPECT_EQ(model.getCardListDataByIndex(3)->getCardCount(), 0);  // emptied column went last
    EXPECT_EQ(model.getCardNum(9), 1);
    EXPECT_FALSE(model.removeDangdiCard(12));
    EXPECT_EQ(model.getOriginalCards().size(), 4u);
}

TEST(HandModel, TingMapHoldsHandCountsAndTheBestCard) {
    PHZCardSetData model({7, 7, 3, 12});
    EXPECT_FALSE(model.getTingCardMap().has_value());
    EXPECT_FALSE(model.getJianCardVal().has_value());

    model.updateTingMap({7, 3, 15});
    ASSERT_TRUE(model.getTingCardMap().has_value());
    EXPECT_EQ(*model.getTingCardMap(), (std::map<int, int>{{3, 1}, {7, 2}, {15, 0}}));
    EXPECT_EQ(model.getJianCardVal(), 7);

    // A new list replaces the old marks entirely.
    model.updateTingMap({12});
    EXPECT_EQ(*model.getTingCardMap(), (std::map<int, int>{{12, 1}}));
    EXPECT_EQ(model.getJianCardVal(), 12);

    model.cleanTingMap();
    EXPECT_FALSE(model.getTingCardMap().has_value());
    EXPECT_FALSE(model.getJianCardVal().has_value());
}

}  // namespace
}  // namespace phz
