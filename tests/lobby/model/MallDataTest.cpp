/*
 * Checks the data behind the mall's goods: prices, discounts, activity windows, purchase limits
 * and reloading. Each test builds a server record with the fixture's helpers and then adds a limit
 * record, an activity or an item configuration, as the mall would. What a goods reports depends on
 * these layers and on the clock, which the fixture holds still until a test moves it.
 */
#include <gtest/gtest.h>

#include "core/util/TimeUtils.h"
#include "lobby/model/MallAdData.h"
#include "lobby/model/MallData.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// Pins the server clock at a fixed local moment, so activity windows are exact.
class MallDataTest : public ::testing::Test {
protected:
    // A member, so it exists before the constructor body uses the clock and outlives the
    // destructor body that resets it.
    eng::test::HeadlessDirector headless;

    MallDataTest() {
        now = TimeUtils::changeToUnix("2026-06-01 12:00:00");
        // The lambda reads the field at every call, so a test moves time on just by changing now.
        TimeUtils::setDeviceClock([this] { return now; });
        TimeUtils::setServerTime(now);
    }
    // The clock function holds a pointer to this fixture and must be removed before the fixture
    // dies.
    ~MallDataTest() override { TimeUtils::setDeviceClock(nullptr); }

    // A record with id 5 that gains 100 of item 0. The limits of -1 stand for no limit.
    static Json goods(Json costs, Json extra = Json::object()) {
        Json g = {{"mallId", 5},
                  {"goodsName", "金币"},
                  {"gainItem", {{{"itemId", 0}, {"num", 100}}}},
                  {"costItem", std::move(costs)},
                  {"dailyLimit", -1},
                  {"totalLimit", -1}};
        // Keys in extra replace those set above, which is how a case sets its own daily limit or
        // name.
        g.update(extra);
        return g;
    }
    // The default window runs from May to July around the fixed noon of June 1, so an activity is
    // running unless a case gives other dates or counts. A total of -1 leaves the number of
    // purchases open.
    static Json activity(Json discount, int total = -1, int cur = 0, const char* begin = "2026-05-01 00:00:00",
                         const char* end = "2026-07-01 00:00:00") {
        return {{"mallId", 5},
                {"beginTime", begin},
                {"endTime", end},
                {"discount", std::move(discount)},
                {"totalNum", total},
                {"curNum", cur},
                {"icon", "http://x/act.png"}};
    }

    int64_t now = 0;
};

TEST_F(MallDataTest, PricesInYuanAndMissingCostsGive999) {
    struct Case {
        Json costs;
        double price;
        std::string text;
        int firstCost;
    };
    // The price is the amount of cost item 106 in hundredths, without trailing zeros: 650 gives
    // 6.5 and 600 gives 6. The id of the first cost is reported separately, so the last case has a
    // price of 10 but a first cost of 108.
    const Case cases[] = {
        {Json::array(), 999, "999", -1},
        {{{{"itemId", 106}, {"num", 650}}}, 6.5, "6.5", 106},
        {{{{"itemId", 106}, {"num", 1999}}}, 19.99, "19.99", 106},
        {{{{"itemId", 106}, {"num", 600}}}, 6, "6", 106},
        // Money need not be the first price option; an id as text is the same id.
        {{{{"itemId", 108}, {"num", 5}}, {{"itemId", "106"}, {"num", "1000"}}}, 10, "10", 108},
    };
    for (const Case& c : cases) {
        MallData data(goods(c.costs));
        EXPECT_DOUBLE_EQ(data.getPrice(), c.price) << c.costs.dump();
        EXPECT_EQ(data.getPriceText(), c.text) << c.costs.dump();
        EXPECT_EQ(data.getFirstCostItemId(), c.firstCost) << c.costs.dump();
    }
    MallData bare(Json{{"mallId", "7"}});
    EXPECT_EQ(bare.getMallId(), 7);
    EXPECT_EQ(bare.getFirstGainItemId(), -1);
    EXPECT_TRUE(bare.getGainItems().empty()) << "an absent list is an empty one";
}

