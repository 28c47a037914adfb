/*
 * Drives the push queue by hand on a virtual clock and checks when, in what order and on which
 * record its handlers run. Pushes go in while the queue is paused, stopped or running; run() hands
 * out the first waiting one immediately and a timer releases the rest 0.1 s apart. Admission comes
 * before queueing, so a dropped push neither runs nor takes a slot, while a push that opens or
 * restores a round bypasses the wait and clears what was queued. The last test does without the
 * fixture because it needs the state before a room has been loaded.
 */
#include "RoomRecords.h"
#include "RoundTestBed.h"

namespace {

using phz::PHZMQController;

// The queue on its own: a room is in the records so that pushes for its code are admitted, and
// each item notes the virtual time it ran at.
class PushQueueTest : public RoundTestBed {
protected:
    PushQueueTest() { data().processGameData(room_records::twoSeats(), kSelf, false); }

    // The code is the loaded room's, since a push with another code would be dropped at admission
    // and never reach `ran`.
    void pushNumbered(int n, const std::string& path = "room.observe") {
        mq().push(
            {{"room", {{"code", 654321}}}, {"n", n}},
            [this](const Json& d) {
                ran.push_back({d["n"], clock_});
            },
            path);
    }
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& r : ran) out.push_back(r.first);
        return out;
    }
    // The number of each push that ran, with the virtual time it ran at, in order of execution.
    std::vector<std::pair<int, double>> ran;
};

// The ring starts with 20 slots, so the 21st of the 25 pushes forces it to grow while the earlier
// ones still wait.
TEST_F(PushQueueTest, AFullRingGrowsSoThatOrderIsKept) {
    mq().pause();
    for (int i = 1; i <= 25; ++i) pushNumbered(i);
    EXPECT_TRUE(ran.empty()) << "nothing runs ahead of the waiting pushes";
    EXPECT_EQ(mq().getSize(), 25);
    EXPECT_GE(mq().getCapacity(), 25);

    mq().run();
    ASSERT_EQ(ran.size(), 1u) << "the first runs at once";
    // Item 1 ran inside run(), so 24 items remain at 0.1 s each: 2.4 s, with a little to spare.
    advance(2.6);
    std::vector<int> expected(25);
    for (int i = 0; i < 25; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(order(), expected);
    for (std::size_t i = 1; i < ran.size(); ++i)
        EXPECT_NEAR(ran[i].second - ran[i - 1].second, 0.1, 0.02) << "item " << i + 1;
    EXPECT_FALSE(mq().hasTimer()) << "the timer ends once the queue is empty";
}

TEST_F(PushQueueTest, PauseStopsTheFlowAndRunRestartsItAtOnce) {
    mq().run();
    mq().pause();
    for (int i = 1; i <= 4; ++i) pushNumbered(i);
    mq().run();
    // Item 1 runs inside run() and item 2 at 0.1 s; item 3 would be due at 0.2 s, after this
    // window.
    advance(0.12);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    mq().pause();
    advance(1.0);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    const double resumed = clock_;
    // The second paused or not yet elapsed gap is not waited out: item 3 runs inside this call, at
    // the very time noted above.
    mq().run();
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_DOUBLE_EQ(ran.back().second, resumed);
}

TEST_F(PushQueueTest, RunWithNothingWaitingStartsNoTimerAndAFailingHandlerStopsNothing) {
    mq().run();
    EXPECT_FALSE(mq().hasTimer());
    pushNumbered(1);
    EXPECT_EQ(order(), std::vector<int>{1}) << "a push into a running, idle queue runs at once";
    mq().pause();
    // The exception has to be caught within the queue: this push is the first to run, inside run()
    // below, and item 2 must still follow 0.1 s later.
    mq().push(
        {{"room", {{"code", 654321}}}}, [](const Json&) { throw std::runtime_error("handler fault"); }, "room.make");
    pushNumbered(2);
    mq().run();
    advance(0.25);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
}

// An idle queue's push runs on the caller's record; one that has to wait keeps a copy of its own
// (the pushes here are temporaries), and a push raised by a handler that paused the queue waits.
TEST_F(PushQueueTest, AnIdlePushRunsOnTheCallersRecordAndAWaitingOneOnItsOwnCopy) {
    mq().run();
    const Json idle = {{"room", {{"code", 654321}}}, {"n", 1}};
    const Json* seen = nullptr;
    mq().push(
        idle, [&](const Json& d) { seen = &d; }, "room.observe");
    // Comparing addresses, not contents, proves that the handler was given the caller's object and
    // no copy.
    EXPECT_EQ(seen, &idle);

    mq().push(
        idle,
        [this](const Json&) {
            mq().pause();
            pushNumbered(2);
        },
        "room.make");
    EXPECT_TRUE(ran.empty()) << "the push its handler raised waits while the queue is paused";
    // Only the push raised by the handler is counted; the one whose handler was running takes no
    // slot.
    EXPECT_EQ(mq().getSize(), 1);
    pushNumbered(3);
    mq().run();
    advance(0.25);
    EXPECT_EQ(order(), (std::vector<int>{2, 3})) << "the waiting copies outlived the records they were pushed with";
    EXPECT_FALSE(mq().hasTimer());
    EXPECT_EQ(mq().getSize(), 0);
}

TEST_F(PushQueueTest, TheStatusLinesTellTheRingAsItStands) {
    mq().pause();
    // Two pushes from an empty ring put the back index at 2 and leave the front at 0; the status
    // printed as 2 is the paused one.
    pushNumbered(1);
    pushNumbered(2);
    testing::internal::CaptureStdout();
    mq().catStatus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[PHZMQCONTROLLER] #self._mqBuff: 20. >>\n"
              "[PHZMQCONTROLLER] self._size: 2. >>\n"
              "[PHZMQCONTROLLER] self._front: 0. >>\n"
              "[PHZMQCONTROLLER] self._back: 2. >>\n"
              "[PHZMQCONTROLLER] self._perTriggerTime: 0. >>\n"
              "[PHZMQCONTROLLER] self._updateInv: 0.1. >>\n"
              "[PHZMQCONTROLLER] self._status: 2. >>\n");
}

