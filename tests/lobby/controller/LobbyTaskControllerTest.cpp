// The daily tasks against a scripted server: the claims each button sends, what the replies
// move, the video claims, the shares counted and reverted, and the red dot.
#include "PlayerServicesBed.h"
#include "common/controller/MiniGameController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "names/LobbyEventConfig.h"

namespace {

namespace L = LobbyEventConfig;
using T = LobbyTaskController;
const std::string kAward = T::AWARD_PANEL;

// In these tests status 0 is unfinished, 1 is finished and claimable, and 2 is claimed; current
// follows it, 0 for unfinished and 1 otherwise, against a target of 1. The video award is fixed at
// 9 of item 108, which differs from the plain awards the tests pass in, so an award panel shows
// which kind of claim opened it.
Json task(int id, int type, int status, Json awards = Json::array(), Json extra = Json::object()) {
    return {{"id", id},
            {"type", type},
            {"status", status},
            {"current", status ? 1 : 0},
            {"target", 1},
            {"repetition", 1},
            {"completeTimes", 0},
            {"awards", std::move(awards)},
            {"adAwards", {{{"itemId", 108}, {"num", 9}}}},
            {"extraType", std::move(extra)}};
}

// The errMsg "OK" is what makes a result count as granted for a plain claim. The status is the one
// the task should take on, 2 unless the task can be repeated.
Json granted(int id, int status = 2) {
    return {{"id", id}, {"status", status}, {"errMsg", "OK"}};
}

class LobbyTaskControllerTest : public PlayerServicesBed {
protected:
    T& tasks() { return T::getInstance(); }
    // The first list, or a later one as after a room's end.
    void list(const Json& records) {
        // Both calls lead to the same request; which one is used depends on whether a list is
        // already held. The settle comes before the reply so that there is a request for it to
        // answer.
        if (tasks().taskData())
            tasks().updateAllTasks();
        else
            tasks().requestGetTasks();
        settle();
        reply("task.getPlatformTask", {{"statusCode", 0}, {"tasks", records}});
        settle();
    }
    // The ids come in the order the controller shows the tasks, so comparing them also tests the
    // sorting.
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& t : tasks().tasks()) out.push_back(t->getTaskId());
        return out;
    }
    int statusOf(int id) {
        for (const auto& t : tasks().tasks()) {
            if (t->getTaskId() == id) return t->getStatus();
        }
        // No task in these tests has the status -1, so a missing task cannot pass for one in the
        // expected state.
        return -1;
    }
};

TEST_F(LobbyTaskControllerTest, TakeAllListsEveryClaimableTaskOnlyWhenAShareTaskIsAmongThem) {
    record({L::TASK_SHOW_RED, L::TASK_HIDE_RED});
    tasks().isAllReceive();
    EXPECT_TRUE(events.empty()) << "no list, no dot";
    list({task(1, 1, 1), task(2, 1, 1), task(3, 1, 0)});
    EXPECT_EQ(eventsNamed(L::TASK_SHOW_RED).size(), 1u);
    tasks().requestGetAwards();
    settle();
    // A default Json is null, so the claim is sent with no request list at all.
    EXPECT_EQ(bodies("task.takeAwards").back(), Json()) << "no share task: the server chooses";

    // All three tasks are claimable, and the types come in the order 1, 2, 3. The claims must come
    // out as type 3, then 1, then 2, that is ids 2, 1, 4, and only the task of type 2 is marked as
    // a share.
    list({task(1, 1, 1), task(4, 2, 1), task(2, 3, 1)});
    tasks().requestGetAwards();
    settle();
    const Json claims = bodies("task.takeAwards").back()["request"];
    EXPECT_EQ(claims, Json::array({{{"id", 2}, {"isAd", false}, {"isShare", false}},
                                   {{"id", 1}, {"isAd", false}, {"isShare", false}},
                                   {{"id", 4}, {"isAd", false}, {"isShare", true}}}));
}

