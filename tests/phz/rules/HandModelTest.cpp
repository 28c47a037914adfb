/*
 * Exercises the hand model as a store of three things: the held cards with their counts, the
 * columns they are laid in, and the groups on the desk with their huXi. Cards are looked up and
 * removed from the right, and a column that empties moves to the end, so later column numbers
 * shift down. A hand sent by the server is compared card by card, and the columns of the cards
 * that stay are kept where possible. Tests that read the log set a sink first and clear it before
 * their local list goes away.
 */
#include "phz/rules/PHZEnums.h"
#include "phz/rules/RuleLog.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/model/PHZCardSetData.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

namespace phz {
namespace {

namespace DT = enums::DECISION_TYPE;
using Pos = PHZCardSetData::Pos;

TEST(HandModel, NewModelHasNineColumnsFilledFirst) {
    const PHZCardSetData model({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    ASSERT_EQ(model.getCardList().size(), 9u);
    bool emptySeen = false;
    for (const auto& c : model.getCardList()) {
        if (c.getCardCount() == 0) emptySeen = true;
        // Once an empty column has been seen, no filled one may follow.
        EXPECT_FALSE(emptySeen && c.getCardCount() > 0);
    }
    EXPECT_EQ(model.getCardNum(5), 1);
    EXPECT_EQ(model.getCardNum(0), 0);
    // Columns count from 1, so 10 lies one past the last, and the answer is a null pointer.
    EXPECT_EQ(model.getCardListDataByIndex(10), nullptr);
}

TEST(HandModel, FindsPositionsFromTheRightmostColumn) {
    PHZCardSetData model;
    model.updateCardSet({{1, 2, 3}, {5, 15, 15}, {7}, {8}, {9}, {10}, {5, 6, 4}});
    // Column 2 is shown {5, 15, 15}, column 7 is {6, 5, 4}.
    EXPECT_EQ(model.findCardsPos({5, 5}), (std::vector<Pos>{{7, 2}, {2, 1}}));
    PHZCardSetData pair;
    pair.updateCardSet({{5, 5}});
    // Inside one column the search runs from the left, each card is used once, and the 9 that is
    // not held adds no position.
    EXPECT_EQ(pair.findCardsPos({5, 5, 9}), (std::vector<Pos>{{1, 1}, {1, 2}}));
}

TEST(HandModel, RemovesFromTheRightmostColumn) {
    PHZCardSetData model;
    model.updateCardSet({{5, 15, 15}, {7}, {5, 6, 4}});
    model.removeCards({5});
    // Both outer columns hold a 5; the right one gives it up and the left one stays whole.
    EXPECT_EQ(model.getCardListDataByIndex(3)->getCardList(), (std::vector<int>{6, 4}));
    EXPECT_EQ(model.getCardListDataByIndex(1)->getCardList(), (std::vector<int>{5, 15, 15}));
    model.removeCards({7});
    EXPECT_EQ(model.getCardListDataByIndex(2)->getCardList(), (std::vector<int>{6, 4}));  // emptied column went last
    EXPECT_EQ(model.getCardNum(5), 1);
    EXPECT_EQ(model.getOriginalCards().size(), 5u);
}

TEST(HandModel, RemoveByPositionWarnsAboutMissingColumns) {
    std::vector<std::string> lines;
    RuleLog::setSink([&](std::string_view tag, std::string_view text) {
        if (tag == "WARNING") lines.emplace_back(text);
    });
    PHZCardSetData model;
    model.updateCardSet({{3}, {7, 8}});
    // Positions are taken one after another against the hand as it then stands, and the missing
    // column is skipped with a warning while the rest go on.
    model.removeCardsByPos({{1, 1}, {12, 1}, {1, 1}});
    RuleLog::setSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"removeCardsByPos find pos:12 error"}));
    // {3} emptied and moved last, so the third position took 8 from {8, 7}.
    EXPECT_EQ(model.getOriginalCards(), (std::vector<int>{7}));
}

TEST(HandModel, TheHandFollowsTheServersHandCardForCard) {
    struct Case {
        std::vector<int> local;
        std::vector<int> server;
        bool changed;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3}, true},               // the card the server took, not the last in order
        {{5, 6, 7, 15, 15, 9}, {7, 15, 15, 9}, true},  // a chi's two cards, wherever they stand
        {{4, 4, 4, 4, 8}, {8}, true},                  // a four dealt into the hand
        {{1, 2, 3}, {3, 1, 2}, false},                 // the same cards in another order
        {{1, 2, 3}, {1, 2, 9}, true},                  // a card the hand lacks: laid out afresh
        {{1, 2, 3}, {1, 2, 3, 20}, true},              // one more, as the dealer's extra card
    };
    for (const Case& c : cases) {
        PHZCardSetData model(c.local);
        EXPECT_EQ(model.changeUpdateCards(c.server), c.changed) << ::testing::PrintToString(c.local);
        std::vector<int> held = model.getOriginalCards();
        // The model keeps the card list and the columns separately, so both are compared with the
        // server's hand, sorted because order does not matter here.
        std::vector<int> columns;
        for (const auto& col : model.getCardList())
            columns.insert(columns.end(), col.getCardList().begin(), col.getCardList().end());
        std::vector<int> want = c.server;
        for (auto* v : {&held, &columns, &want}) std::sort(v->begin(), v->end());
        EXPECT_EQ(held, want);
        EXPECT_EQ(columns, want);
        // The flag tells the hand view once that it must draw the hand again.
        EXPECT_EQ(model.isCardDirty(), c.changed);
        EXPECT_FALSE(model.isCardDirty());
    }
}

