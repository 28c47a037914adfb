// Month cards: which are usable, which serve a club, and the order they are offered in.
#include <gtest/gtest.h>

#include "club/message/ClubMonthCards.h"
#include "club/model/Club.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// Reduces a list to its item ids, so that selection and order are checked in one comparison.
std::vector<int> ids(const Json& cards) {
    std::vector<int> out;
    for (const Json& c : cards) out.push_back(c["itemId"]);
    return out;
}

}  // namespace

TEST(ClubMonthCards, MonthCardIds) {
    // The ids run from 12064 to 12069 inclusive; 12063 and 12070 are the neighbours just outside.
    for (int id : {12064, 12065, 12066, 12067, 12068, 12069}) EXPECT_TRUE(ClubMonthCards::clubIsMonthCardType(id));
    for (int id : {12063, 12070, 19, 0}) EXPECT_FALSE(ClubMonthCards::clubIsMonthCardType(id));
}

TEST(ClubMonthCards, EndedCardsAreDroppedAlsoWhenTheTimeIsText) {
    // A card must end strictly after now. Cards 1 and 2 end exactly at now and go, as a number and
    // as text alike; card 3 ends one millisecond later and stays. Card 5, whose time is no number,
    // and the entry that is no card are dropped too.
    const int64_t now = 1'800'000'000'000;
    const Json cards = Json::array({
        {{"itemId", 1}, {"expireTime", now}},
        {{"itemId", 2}, {"expireTime", std::to_string(now)}},
        {{"itemId", 3}, {"expireTime", std::to_string(now + 1)}},
        {{"itemId", 4}, {"expireTime", now - 5}},
        {{"itemId", 5}, {"expireTime", "soon"}},
        {{"itemId", 6}, {"expireTime", now + 9}},
        "garbage",
    });
    const Json kept = ClubMonthCards::dropEnded(cards, now);
    EXPECT_EQ(ids(kept), (std::vector<int>{3, 6}));
    // Card 3 came with its time as text and leaves with a number, so later steps can compare it.
    EXPECT_TRUE(kept[0]["expireTime"].is_number());
    EXPECT_EQ(ClubMonthCards::dropEnded("x", now), Json::array());
}

TEST(ClubMonthCards, SortStartedFirstThenNewByLevelAndDuration) {
    // The started cards 4 and 2 lead, the one ending sooner (100 before 900) first. New cards
    // follow by rising level, so 5 comes first despite its long duration of 9; at level 2 the
    // shorter duration decides, 3 before 1.
    Json cards = Json::array({
        {{"itemId", 1}, {"isNew", 1}, {"level", 2}, {"keepDuration", 5}},
        {{"itemId", 2}, {"isNew", 0}, {"expireTime", 900}},
        {{"itemId", 3}, {"isNew", 1}, {"level", 2}, {"keepDuration", 1}},
        {{"itemId", 4}, {"isNew", 0}, {"expireTime", 100}},
        {{"itemId", 5}, {"isNew", 1}, {"level", 1}, {"keepDuration", 9}},
    });
    EXPECT_EQ(ids(ClubMonthCards::clubSortMonthCards(cards)), (std::vector<int>{4, 2, 5, 3, 1}));
}

// Creating a club is done under a headless director here; the plain tests only work on lists and
// need none.
class ClubMonthCardsWithClub : public eng::test::HeadlessDirectorTest {};

TEST_F(ClubMonthCardsWithClub, ACardMustHoldTheClubsMembers) {
    // The club has 60 members: a limit of 50 is too small, and a limit of exactly 60 still serves.
    // Without a club nothing is filtered.
    const Json cards = Json::array({{{"itemId", 1}, {"maxMembers", 50}}, {{"itemId", 2}, {"maxMembers", 60}}});
    auto club = Club::create(Json{{"clubId", 1}, {"nowMember", 60}});
    EXPECT_EQ(ids(ClubMonthCards::clubFilterMonthCardsWithClub(cards, club.get())), std::vector<int>{2});
    EXPECT_EQ(ClubMonthCards::clubFilterMonthCardsWithClub(cards, nullptr), cards);
}

TEST(ClubMonthCards, ANewCardWithoutAConfigurationKeepsItsDuration) {
    Json card{{"isNew", 1}, {"keepDuration", 7}};
    ClubMonthCards::applyKeepDuration(card, nullptr);
    EXPECT_EQ(card["keepDuration"], 7);
    // The configuration counts in hours and the card in milliseconds: 720 hours become
    // 2,592,000,000, which is more than a 32-bit int holds, hence the 64-bit literal below.
    const Json conf{{"keepDuration", 720}};
    ClubMonthCards::applyKeepDuration(card, &conf);
    EXPECT_EQ(card["keepDuration"], 720LL * 3600 * 1000);
    // A started card keeps its own value even when a configuration is at hand.
    Json started{{"isNew", 0}, {"keepDuration", 7}};
    ClubMonthCards::applyKeepDuration(started, &conf);
    EXPECT_EQ(started["keepDuration"], 7);
}
