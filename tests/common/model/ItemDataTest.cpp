#include <gtest/gtest.h>

#include "common/model/ItemData.h"
#include "common/model/ItemMergeData.h"
#include "core/util/TimeUtils.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int64_t DAY = TimeUtils::DAY_SEC;
constexpr int64_t HOUR = TimeUtils::HOUR_SEC;

// Pins the server clock at a fixed local moment, so texts and times are exact.
class ItemDataTest : public ::testing::Test {
protected:
    eng::test::HeadlessDirector headless;  // the clock lives on the director's services

    ItemDataTest() {
        now = TimeUtils::changeToUnix("2026-06-01 12:00:00");
        TimeUtils::setDeviceClock([this] { return now; });
        TimeUtils::setServerTime(now);
    }
    ~ItemDataTest() override { TimeUtils::setDeviceClock(nullptr); }

    static std::string at(int64_t t) { return TimeUtils::getServerTimeFormat(t); }
    Json instance(const std::string& expire, const std::string& obtained = "") const {
        return {{"itemId", 7}, {"num", 1}, {"userGoodsId", 501}, {"expireTime", expire}, {"obtainTime", obtained}};
    }
    static Json config(const std::string& useExpire, bool timely = false, Json keep = nullptr) {
        Json c = {{"itemId", 7}, {"name", "卡"}, {"kind", "item"}, {"useExpire", useExpire}, {"isVisible", 1}};
        if (timely) c["variety"] = "timely";
        if (!keep.is_null()) c["keepDuration"] = keep;
        return c;
    }

    int64_t now = 0;
};

TEST_F(ItemDataTest, EndOfValidityTable) {
    const int64_t D = now + 200 * DAY;
    struct Row {
        const char* what;
        Json server;
        Json config;
        std::string end;
        bool expired;
    };
    const Row rows[] = {
        {"kind ends half a year before the instance", instance(at(D)), config(at(D - 180 * DAY)), at(D - 180 * DAY),
         false},
        {"instance ends before the kind", instance(at(D)), config(at(D + 360 * DAY)), at(D), false},
        {"kind without an end: none shown", instance(at(D)), config(""), "", false},
        {"instance without an end", instance(""), config(at(D)), "", false},
        {"instance past its end", instance(at(now - 1)), config(at(D)), at(now - 1), true},
        {"timed: 72 hours from obtaining", instance(at(now + 900 * DAY), at(now - 40 * HOUR)),
         config(at(now + 900 * DAY), true, 72), at(now + 32 * HOUR), false},
        // Timed items with a bound left empty: that bound does not apply.
        {"timed, empty instance end", instance("", at(now - 40 * HOUR)), config(at(now + 900 * DAY), true, 72),
         at(now + 32 * HOUR), false},
        {"timed, empty kind end", instance(at(now + 5 * DAY)), config("", true), at(now + 5 * DAY), false},
        {"timed without keeping time", instance(at(now + 5 * DAY), at(now - DAY)), config(at(now + 9 * DAY), true),
         at(now + 5 * DAY), false},
        {"timed with no bound at all", instance(""), config("", true), "", false},
        {"timed, kept time over", instance("", at(now - 80 * HOUR)), config("", true, 72), at(now - 8 * HOUR), true},
    };
    for (const Row& row : rows) {
        ItemData item(row.server, row.config);
        EXPECT_EQ(item.getOverTime(), row.end) << row.what;
        EXPECT_EQ(item.isOverTime(), row.expired) << row.what;
    }
}

TEST_F(ItemDataTest, ValidityTextsByTimeLeft) {
    struct Row {
        int64_t left;
        std::string detail;
        std::string tick;
    };
    const Row rows[] = {
        {6 * 360 * DAY, "剩余有效期：永久", ""},
        {400 * DAY, "剩余有效期：1年", ""},
        {40 * DAY, "剩余有效期：1月", ""},
        {3 * DAY, "剩余天数：3天", ""},  // the cell's bound is exclusive
        {25 * HOUR, "剩余天数：2天", "即将到期"},
        {DAY, "剩余有效期：24:00:00", "24:00:00后过期"},
        {HOUR, "剩余有效期：01:00:00", "01:00:00后过期"},
        {-5, "剩余有效期：", ""},
    };
    for (const Row& row : rows) {
        ItemData item(instance(at(now + row.left)), config(at(now + 20 * 360 * DAY), true));
        EXPECT_EQ(item.getLeftTimeDesc(), row.detail) << row.left;
        EXPECT_EQ(item.getLeftTickDesc(), row.tick) << row.left;
    }
    ItemData untimed(instance(at(now + HOUR)), config(at(now + 9 * DAY)));
    EXPECT_EQ(untimed.getLeftTickDesc(), "") << "only timed items warn";
}

TEST_F(ItemDataTest, SeventyTwoHourItemOverItsLastDays) {
    const int64_t obtained = now;
    ItemData item(instance(at(now + 3 * 360 * DAY), at(obtained)), config(at(now + 4 * 360 * DAY), true, 72));
    EXPECT_EQ(item.getOverTime(), at(obtained + 72 * HOUR));
    now = obtained + 42 * HOUR;  // 30 hours before the end
    EXPECT_EQ(item.getLeftTickDesc(), "即将到期");
    EXPECT_EQ(item.getLeftTimeDesc(), "剩余天数：2天");
    now = obtained + 70 * HOUR;
    EXPECT_EQ(item.getLeftTickDesc(), "02:00:00后过期");
    EXPECT_EQ(item.getLeftTimeDesc(), "剩余有效期：02:00:00");
}