TEST(HandModel, FollowingTheServerKeepsTheColumnsOfTheCardsThatStay) {
    PHZCardSetData model;
    model.updateCardSet({{5, 6, 7}, {15, 15}, {9}});
    // The 6 and 7 leave and the 5 stays alone in its column. A fresh arrangement would have put it
    // with 15 15.
    EXPECT_TRUE(model.changeUpdateCards({5, 15, 15, 9}));
    EXPECT_EQ(model.getCardListDataByIndex(1)->getCardList(), std::vector<int>{5});
    EXPECT_EQ(model.getCardListDataByIndex(2)->getCardList(), (std::vector<int>{15, 15}));
    EXPECT_EQ(model.getCardListDataByIndex(3)->getCardList(), std::vector<int>{9});
}

TEST(HandModel, DeskGroupsKeepTheirHuXi) {
    PHZCardSetData model({1, 2});
    model.addShowCards({4, 4, 4}, DT::BUMP);
    EXPECT_EQ(model.getTotalHuCount(), 1);
    // The answer is the number of the group, counted from 1, or -1 when no group matches.
    EXPECT_EQ(model.findThreeCards(4), 1);
    EXPECT_EQ(model.findThreeCards(5), -1);
    model.insertShowCard(1, 4, DT::OPEN_GEST_D_F);
    // The fourth 4 turns the group's 1 into 6; the old value is replaced, not added to.
    EXPECT_EQ(model.getTotalHuCount(), 6);
    EXPECT_EQ(model.getShowCardListByIndex(1)->getCardType(), CARD_TYPE::FOUR);
    model.addShowCards({20, 12, 17}, DT::EAT);
    EXPECT_EQ(model.getLastShowCard()->getCardList(), (std::vector<int>{20, 12, 17}));  // order as laid
    // Replacing a group sorts it from high to low, whereas adding one above kept the order given.
    model.updateShowCard(2, {12, 17, 20}, DT::EAT);
    EXPECT_EQ(model.getLastShowCard()->getCardList(), (std::vector<int>{20, 17, 12}));
    // The group of fours brings 6 and the group 20 17 12 another 6.
    EXPECT_EQ(model.getTotalHuCount(), 12);
    model.insertShowCard(3, 5, DT::EAT);  // no such group
    model.discardCard(9);
    model.clear();
    EXPECT_TRUE(model.getShowCardList().empty());
    EXPECT_TRUE(model.getDiscardList().empty());
    EXPECT_EQ(model.getTotalHuCount(), 0);
}

TEST(HandModel, LogsTheModelThroughTheSink) {
    std::vector<std::string> lines;
    RuleLog::setSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    // The constructor itself writes these lines, so the sink must be in place before the model is
    // made.
    PHZCardSetData model({3, 3, 1});
    RuleLog::setSink({});
    ASSERT_GE(lines.size(), 4u);
    // The list keeps the dealt order, while the map beneath it is sorted by value and shows each
    // count.
    EXPECT_EQ(lines[0], "ORIGIN LIST:3 3 1 ");
    EXPECT_EQ(lines[1], "ORIGIN MAP: 1: 1, 3: 2, ");
    EXPECT_EQ(lines[2], "FORMAT CARD SET CARDS:");
    EXPECT_EQ(lines[3], "1:3 3 ");
}

}  // namespace
}  // namespace phz