TEST_F(MallDataTest, DiscountsAreKeptInHundredthsAndRoundedUp) {
    struct Case {
        Json factor;
        int64_t num;
        int64_t cost;
    };
    // The factor becomes whole hundredths first, and the cost is then rounded up: 99 * 85 / 100 =
    // 84.15 gives 85. The factor 0.8666 counts as 87 hundredths.
    const Case cases[] = {
        {0.85, 100, 85},
        {0.85, 99, 85},
        {0.8666, 100, 87},
        {"0.8", 50, 40},
        // Bad factors are no discount.
        {0, 100, 100},
        {-0.5, 100, 100},
        {"cheap", 100, 100},
        {nullptr, 100, 100},
    };
    for (const Case& c : cases) {
        MallData data(goods({{{"itemId", 108}, {"num", c.num}}}));
        data.updateActivityData(activity(c.factor));
        EXPECT_EQ(data.getFirstCostItem()->getCostNum(), c.cost) << c.factor.dump() << " of " << c.num;
        // The undiscounted amount stays readable beside the discounted cost.
        EXPECT_EQ(data.getFirstCostItem()->getNum(), c.num);
    }
    // The money price stays undiscounted.
    MallData money(goods({{{"itemId", 106}, {"num", 650}}}));
    money.updateActivityData(activity(0.5));
    EXPECT_EQ(money.getPriceText(), "6.5");
    // The cost item does carry the discount, 650 * 50 / 100 = 325, while the price text above does
    // not.
    EXPECT_EQ(money.getFirstCostItem()->getCostNum(), 325);
}

TEST_F(MallDataTest, ActivityWindowsAndCounts) {
    struct Case {
        const char* begin;
        const char* end;
        int total;
        int cur;
        bool running;
    };
    // The begin counts as inside and the end as outside, which the second and fourth cases test at
    // exactly 12:00:00. The activity also ends once cur reaches total: 4 of 5 runs, 5 of 5 does
    // not, and a total of -1 is never reached.
    const Case cases[] = {
        {"2026-05-01 00:00:00", "2026-07-01 00:00:00", -1, 100, true},
        {"2026-06-01 12:00:00", "2026-06-01 12:00:01", 5, 4, true},
        {"2026-06-01 12:00:01", "2026-07-01 00:00:00", 5, 0, false},
        {"2026-05-01 00:00:00", "2026-06-01 12:00:00", 5, 0, false},
        {"2026-05-01 00:00:00", "2026-07-01 00:00:00", 5, 5, false},
    };
    for (const Case& c : cases) {
        MallData data(goods({{{"itemId", 108}, {"num", 100}}}, {{"label", "right"}}));
        data.updateActivityData(activity(0.5, c.total, c.cur, c.begin, c.end));
        EXPECT_EQ(data.isInActivity(), c.running) << c.begin << " " << c.end << " " << c.cur << "/" << c.total;
        // The corner icon is there only while the activity runs.
        EXPECT_EQ(data.getCornerIcon().has_value(), c.running);
        EXPECT_FALSE(data.getLabel().has_value()) << "a right label shows at the corner only";
    }
    MallData data(goods({{{"itemId", 108}, {"num", 100}}}));
    // The window ends exactly 48 hours after the fixed clock, which reads as 2 days.
    data.updateActivityData(activity(0.5, -1, 0, "2026-05-01 00:00:00", "2026-06-03 12:00:00"));
    EXPECT_EQ(data.getActLeftTimeDes(), "活动剩余时间：2天");
    // Leaves 3661 seconds, 1 hour + 1 minute + 1 second. With less than a day left the text
    // becomes a clock.
    now += 2 * TimeUtils::DAY_SEC - 3661;
    EXPECT_EQ(data.getActLeftTimeDes(), "活动剩余时间：01:01:01");
    // The clock now stands exactly on the end, which is already outside the window. No update is
    // sent: the goods must notice by itself.
    now += 3661;
    EXPECT_FALSE(data.isInActivity());
    EXPECT_EQ(data.getFirstCostItem()->getCostNum(), 100) << "the end of the activity ends its discount at once";
}

