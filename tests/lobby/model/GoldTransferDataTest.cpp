/*
 * Reads gold transfer records built in memory, without a screen or server. The helper makes one
 * offer, and the tests check how the data object finds it by id, shortens its name and turns the
 * deadline into seconds. They also change amounts by id and check when the whole function counts
 * as disabled.
 */
#include <gtest/gtest.h>

#include "lobby/model/GoldTransferData.h"

namespace {

Json offer(int id, const char* nick, int64_t held, int64_t gain) {
    return {{"transferId", id},
            {"nickName", nick},
            {"code", 12345678},
            {"transferItem", {{"itemId", 0}, {"num", held}}},
            {"gainItem", {{"itemId", 0}, {"num", gain}}}};
}

TEST(GoldTransferDataTest, OffersByIdWithTheDeadlineInSeconds) {
    const Json list = Json::array({offer(1001, "六个字的名字", 300, 30), offer(1000, "五个字名字", 0, 0)});
    // The same moment is given in milliseconds and in seconds: 1598889600000 / 1000 = 1598889600,
    // so both objects must agree.
    GoldTransferData inMs({{"transferInfoList", list}, {"deadline", 1598889600000}}, false);
    GoldTransferData inS({{"transferInfoList", list}, {"deadline", 1598889600}}, false);
    EXPECT_EQ(inMs.getDeadline(), 1598889600);
    EXPECT_EQ(inS.getDeadline(), inMs.getDeadline());
    EXPECT_EQ(inMs.getTransferIds(), (std::vector<int>{1001, 1000}));
    // Six characters are cut to five and two dots, while a name of exactly five stays whole.
    EXPECT_EQ(inMs.getNickName(1001), "六个字的名..");
    EXPECT_EQ(inMs.getNickName(1000), "五个字名字");
    EXPECT_EQ(inMs.getCode(1001), "12345678");
    EXPECT_EQ(inMs.getTransferItem(1001), 300);
    // An unknown id gives no value, which differs from the 0 that a known offer may hold.
    EXPECT_EQ(inMs.getGainItem(1002), std::nullopt);
    EXPECT_FALSE(inMs.isDisableFunction());
    inMs.setTransferGoldById(1001, 0);
    inMs.setGainItemById(1001, 0);
    EXPECT_EQ(inMs.getTransferItem(1001), 0);
    EXPECT_EQ(inMs.getGainItem(1001), 0);
}

TEST(GoldTransferDataTest, AnEmptyListIsDisabledUnlessABindingMayFindAccounts) {
    const Json empty = {{"transferInfoList", Json::array()}, {"deadline", 1}};
    EXPECT_TRUE(GoldTransferData(empty, false).isDisableFunction());
    // The second argument alone decides here: true keeps the function on although the list is
    // empty.
    EXPECT_FALSE(GoldTransferData(empty, true).isDisableFunction());
    EXPECT_TRUE(GoldTransferData(empty, false).getTransferIds().empty());
    EXPECT_EQ(GoldTransferData(empty, false).getNickName(1000), "");
}

}  // namespace