TEST_F(LobbyTaskControllerTest, GrantedAwardsAreSummedByItemInFirstAppearanceOrder) {
    list({task(1, 1, 1, {{{"itemId", 19}, {"num", 100}}}),
          task(2, 1, 1, {{{"itemId", 19}, {"num", 50}}, {{"itemId", 108}, {"num", 1}}}),
          task(3, 1, 1, {{{"itemId", 7}, {"num", 1}}})});
    tasks().requestGetAwards();
    settle();
    // Tasks 1 and 2 are granted and task 3 is refused. Item 19 adds up to 100 + 50 = 150 and
    // stands before item 108, which first appears in task 2; item 7 belongs to the refused task
    // and must not be shown.
    reply("task.takeAwards",
          {{"statusCode", 0}, {"awardResult", {granted(1), granted(2), {{"id", 3}, {"status", 2}, {"errMsg", "no"}}}}});
    settle();
    EXPECT_EQ(openings(kAward), (std::vector<Json>{{{{"itemId", 19}, {"num", 150}}, {{"itemId", 108}, {"num", 1}}}}));
    EXPECT_EQ(toasts(), std::vector<std::string>{T::CLAIMED_TEXT});
    EXPECT_EQ(statusOf(1), 2);
    EXPECT_EQ(statusOf(3), 1) << "a refused result moves nothing";
    // Task 3 is still claimable and so stands ahead of the two that are now claimed.
    EXPECT_EQ(ids(), (std::vector<int>{3, 1, 2}));
}

TEST_F(LobbyTaskControllerTest, RepeatableTasksReturnToTheUndoneListUntilTheirLastClaim) {
    Json t = task(1, 1, 1, {{{"itemId", 19}, {"num", 1}}});
    t["repetition"] = 3;
    // The one-element list is built with Json::array because braces around a single Json value can
    // be taken as a copy of that value instead of a list.
    list(Json::array({t}));
    for (int claim = 1; claim <= 3; ++claim) {
        tasks().requestGetAwards({{"id", 1}, {"isAd", false}, {"isShare", false}});
        settle();
        // With a repetition of 3, the first two replies return the task to status 0 and the third
        // gives 2.
        reply("task.takeAwards", {{"statusCode", 0}, {"awardResult", {granted(1, claim < 3 ? 0 : 2)}}});
        settle();
        ASSERT_EQ(tasks().tasks().size(), 1u);
        const auto& shown = tasks().tasks().front();
        EXPECT_EQ(shown->getCompleteTimes(), claim);
        // Progress goes back to 0 while claims are left and stays at 1 after the last one.
        EXPECT_EQ(shown->getCurrent(), claim < 3 ? 0 : 1) << "claim " << claim;
        // Finished again, as the server would find it after more play.
        Json again = shown->record();
        // The copy keeps the completeTimes counted so far, which is how the count goes on from 1
        // to 3 across the reloaded lists. It is taken before list() replaces the tasks that shown
        // refers to.
        again.update({{"status", 1}, {"current", 1}});
        if (claim < 3) list(Json::array({again}));
    }
}

TEST_F(LobbyTaskControllerTest, OnlyTheVideoClaimsOwnReplyIsReadAsItsResult) {
    Json once = task(1, 1, 1, {{{"itemId", 19}, {"num", 1}}});
    Json twice = task(2, 1, 1, {{{"itemId", 19}, {"num", 2}}});
    twice["repetition"] = 2;
    list({once, twice, task(3, 1, 1, {{{"itemId", 19}, {"num", 3}}})});
    ASSERT_TRUE(tasks().hasAD()) << "the desktop's ad service loads at once";

    tasks().requestGetAwards({{"id", 1}, {"isAd", true}, {"isShare", false}, {"adMerchant", "m"}, {"adIncome", 1}});
    // The id is saved before the second claim goes out on the same path, so that the video claim
    // can be answered by its own id later, after the plain one.
    const std::string videoId = sent("task.takeAwards").back().requestId;
    tasks().requestGetAwards({{"id", 3}, {"isAd", false}, {"isShare", false}});
    settle();
    // The plain claim's reply comes while the video claim waits: it is still the plain claim's.
    reply("task.takeAwards", {{"statusCode", 0}, {"awardResult", {granted(3)}}});
    settle();
    EXPECT_EQ(statusOf(3), 2);
    EXPECT_EQ(tasks().adTaskId(), 1);
    // The plain claim's panel is closed first, as the check below expects the video award to be an
    // opening of its own.
    PanelManager::getInstance().closePanel("TaskFinishPanel", true);
    settle();
    // The result has no status and its errMsg is not "OK", yet the claim counts: for a video claim
    // the reply as a whole is the answer. The new status follows from the repetitions, here 1 of
    // 1, so the task becomes 2.
    server().reply(videoId, Json({{"statusCode", 0}, {"awardResult", {{{"id", 1}, {"errMsg", "ignored"}}}}}).dump());
    settle();
    EXPECT_EQ(statusOf(1), 2) << "the last allowed claim: taken";
    EXPECT_EQ(tasks().adTaskId(), std::nullopt);
    EXPECT_EQ(openings(kAward), (std::vector<Json>{{{{"itemId", 19}, {"num", 3}}}, {{{"itemId", 108}, {"num", 9}}}}));

    // Task 2 allows two claims and this is the first, so it returns to 0 and, being unfinished,
    // moves ahead of the claimed tasks.
    tasks().requestGetAwards({{"id", 2}, {"isAd", true}, {"isShare", false}});
    settle();
    reply("task.takeAwards", {{"statusCode", 0}, {"awardResult", {{{"id", 2}}}}});
    settle();
    EXPECT_EQ(statusOf(2), 0) << "a claim is left: back to undone";
    EXPECT_EQ(tasks().tasks().front()->getTaskId(), 2);
    EXPECT_EQ(tasks().tasks().front()->getCurrent(), 0);
}