TEST_F(MallDataTest, MaximumCountsAndLimitTexts) {
    struct Case {
        Json extra;
        Json limit;
        Json act;
        int64_t most;
        std::string text;
        bool limited;
    };
    const Json none;
    // The lowest limit wins: 10, 4 and 6 give 4, and with no limit at all the maximum is 999. A
    // limit record leaves totalNum - num, so 2 - 1 = 1. With an activity of 5 and 2 bought, 5 - 2
    // = 3 counts even though the capacity is 1.
    const Case cases[] = {
        {{{"capacity", -1}}, none, none, 999, "", false},
        {{{"capacity", 10}, {"dailyLimit", 4}, {"totalLimit", 6}}, none, none, 4, "", false},
        {Json::object(),
         {{"limitType", 1}, {"days", 7}, {"totalNum", 2}, {"num", 1}},
         none,
         1,
         "每7天限购2个(1/2)",
         true},
        {Json::object(), {{"limitType", 2}, {"totalNum", 3}, {"num", 3}}, none, 0, "限购3个(3/3)", true},
        // A limit record lowers the maximum whatever its kind.
        {Json::object(), {{"limitType", 0}, {"totalNum", 3}, {"num", 1}}, none, 2, "限购3个(1/3)", false},
        // An activity's allowance replaces the lower limits.
        {{{"capacity", 1}, {"dailyLimit", 1}},
         {{"limitType", 1}, {"days", 1}, {"totalNum", 1}, {"num", 1}},
         activity(0.8, 5, 2),
         3,
         "限购5个(2/5)",
         true},
        // An unlimited activity limits nothing, however the record limits.
        {Json::object(),
         {{"limitType", 1}, {"days", 1}, {"totalNum", 2}, {"num", 2}},
         activity(0.8, -1, 2),
         0,
         "每1天限购2个(2/-1)",
         false},
    };
    for (const Case& c : cases) {
        MallData data(goods({{{"itemId", 108}, {"num", 100}}}, c.extra));
        // A null record means the step is left out. The limit record goes in before the activity,
        // so the activity cases show what it overrides.
        if (!c.limit.is_null()) data.updatePayData(c.limit);
        if (!c.act.is_null()) data.updateActivityData(c.act);
        EXPECT_EQ(data.getMaxCount(), c.most) << c.extra.dump() << c.limit.dump();
        EXPECT_EQ(data.isLimitGood(), c.limited) << c.extra.dump() << c.limit.dump();
        EXPECT_EQ(data.getLimitDes(), c.text) << c.limit.dump();
    }
    // Equal lowest and highest levels are written as one level, not as a range.
    MallData levels(goods(Json::array(), {{"levelLimit", true}, {"minLevel", 3}, {"maxLevel", 3}}));
    EXPECT_EQ(levels.getLevelDesc(), "仅限等级3级用户购买");
}

