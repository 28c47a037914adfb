/*
 * Builds task lists from small records and compares their order as strings of one-letter names.
 * Incoming tasks are placed by type into one list per status, and the display list joins those
 * lists and filters them by game tag. Claiming a task takes a copy out of one list and adds it to
 * another, while display lists handed out earlier keep their objects. The last tests cover single
 * tasks: repeated claims and badly formed records.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lobby/model/LobbyTaskData.h"

namespace {

// Tasks named by letters: ids 1, 2, 3 ... in letter order.
Json task(int id, int type, int status = 0, Json extra = Json::object()) {
    return {{"id", id},
            {"type", type},
            {"status", status},
            {"name", std::string(1, char('A' + id - 1))},
            {"extraType", std::move(extra)}};
}

Json tagged(std::vector<int> tags) {
    return {{"1", {{"type", tags}}}};
}

// Joins the names in list order, so a single string comparison checks order, missing tasks and
// duplicates at once.
std::string names(const LobbyTaskData::Tasks& list) {
    std::string out;
    for (const auto& t : list) out += t->getTaskName();
    return out;
}

TEST(LobbyTaskDataTest, InsertionOrderFollowsTheTaskTypes) {
    struct Case {
        std::vector<int> types;
        const char* order;
    };
    // Type 3 goes to the front and type 2, a share task, to the end. Type 1 goes before a share
    // task, but not before the front entry. The first case grows as A, AB, CAB, CDAB, CDABE.
    const Case cases[] = {
        {{2, 1, 3, 1, 2}, "CDABE"},
        {{1, 1, 2, 3, 1, 2}, "DABECF"},
        // An ordinary task never passes the front entry, even a share task there.
        {{2, 1}, "AB"},
        {{7, 1, 2, 1}, "ABDC"},
    };
    for (const Case& c : cases) {
        Json tasks = Json::array();
        for (size_t i = 0; i < c.types.size(); ++i) tasks.push_back(task(int(i) + 1, c.types[i]));
        LobbyTaskData data(tasks);
        EXPECT_EQ(names(data.listOf(0)), c.order) << tasks.dump();
    }
}

TEST(LobbyTaskDataTest, DisplayListPutsShareTasksBehindOrdinaryOnesPerStatus) {
    // Undone: D A B E C F (C and F share tasks); claimable: G (share) then H; taken: I.
    Json tasks = Json::array({task(1, 1), task(2, 1), task(3, 2), task(4, 3), task(5, 1), task(6, 2), task(7, 2, 1),
                              task(8, 1, 1), task(9, 1, 2), task(10, 1, 5)});
    LobbyTaskData data(tasks);
    // Claimable tasks come first, then undone, then taken ones. In the claimable list G stands
    // before H, but the display puts the ordinary H ahead of the share task G.
    EXPECT_EQ(names(data.getAllTasks({})), "HGDABECFI") << "status 5 is in no list";
    EXPECT_EQ(names(data.getShareTask()), "GCF");
}

TEST(LobbyTaskDataTest, GameTagsDecideWhatIsShownAndATaskAppearsOnce) {
    // B with tag 0 and D with no tags show under both filters. A needs 1 or 3, C and E need 2.
    Json tasks = Json::array({task(1, 1, 0, tagged({1, 3})), task(2, 1, 0, tagged({0})), task(3, 1, 0, tagged({2})),
                              task(4, 2, 0, tagged({})), task(5, 2, 0, tagged({2}))});
    LobbyTaskData data(tasks);
    EXPECT_EQ(names(data.getAllTasks({1, 3})), "ABD") << "two active tags, one row";
    // getShareTask() takes no tags: it follows the filter of the getAllTasks() call before it, so
    // the order of these two lines matters.
    EXPECT_EQ(names(data.getShareTask()), "D") << "an inactive share task counts for nothing";
    EXPECT_EQ(names(data.getAllTasks({2})), "BCDE");
}

TEST(LobbyTaskDataTest, TakeNodeHandsOutACopyAndLeavesEarlierObjectsAlone) {
    LobbyTaskData data(Json::array({task(1, 1, 1), task(2, 1, 1)}));
    const LobbyTaskData::Tasks shown = data.getAllTasks({});
    // Takes the entry that matches the shown task out of its list and returns a separate object,
    // so the status change below can't reach the task on display.
    LobbyTaskData::Task copy = data.takeNode(*shown[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), shown[0].get());
    copy->setStatus(2);
    // The copy is in no list until it is added here, under the number of its new status.
    data.addTaskNode(2, copy);
    EXPECT_EQ(shown[0]->getStatus(), 1) << "the display list keeps its values until rebuilt";
    EXPECT_EQ(names(data.listOf(1)), "B");
    EXPECT_EQ(names(data.listOf(2)), "A");
    EXPECT_EQ(data.takeNode(*shown[0]), nullptr) << "no longer in the claimable list";
}

TEST(LobbyTaskDataTest, RepeatedClaimsResetProgressUntilTheLastOne) {
    TaskData t({{"id", 1}, {"current", 5}, {"target", 5}, {"repetition", 3}, {"completeTimes", 0}});
    std::vector<int> currents;
    // After claims 1 and 2 of 3 the progress goes back to 0. After the third no repetition is left
    // and the 5 stays.
    for (int claim = 0; claim < 3; ++claim) {
        t.setCurrent(5);
        t.updateCompleteTimes();
        t.resetCurrent();
        currents.push_back(t.getCurrent());
    }
    EXPECT_EQ(currents, (std::vector<int>{0, 0, 5})) << "the third claim leaves the progress full";
    EXPECT_EQ(t.getCompleteTimes(), 3);
    // A fourth update must not count past the repetition of 3.
    t.updateCompleteTimes();
    EXPECT_EQ(t.getCompleteTimes(), 3);

    // One claim uses up a repetition of 1, so the status becomes 2. With 2 repetitions one is left
    // and the status returns to 0.
    for (auto [repetition, status] : {std::pair{1, 2}, std::pair{2, 0}}) {
        TaskData ad({{"repetition", repetition}, {"completeTimes", 0}, {"current", 1}, {"status", 1}});
        ad.updateCompleteTimes();
        ad.resetCurrent();
        ad.setAdTaskStatus();
        EXPECT_EQ(ad.getStatus(), status) << "repetition " << repetition;
    }
}

TEST(LobbyTaskDataTest, BadRecordsReadAsEmpty) {
    TaskData t({{"current", 3}, {"target", 0}, {"extraType", {{"4", {{"type", {1, "x", 6}}}}, {"2", 7}}}});
    EXPECT_DOUBLE_EQ(t.getProgress(), 1.0) << "a target of 0 asks for nothing";
    EXPECT_EQ(t.getShare(), (std::vector<int>{1, 6})) << "values that are not numbers are skipped";
    EXPECT_TRUE(t.getMode().empty());
    EXPECT_TRUE(t.getAwards().is_array());
    EXPECT_DOUBLE_EQ(TaskData({{"current", 1}, {"target", 4}}).getProgress(), 0.25);
    // The tasks come as an object instead of an array, which gives an empty list.
    EXPECT_EQ(names(LobbyTaskData(Json{{"tasks", 1}}).getAllTasks({})), "");
}

}  // namespace