TEST_F(ItemDataTest, KindTestsAndConfigurationAnswers) {
    ItemData bare({{"itemId", 9}, {"num", 2}}, nullptr);
    EXPECT_FALSE(bare.isMonthCard() || bare.isAttried() || bare.isCurrency() || bare.isCanUse() ||
                 bare.isCanRecycle() || bare.isVisible());
    EXPECT_EQ(bare.getItemName(), "");
    EXPECT_EQ(ItemData(nullptr, nullptr).getItemId(), -1);

    ItemData attire({{"itemId", 9}}, {{"kind", "attired"}, {"extra", "attiredId=51&days=7&isForever=0"}});
    EXPECT_EQ(attire.getAttiredId(), 51);
    EXPECT_EQ(attire.getAttiredDays(), 7);
    EXPECT_FALSE(attire.isAttiredForever());
    EXPECT_TRUE(attire.isCanUse());
    EXPECT_EQ(ItemData({{"itemId", 9}}, {{"kind", "attired"}, {"extra", ""}}).getAttiredId(), 0);

    EXPECT_TRUE(ItemData({}, {{"kind", "entity_item"}, {"extra", "type=2&face=50"}}).isRechargeItem());
    EXPECT_FALSE(ItemData({}, {{"kind", "entity_item"}, {"extra", "type=1"}}).isRechargeItem());
    EXPECT_FALSE(ItemData({}, {{"kind", "item"}, {"extra", "type=2"}}).isRechargeItem());
    EXPECT_EQ(ItemData({}, {{"kind", "monthcard"}, {"keepDuration", 720}}).getMonthDesc(), "装备有效时间：30天");
    EXPECT_TRUE(ItemData({}, {{"kind", "voucher"}}).isCurrency());
    EXPECT_FALSE(ItemData({}, {{"recyclePrice", ""}}).isCanRecycle());
    EXPECT_TRUE(ItemData({}, {{"recyclePrice", {{"itemId", 19}, {"num", 5}}}}).isCanRecycle());
}

TEST_F(ItemDataTest, FurtherInstancesCountTogether) {
    ItemData primary({{"itemId", 7}, {"num", 3}, {"userGoodsId", 1}}, config(""));
    EXPECT_TRUE(primary.getPlusItemList().empty());
    primary.addMultiItem(std::make_unique<ItemData>(Json{{"itemId", 7}, {"num", 2}, {"userGoodsID", 2}}, config("")));
    primary.addMultiItem(std::make_unique<ItemData>(Json{{"itemId", 7}, {"num", 5}, {"userGoodsId", 3}}, config("")));
    EXPECT_EQ(primary.getCount(), 10);
    EXPECT_EQ(primary.getRealCount(), 3);
    const auto list = primary.getPlusItemList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], &primary);
    EXPECT_EQ(list[1]->getGoodsID(), 2);
    primary.updateConfigData({{"kind", "currency"}});
    EXPECT_TRUE(list[2]->isCurrency()) << "the configuration reaches every instance";
}

// The instance id and the end of validity are read once per record: a new record replaces both.
TEST_F(ItemDataTest, ANewRecordReplacesWhatWasReadFromTheOldOne) {
    ItemData item(instance("2026-06-03 12:00:00"), config("2026-06-09 12:00:00"));
    ASSERT_EQ(item.getOverTime(), "2026-06-03 12:00:00");
    ASSERT_EQ(item.getGoodsID(), 501);
    item.updateServerData({{"itemId", 7}, {"num", 2}, {"userGoodsID", "502"}, {"expireTime", "2026-06-02 12:00:00"}});
    EXPECT_EQ(item.getGoodsID(), 502) << "the other spelling, as text";
    EXPECT_EQ(item.getOverTime(), "2026-06-02 12:00:00");
    EXPECT_EQ(item.serverData,
              (Json{{"itemId", 7}, {"num", 2}, {"userGoodsID", "502"}, {"expireTime", "2026-06-02 12:00:00"}}))
        << "fields the new record lacks are gone";
    item.updateServerData({{"itemId", 7}});
    EXPECT_EQ(item.getGoodsID(), 0);
    EXPECT_EQ(item.getOverTime(), "");
}

TEST(ItemMergeDataTest, MissingFieldsReadAsEmpty) {
    const ItemMergeData none;
    EXPECT_EQ(none.getGoodId(), -1);
    EXPECT_TRUE(none.getCostList().empty());
    const ItemMergeData recipe({{"goodsVaryId", 4}, {"costGoods", "bad"}, {"gainGoods", {{{"itemId", 1}}}}});
    EXPECT_EQ(recipe.getGoodId(), 4);
    EXPECT_TRUE(recipe.getCostList().empty());
    EXPECT_EQ(recipe.getGainList().size(), 1u);
}

}  // namespace