TEST_F(MallDataTest, AttireExtrasAndRecordUpdates) {
    MallData data(goods({{{"itemId", 900}, {"num", 1}}}));
    // A reference to the goods' own item: what is configured here is seen through data as well.
    // The item stays in use after the server update below.
    MallItemData& item = *data.getFirstCostItem();
    // The extra text holds key=value pairs, and "bad" without a "=" is skipped. With isForever=0
    // the 7 days are shown.
    item.updateConfig({{"name", "桌布"}, {"kind", "attired"}, {"extra", "days=7&attiredId=3001&bad&isForever=0"}});
    EXPECT_EQ(item.getAttiredId(), 3001);
    EXPECT_EQ(item.getUseTime(), "7天");
    item.updateConfig({{"kind", "attired"}, {"extra", "isForever=1"}});
    EXPECT_EQ(item.getUseTime(), "永久");
    EXPECT_EQ(item.getAttiredId(), 0) << "a new configuration forgets the old values";
    // The days count only for the kind "attired", so the same text gives no use time here.
    item.updateConfig({{"kind", "item"}, {"extra", "days=7"}});
    EXPECT_EQ(item.getUseTime(), "");

    // A new server record changes names at once; the items keep their construction amounts.
    data.updateServerData(goods({{{"itemId", 900}, {"num", 50}}}, {{"goodsName", "新"}}));
    EXPECT_EQ(data.getName(), "新");
    // The new record says 50, but the item still reports the 1 it was built with. Only reload()
    // makes new items.
    EXPECT_EQ(data.getFirstCostItem()->getNum(), 1);
    // Gained items come first, here item 0 of the record, followed by the cost item 900.
    EXPECT_EQ(data.getQueryItems(), (std::vector<int>{0, 900}));

    // A target given as a number is read as text.
    MallAdData ad(Json{{"type", 2}, {"target", 8}});
    EXPECT_EQ(ad.getAdTarget(), "8");
    // Without a record the type falls back to 1.
    EXPECT_EQ(MallAdData(Json()).getAdType(), 1);
    EXPECT_FALSE(MallAdData(Json{{"target", ""}}).getAdTarget().has_value());
}

TEST_F(MallDataTest, AReloadedGoodsIsWhatItsNewRecordMakesAndKeepsItsItemsOnlyForAnEqualRecord) {
    struct Case {
        Json record;
        bool itemsKept;
        int64_t num;
        int64_t maxCount;
    };
    const Json first = goods({{{"itemId", 108}, {"num", 100}}}, {{"capacity", 4}});
    const Case cases[] = {
        {first, true, 100, 4},
        // A changed amount or allowance is read again, with items of its own.
        {goods({{{"itemId", 108}, {"num", 80}}}, {{"capacity", 4}}), false, 80, 4},
        {goods({{{"itemId", 108}, {"num", 100}}}, {{"capacity", 2}}), false, 100, 2},
        // Equal, though its allowance comes as another kind of number.
        {goods({{{"itemId", 108}, {"num", 100}}}, {{"capacity", 4.0}}), true, 100, 4},
    };
    for (const Case& c : cases) {
        MallData data(first);
        // The name serves as a mark: it comes from the configuration and not from the record, so
        // it survives a reload only if the item object does.
        data.getFirstCostItem()->updateConfig({{"name", "V币"}});
        // This limit, the activity and the count of 3 fill every state that the reload has to
        // clear, even when the items are kept.
        data.updatePayData({{"limitType", 2}, {"totalNum", 3}, {"num", 2}});
        data.updateActivityData(activity(0.5, 10, 1));
        data.setWillBuyCount(3);
        data.reload(c.record);
        // Items made again have no configuration until the mall hands them theirs.
        EXPECT_EQ(data.getFirstCostItem()->getName(), c.itemsKept ? "V币" : "") << c.record.dump();
        EXPECT_EQ(data.serverData(), c.record);
        // The limit, the activity and its discount belonged to the goods' last load.
        EXPECT_FALSE(data.isInActivity());
        EXPECT_FALSE(data.isLimitGood());
        // The full amount again: in the first case 100, where the activity's discount made it 50.
        EXPECT_EQ(data.getFirstCostItem()->getCostNum(), c.num);
        // Back to the capacity of the record, so 4 in the first case, where the activity allowed
        // 10 - 1 = 9.
        EXPECT_EQ(data.getMaxCount(), c.maxCount);
        EXPECT_EQ(data.getWillBuyCount(), 1);
    }
    // A record given in between (a goods' own info) is what a reload is told from, also after
    // a reload that found the record unchanged.
    MallData data(first);
    data.reload(first);
    // The goods now holds the record with 80, so the next reload has to see a difference although
    // it brings the same record as the one before.
    data.updateServerData(goods({{{"itemId", 108}, {"num", 80}}}, {{"capacity", 4}}));
    data.reload(first);
    EXPECT_EQ(data.serverData(), first);
    EXPECT_EQ(data.getFirstCostItem()->getCostNum(), 100);
}

}  // namespace
