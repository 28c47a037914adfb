// The peer's player services on their own: nicknames, bindings, transfers, tasks and mail.
#include <gtest/gtest.h>

#include "peer/PeerBag.h"
#include "peer/PeerMailbox.h"
#include "peer/PeerPlayerStore.h"
#include "peer/PeerTaskBook.h"

namespace {

using Json = nlohmann::json;
constexpr std::int64_t kNow = 1767000000000;

class PeerPlayerServicesTest : public ::testing::Test {
protected:
    // Keeps only the reply's body and fixes the time at kNow; a test that needs the pushes calls
    // request itself.
    Json player(const std::string& guid, const std::string& path, const Json& body = Json::object()) {
        return players.request(guid, path, body, seed, kNow).body;
    }
    Json seed = {{"items", {{{"itemId", 19}, {"num", 250}, {"userGoodsId", 1}}}}};
    // One bag for all three services, declared before them because they are built with it. Counts
    // start from the seed: 250 of item 19 and no coins, item 0.
    peer::PeerBag bag;
    peer::PeerPlayerStore players{bag};
    peer::PeerTaskBook tasks{bag};
    peer::PeerMailbox mail{bag};
};

TEST_F(PeerPlayerServicesTest, NicknamesAreUniqueFreeFirstThenPriced) {
    EXPECT_EQ(player("1", "player.changeNickName", {{"nickName", "甲"}})["resultCode"], 0) << "the free change";
    EXPECT_EQ(player("2", "player.changeNickName", {{"nickName", "甲"}})["resultCode"], 1) << "taken";
    // A paid change costs 200 of item 19: 250 becomes 50, which is too little for the next one.
    EXPECT_EQ(player("1", "player.changeNickName", {{"nickName", "乙"}})["resultCode"], 0) << "paid";
    EXPECT_EQ(bag.count("1", 19, seed), 50);
    EXPECT_EQ(player("1", "player.changeNickName", {{"nickName", "丙"}})["resultCode"], 2) << "too little left";
    EXPECT_EQ(player("2", "player.changeNickName", {{"nickName", "甲"}})["resultCode"], 0) << "freed by the change";
}

TEST_F(PeerPlayerServicesTest, AWechatBoundElsewhereMovesOnlyAfterTheCodelessTakeover) {
    EXPECT_EQ(player("1", "player.bindWechat", {{"code", "c"}, {"checkWechat", true}})["CodeMsgReply"]["resultCode"],
              0);
    // A request without a code takes over what an earlier refusal left open. Order matters: the
    // same body answers 1 here and 0 once the 14 below has been given.
    EXPECT_EQ(player("2", "player.bindWechat", {{"checkWechat", false}})["CodeMsgReply"]["resultCode"], 1)
        << "nothing refused yet: nothing to take over";
    EXPECT_EQ(player("2", "player.bindWechat", {{"code", "c"}, {"checkWechat", true}})["CodeMsgReply"]["resultCode"],
              14);
    EXPECT_EQ(player("2", "player.bindWechat", {{"checkWechat", false}})["CodeMsgReply"]["resultCode"], 0);
    EXPECT_TRUE(player("1", "player.getItemTransferInfo")["transferInfoList"].empty()) << "player 1 lost it";
    // The transfer offers go with the binding: player 1's list is empty now and player 2 has two.
    const Json offers = player("2", "player.getItemTransferInfo");
    ASSERT_EQ(offers["transferInfoList"].size(), 2u);
    // The deadline counts whole days in milliseconds from the request's time, here kNow.
    EXPECT_EQ(offers["deadline"], kNow + peer::PeerPlayerStore::kTransferDays * 86400 * 1000);
    EXPECT_EQ(player("2", "player.doItemTransfer", {{"transferId", 1001}})["resultCode"], 0);
    EXPECT_EQ(player("2", "player.doItemTransfer", {{"transferId", 1001}})["resultCode"], 2) << "once an offer";
}

TEST_F(PeerPlayerServicesTest, BindingsCheckTheirInputAndRewardOnce) {
    EXPECT_FALSE(
        player("1", "player.bindPhone", {{"phone", "13800000000"}, {"msgCode", "0000"}}).contains("bindPhoneInfo"));
    EXPECT_TRUE(
        player("1", "player.bindPhone", {{"phone", "13800000000"}, {"msgCode", "1234"}}).contains("bindPhoneInfo"));
    // A second number with the right code; the coins stay at the 2000 paid for the first.
    player("1", "player.bindPhone", {{"phone", "13900000000"}, {"msgCode", "1234"}});
    EXPECT_EQ(bag.count("1", 0, seed), 2000) << "the reward of the first binding only";
    // The check character of an ID card has to be a capital X; the same number with a small x is
    // refused.
    EXPECT_FALSE(
        player("1", "player.bindIDCard", {{"idCard", "43010219900101123x"}, {"name", "张"}}).contains("bindCardInfo"));
    EXPECT_TRUE(
        player("1", "player.bindIDCard", {{"idCard", "43010219900101123X"}, {"name", "张"}}).contains("bindCardInfo"));
}

// Relief is paid into the bag while the player holds fewer coins than the threshold, as often
// as it allows; the bag's push carries the new count.
TEST_F(PeerPlayerServicesTest, ReliefPaysIntoTheBagWhileThePlayerQualifies) {
    using S = peer::PeerPlayerStore;
    const Json config = player("1", "player.getRelieveConfig");
    EXPECT_EQ(config["itemLimit"][0]["num"], S::kReliefBelow);
    EXPECT_EQ(config["items"][0]["num"], S::kReliefCoins);
    EXPECT_EQ(config["usedTimes"], 0);
    EXPECT_EQ(config["countTimes"], S::kReliefClaims);
    // Each turn begins with no coins: the claim pays kReliefCoins, a second one is refused because
    // the player now holds enough, and the coins are then taken away so that the next turn
    // qualifies.
    for (int claim = 1; claim <= S::kReliefClaims; ++claim) {
        SCOPED_TRACE(claim);
        const S::Outcome paid = players.request("1", "player.getRelieve", Json::object(), seed, kNow);
        EXPECT_EQ(paid.body["message"], "领取成功");
        EXPECT_EQ(bag.count("1", 0, seed), S::kReliefCoins);
        ASSERT_EQ(paid.pushes.size(), 1u);
        // The push gives the count held after the payment, which equals the amount paid because
        // the bag had no coins.
        EXPECT_EQ(paid.pushes[0].body["itemList"][0]["num"], S::kReliefCoins);
        EXPECT_EQ(player("1", "player.getRelieve")["message"], "当前不满足领取条件") << "no longer short of coins";
        // The refused request just before must not count as a claim.
        EXPECT_EQ(player("1", "player.getRelieveConfig")["usedTimes"], claim);
        bag.change("1", 0, -S::kReliefCoins, seed);  // lost at a table
    }
    // The player has no coins here, so only the number of claims can be the reason for the
    // refusal.
    EXPECT_EQ(player("1", "player.getRelieve")["message"], "当前不满足领取条件") << "every claim used";
    EXPECT_EQ(bag.count("1", 0, seed), 0);
    EXPECT_EQ(player("2", "player.getRelieveConfig")["usedTimes"], 0) << "another login's claims are its own";
}

TEST_F(PeerPlayerServicesTest, RoomsAndSharesAdvanceTasksAndClaimsPayOnce) {
    // The first task of the list counts one game, the second any; the single pdk room finishes
    // only the second.
    tasks.roomEnded("1", "pdk", 1);
    Json list = tasks.request("1", "task.getPlatformTask", {}, seed).body["tasks"];
    EXPECT_EQ(list[0]["current"], 0) << "a Paohuzi task ignores another game";
    EXPECT_EQ(list[1]["status"], 1) << "any game counts";
    tasks.roomEnded("1", "phz", 3);
    list = tasks.request("1", "task.getPlatformTask", {}, seed).body["tasks"];
    EXPECT_EQ(list[0]["status"], 1);
    tasks.request("1", "task.setShareTaskStatus", {{"id", 3}, {"status", 1}}, seed);
    // The share is set, unset and set again; it must still give one award and not two.
    tasks.request("1", "task.setShareTaskStatus", {{"id", 3}, {"status", 0}}, seed);
    tasks.request("1", "task.setShareTaskStatus", {{"id", 3}, {"status", 1}}, seed);
    // A null body asks for everything. The four are the two room tasks, the share and the login,
    // together 4000 coins.
    const Json all = tasks.request("1", "task.takeAwards", nullptr, seed).body["awardResult"];
    EXPECT_EQ(all.size(), 4u) << "no list: every finished task, the day's login among them";
    EXPECT_EQ(bag.count("1", 0, seed), 3000 + 1000);
    const Json again = tasks.request("1", "task.takeAwards", {{"request", {{{"id", 2}}}}}, seed).body["awardResult"];
    EXPECT_EQ(again[0]["errMsg"], "任务未完成") << "repeatable, but not finished again";
}

TEST_F(PeerPlayerServicesTest, MailClaimsGoToTheBagAndTheRecords) {
    const Json inbox = mail.request("1", "mail.getZpMails", {}, seed, kNow).body["mails"];
    ASSERT_EQ(inbox.size(), 2u);
    const Json gift = inbox[0];
    EXPECT_EQ(gift["type"], peer::PeerMailbox::kAward);
    // 99 is no mail of this inbox: it is left out of the answer and does not spoil the claim of
    // the gift.
    const auto claimed = mail.request("1", "mail.receiveZpMails", {{"mailIds", {gift["mailId"], 99}}}, seed, kNow);
    EXPECT_EQ(claimed.body["mailIds"], Json::array({gift["mailId"]}));
    ASSERT_EQ(claimed.pushes.size(), 2u);
    EXPECT_EQ(claimed.pushes[0].path, "mail.flushReceiveZpMail");
    EXPECT_EQ(bag.count("1", 0, seed), 8888);
    // The list is fetched anew because the claim changed it; its first mail is now an unread one.
    const Json plain = mail.request("1", "mail.getZpMails", {}, seed, kNow).body["mails"][0];
    EXPECT_TRUE(
        mail.request("1", "mail.deleteZpMails", {{"mailIds", {plain["mailId"]}}}, seed, kNow).body["mailIds"].empty())
        << "unread mails stay";
    EXPECT_EQ(mail.request("1", "mail.getReceiveZpMails", {}, seed, kNow).body["mails"].size(), 1u);
}

}  // namespace
