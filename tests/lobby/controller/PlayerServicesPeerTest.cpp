// The player services against the peer over the real stream: the first login's inbox and
// tasks, a share counted and claimed, mail claimed into the bag, the profile and bindings
// changed, and gold moved in once WeChat is bound.
#include "common/controller/ItemController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/UserInfoController.h"
#include "support/LoginTestBed.h"

namespace {

// Runs the task, mail, profile and gold transfer controllers against a scripted peer over a real
// stream, checking both what the peer received and what the client holds afterwards. SetUp has the
// peer listening before the client boots and logs in, so a test body starts in the lobby with a
// live session. The tests call the singleton controllers, pump until a reply or push has changed
// their state, and read the bag through ItemController to see awards and transfers land.
class PlayerServicesPeerTest : public LoginTestBed {
protected:
    // The test player as the login scenario has it, but not yet bound to WeChat: these tests
    // bind it.
    void SetUp() override {
        Json login = scenarioFile("login.json")["rules"][0];
        login["reply"]["body"]["bindInfo"].erase("bindWxInfo");
        // The edited rule must be with the peer before the login, because the login reply is what
        // carries the binding info to the client.
        startPeer(Json::array({login}));
        boot();
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
    }
    // Gives -1 for a task that is not listed, which cannot be mistaken for the 1 and 2 the test
    // waits for.
    int statusOf(int taskId) {
        for (const auto& t : LobbyTaskController::getInstance().tasks()) {
            if (t->getTaskId() == taskId) return t->getStatus();
        }
        return -1;
    }
    int64_t held(int itemId) { return ItemController::getInstance().getItemCount(itemId); }
};

TEST_F(PlayerServicesPeerTest, TheDaysTasksAreFetchedCountedAndClaimed) {
    LobbyTaskController& tasks = LobbyTaskController::getInstance();
    tasks.requestGetTasks();
    ASSERT_TRUE(pumpUntil([&] { return tasks.taskData() != nullptr; }));
    EXPECT_EQ(tasks.tasks().size(), 5u) << "the peer's day, the login task among them";
    EXPECT_EQ(peer->unansweredCount(), 0);
    // The download link shared to WeChat counts for the share task at once.
    tasks.finishShareTask(1, 6);
    // Read with no pump since the call, so the client has to raise the status itself, before any
    // reply.
    EXPECT_EQ(statusOf(3), 1);
    ASSERT_TRUE(pumpUntil([&] { return !receivedOn("task.setShareTaskStatus").empty(); }));
    // Taken before the claim, so the check is on the gain of 1000 and not on what the login put in
    // the bag.
    const int64_t before = held(0);
    tasks.requestGetAwards({{"id", 3}, {"isAd", false}, {"isShare", true}});
    ASSERT_TRUE(pumpUntil([&] { return statusOf(3) == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return held(0) == before + 1000; })) << "the award reaches the bag";
    // The peer saw the share too: a fresh list keeps the task taken.
    tasks.updateAllTasks();
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("task.getPlatformTask").size() >= 2; }));
    // The wait above only shows that the second request arrived. This gives its reply time to be
    // applied; without it the 2 could be the old list's.
    advance(0.5);
    EXPECT_EQ(statusOf(3), 2);
}

TEST_F(PlayerServicesPeerTest, MailIsMergedClaimedAndRecorded) {
    MailController& mails = MailController::getInstance();
    mails.sendGetMailList();
    ASSERT_TRUE(pumpUntil([&] { return mails.getMailList().size() == 2; })) << "the welcome mails";
    const int64_t before = held(0);
    mails.receiveAll();
    ASSERT_TRUE(pumpUntil([&] { return mails.getMailList().size() == 1 && mails.getMailGetList().size() == 1; }))
        << "the gift leaves the inbox and its record arrives by push";
    ASSERT_TRUE(pumpUntil([&] { return held(0) == before + 8888; }));
    mails.markAllRead();
    // One mail is left by now, so front() is valid here.
    ASSERT_TRUE(pumpUntil([&] { return mails.getMailList().front()->isReaded(); }));
    mails.delAllRead();
    ASSERT_TRUE(pumpUntil([&] { return mails.getMailList().empty(); }));
}

TEST_F(PlayerServicesPeerTest, ProfileChangesAndBindingsAreAppliedAndGoldMovesIn) {
    UserInfoController& info = UserInfoController::getInstance();
    UserData* user = CurrentUser::get();
    ASSERT_NE(user, nullptr);
    info.openModifyNick();
    // The number of free changes comes with a reply, so it is awaited before the new name is sent.
    ASSERT_TRUE(pumpUntil([&] { return info.getFreeTimes().has_value(); }));
    info.modifyNickName("跑胡子高手");
    ASSERT_TRUE(pumpUntil([&] { return user->getName() == "跑胡子高手"; }));

    // Clears the bindings on the client only; the peer is not told.
    user->bindInfo = Json::object();
    info.bindPhone("13800000000", "4321");
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("player.bindPhone").size() == 1; }));
    // A refused code leaves no change to pump for, so the test waits for the request and then half
    // a second for its answer.
    advance(0.5);
    EXPECT_FALSE(user->isBindPhone()) << "a wrong SMS code";
    info.bindPhone("13800000000", "1234");
    ASSERT_TRUE(pumpUntil([&] { return user->isBindPhone(); }));
    EXPECT_EQ(user->bindInfo["bindPhoneInfo"]["phone"], "13800000000");

    GoldTransferController& transfer = GoldTransferController::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return transfer.getGTData() != nullptr; })) << "asked at the login";
    EXPECT_TRUE(transfer.getGTData()->getTransferIds().empty()) << "no WeChat, no accounts found";
    // True would mean that the entry is hidden.
    EXPECT_FALSE(transfer.checkTransferInfo()) << "the binding may still find some";
    info.bindWechat("wx-code-1", true);
    ASSERT_TRUE(pumpUntil([&] { return user->isBindWechat(); }));
    ASSERT_TRUE(pumpUntil([&] { return transfer.getGTData()->getTransferIds().size() == 2; }))
        << "the binding fetches the offers again";
    const int64_t before = held(0);
    transfer.doItemTransfer(1000);
    ASSERT_TRUE(pumpUntil([&] { return held(0) == before + 60000; }));
    ASSERT_TRUE(pumpUntil([&] { return transfer.getGTData()->getTransferItem(1000) == 0; }));
    transfer.doItemTransfer(1000);
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("player.doItemTransfer").size() == 2; }));
    advance(0.5);
    EXPECT_EQ(held(0), before + 60000) << "an offer is taken once";
}

}  // namespace