TEST_F(LobbyTaskControllerTest, ASharedDownloadLinkCompletesItsTaskAndAFailureRevertsItOnce) {
    // The two tasks differ in their extraType, so a share has to be matched against it: the first
    // share below may move task 5 only, and the later one task 6 only.
    const Json share = task(5, 2, 0, Json::array(), {{"4", {{"type", {0}}}}, {"5", {{"type", {1}}}}});
    const Json gameShare = task(6, 2, 0, Json::array(), {{"1", {{"type", {2}}}}, {"4", {{"type", {3}}}}});
    list({share, gameShare});
    EventUtils::dispatchEvent(L::TASK_FINISH_SHARE, {{"sharePlatType", 1}, {"shareFuncType", 6}});
    settle();
    EXPECT_EQ(bodies("task.setShareTaskStatus"), (std::vector<Json>{{{"id", 5}, {"status", 1}}}));
    EXPECT_EQ(statusOf(5), 1);
    // The first failure sends status 0 for task 5 and clears what there was to revert, so the
    // second has to send nothing.
    EventUtils::dispatchEvent(L::TASK_SHARE_FAILURE);
    EventUtils::dispatchEvent(L::TASK_SHARE_FAILURE);
    settle();
    EXPECT_EQ(bodies("task.setShareTaskStatus"),
              (std::vector<Json>{{{"id", 5}, {"status", 1}}, {{"id", 5}, {"status", 0}}}))
        << "the second failure finds nothing to revert";
    EXPECT_EQ(statusOf(5), 0);
    EXPECT_EQ(tasks().tasks().back()->getCurrent(), 0);

    // A game share counts only after a room of the task's game.
    EventUtils::dispatchEvent(L::TASK_FINISH_SHARE, {{"sharePlatType", 2}, {"shareFuncType", 3}});
    settle();
    // The total is still the two requests from before, so this share sent nothing.
    EXPECT_EQ(bodies("task.setShareTaskStatus").size(), 2u);
    // The room's end supplies the game and also has the list fetched again, hence the reply that
    // follows. The same share event then counts for task 6.
    push("room.finish", {{"room", {{"code", 1}, {"game", "pdk"}}}});
    settle();
    reply("task.getPlatformTask", {{"statusCode", 0}, {"tasks", {share, gameShare}}});
    settle();
    EventUtils::dispatchEvent(L::TASK_FINISH_SHARE, {{"sharePlatType", 2}, {"shareFuncType", 3}});
    settle();
    EXPECT_EQ(bodies("task.setShareTaskStatus").back(), Json({{"id", 6}, {"status", 1}}));
}

TEST_F(LobbyTaskControllerTest, AFailedListKeepsTheOldOne) {
    list(Json::array({task(1, 1, 0)}));
    tasks().updateAllTasks();
    settle();
    // The last argument makes this a failed answer. Its empty body must not be read as an empty
    // list, which would drop task 1.
    server().reply(sent("task.getPlatformTask").back().requestId, "{}", 7);
    settle();
    EXPECT_EQ(ids(), std::vector<int>{1});
}

}  // namespace
