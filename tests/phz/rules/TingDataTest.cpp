/*
 * Feeds PHZTingData hand-built entries together with counts of visible cards, then checks the
 * weights, order and marks it derives. The counts go in through the constructor, before an update
 * call turns entries into records. updateTingReady takes entries keyed by discard and yields a
 * group and a status for each discard, while updateTing takes one flat list and yields a record
 * per ting card. Each test builds its own data object, so no state passes between tests.
 */
#include "phz/rules/model/PHZTingData.h"

#include <gtest/gtest.h>

#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace TS = enums::TING_STATUS;

// The scores become the hand's mingTangs, from which the fan is derived; an empty list still
// counts as 1 fan.
TingEntry entry(int tingCard, std::vector<int> scores = {}, std::string huType = "normal") {
    TingHand hand;
    hand.tingCard = tingCard;
    hand.huType = std::move(huType);
    for (int s : scores) hand.mingTangs.push_back({s, "p"});
    return TingEntry(tingCard, 0, std::move(hand));
}

// Remaining copies are 4 minus the visible ones, so visible counts set them.
PHZTingData::VisibleCounts seen(std::map<int, int> counts) {
    return counts;
}

TEST(TingData, TwoDiscardsGetTheHighFanAndTheManyCopiesMarks) {
    // A leaves fan 2 with 3 left and fan 1 with none left; B leaves fan 1 with 4 left.
    PHZTingData data(seen({{5, 1}, {6, 4}, {7, 0}}));
    data.updateTingReady({{1, {entry(5, {2}), entry(6, {1})}}, {2, {entry(7)}}});
    const TingGroupData& a = data.getReadyMap().at(1);
    const TingGroupData& b = data.getReadyMap().at(2);
    EXPECT_EQ(a.getFanshuCount(), 2);
    EXPECT_EQ(a.getCardCount(), 3);
    // Group weight takes in just the measure in which a discard leads. A has the higher fan, so it
    // weighs 2 x 100 and its 3 copies add nothing; B has more copies left and weighs 4.
    EXPECT_EQ(a.getWeight(), 200);
    EXPECT_EQ(b.getCardCount(), 4);
    EXPECT_EQ(b.getWeight(), 4);
    EXPECT_EQ(data.getTingStatus(1), TS::DA);
    EXPECT_EQ(data.getTingStatus(2), TS::DUO);
    // Discard 3 was not in the update, so asking for it gives NOTHING.
    EXPECT_EQ(data.getTingStatus(3), TS::NOTHING);
    EXPECT_EQ(data.getTingReadyList().front().getTingVal(), 1);
    // Within a discard the ting cards come highest weight first; the exhausted one weighs 0.
    ASSERT_EQ(a.getCards().size(), 2u);
    EXPECT_EQ(a.getCards()[0].getTingCardVal(), 5);
    EXPECT_EQ(a.getCards()[0].getWeight(), 203);
    EXPECT_EQ(a.getCards()[1].getWeight(), 0);
}

TEST(TingData, DiscardsAlikeAreAllNormalAndTheBestOfBothIsJian) {
    PHZTingData single(seen({}));
    single.updateTingReady({{4, {entry(9, {3}), entry(10, {})}}});
    // With no second discard to compare against, even 3 fan and 4 copies left earn no weight or
    // mark.
    EXPECT_EQ(single.getReadyMap().at(4).getWeight(), 0);
    EXPECT_EQ(single.getTingStatus(4), TS::NORMAL);

    PHZTingData three(seen({{9, 2}}));
    three.updateTingReady({{1, {entry(8, {2})}}, {2, {entry(9, {1})}}, {3, {entry(9, {1}), entry(9, {1})}}});
    EXPECT_EQ(three.getTingStatus(1), TS::JIAN);  // fan 2 and 4 left: both marks
    EXPECT_EQ(three.getReadyMap().at(1).getWeight(), 204);
    EXPECT_EQ(three.getTingStatus(2), TS::NORMAL);
    // A repeated ting card of one discard counts once.
    EXPECT_EQ(three.getReadyMap().at(3).getCards().size(), 1u);
    EXPECT_EQ(three.getTingStatus(3), TS::NORMAL);
}

TEST(TingData, PlainCheckWeighsRanksAndShowsEachCard) {
    PHZTingData data(seen({{3, 4}, {4, 1}}));
    // Card 12 is absent from the seen counts, so 4 copies remain, and its scores add up to 2 fan:
    // 2 x 100 + 4 = 204. Card 3 has the highest fan but no copy left, which puts it last.
    data.updateTing({entry(3, {5}), entry(4, {}, "only_zimo"), entry(12, {1, 1}, "only_not_zimo")});
    ASSERT_TRUE(data.isHasTing());
    const auto& list = data.getTingDataList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].getTingCardVal(), 12);  // 2 fan, 4 left
    EXPECT_EQ(list[0].getWeight(), 204);
    EXPECT_EQ(list[1].getTingCardVal(), 4);
    EXPECT_EQ(list[2].getTingCardVal(), 3);  // every copy seen
    EXPECT_EQ(list[2].getCardCount(), 0);
    EXPECT_EQ(list[2].getWeight(), 0);

    struct Shown {
        int card;
        const char* huType;
        const char* fan;
    };
    for (const Shown& s : {Shown{3, "", "5番"}, Shown{4, "自摸胡", "1番"}, Shown{12, "非自摸", "2番"}}) {
        const TingOneCardData& item = data.getTingDataMap().at(s.card);
        EXPECT_EQ(item.getHuTypeCN(), s.huType) << s.card;
        EXPECT_EQ(item.getFansuCN(), s.fan) << s.card;
    }
    // clear() must reset the flag as well as the containers, since isHasTing() does not follow
    // from the list being empty.
    data.clear();
    EXPECT_FALSE(data.isHasTing());
    EXPECT_TRUE(data.getTingDataList().empty());
    EXPECT_TRUE(data.getCardNumMap().empty());
}

TEST(TingData, AnEmptyRecordAndAnEntryWithoutCard) {
    const TingOneCardData none;
    EXPECT_EQ(none.getTingCardVal(), 0);
    EXPECT_EQ(none.getCardCount(), 0);
    EXPECT_EQ(none.getHuType(), "normal");
    PHZTingData data(seen({}));
    data.updateTing({entry(0)});
    EXPECT_TRUE(data.isHasTing());  // an entry was received, though it names no card
    EXPECT_TRUE(data.getTingDataList().empty());
    // An update replaces the previous result, so an empty one turns the flag off again.
    data.updateTing({});
    EXPECT_FALSE(data.isHasTing());
}

}  // namespace
}  // namespace phz