TEST_F(PushQueueTest, ANewRoundOrComebackEmptiesTheQueueAndRunsAtOnce) {
    mq().pause();
    pushNumbered(1);
    pushNumbered(2);
    int inits = 0;
    // Neither the pause nor the foreign code 1 holds this push back, because a new round is
    // admitted by its game and not by the current room's code.
    mq().push(
        {{"room", {{"code", 1}, {"config", {{"game", "tosk"}}}}}}, [&](const Json&) { ++inits; }, "room.init");
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(mq().getSize(), 0);
    EXPECT_EQ(mq().getStatus(), PHZMQController::STOP);
    // The queue is stopped now, so this item waits, and the comeback below must throw it away too.
    pushNumbered(3);
    mq().push(
        {{"data", {{"data", {{"room", {{"config", {{"game", "phz"}}}}}}}}}}, [&](const Json&) { ++inits; },
        "room.sync");
    EXPECT_EQ(inits, 2);
    mq().run();
    advance(0.5);
    EXPECT_TRUE(ran.empty()) << "waiting items of the old round are discarded unrun";
}

TEST_F(PushQueueTest, AdmissionDropsOtherGamesAndOtherRooms) {
    struct Case {
        const char* path;
        Json record;
    };
    // Each record breaks one admission rule: a new round or comeback with another game or none
    // where it is looked for, or an ordinary push whose code is a different room's, sits outside
    // "room", or is not a number.
    const Case dropped[] = {
        {"room.init", {{"room", {{"code", 1}, {"config", {{"game", "xq"}}}}}}},
        {"room.init", {{"room", {{"code", 1}}}}},
        {"room.sync", {{"data", {{"data", {{"code", 1}}}}}}},
        {"room.sync", {{"data", {{"data", {{"config", {{"game", "mj"}}}}}}}}},
        {"room.observe", {{"room", {{"code", 111111}}}}},
        {"room.observe", {{"code", 654321}}},
        {"room.make", {{"room", {{"code", "65432x"}}}}},
    };
    mq().pause();
    pushNumbered(1);
    for (const Case& c : dropped) {
        bool called = false;
        mq().push(
            c.record, [&](const Json&) { called = true; }, c.path);
        EXPECT_FALSE(called) << c.path << " " << c.record.dump();
    }
    EXPECT_EQ(mq().getSize(), 1) << "dropped pushes leave the queue as it was";
    EXPECT_EQ(mq().getStatus(), PHZMQController::PAUSE);
    // A code sent as text still matches when it is the same number, unlike "65432x" above.
    EXPECT_TRUE(PHZMQController::admits("room.observe", {{"room", {{"code", "654321"}}}}));
}

TEST(PushQueueWithoutRoom, EveryPushButANewRoundIsDroppedBeforeTheFirstRoom) {
    eng::test::HeadlessDirector hd;
    phz::run();
    phz::PHZMQController& mq = *phz::PHZNamespace::find()->mqCtl;
    // A code of -1 must not match the records' "no room" code.
    EXPECT_FALSE(PHZMQController::admits("room.observe", {{"room", {{"code", -1}}}}));
    // With the queue running, an admitted push would be handled inside push(), so `called` staying
    // false shows that it was dropped and is not merely waiting.
    mq.run();
    bool called = false;
    mq.push(
        {{"room", {{"code", -1}}}}, [&](const Json&) { called = true; }, "room.observe");
    EXPECT_FALSE(called);
}

}  // namespace
