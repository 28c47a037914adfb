/*
 * Checks that starting the game a second time changes nothing, and that a comeback event gets
 * through the push queue only when its room belongs to this game.
 */
#include <algorithm>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "core/message/MessageCenter.h"

namespace {

using GameStartTest = RoundTestBed;

TEST_F(GameStartTest, StartsOncePerRun) {
    phz::PHZNamespace* first = phz::PHZNamespace::find();
    phz::PHZGameController* controller = first->gameplayCtl.get();
    phz::run();
    EXPECT_EQ(phz::PHZNamespace::find(), first);
    EXPECT_EQ(first->gameplayCtl.get(), controller) << "no second set of controllers";
    const auto& groups = MessageCenter::getInstance().getGroupOrder();
    // A second registration of the group would make this count 2.
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "phz"), 1);
    EXPECT_TRUE(EventUtils::hasListener("PHZ_CUSTOM_EVENT", phz::eventIdx::EVENT_COMEBACK));
}

// The comeback reaches the round controller only through the push queue, which drops it when the
// room is of another game.
TEST_F(GameStartTest, AComebackOfAnotherGameIsDroppedByTheQueue) {
    Json room = room_records::twoSeats();
    room["config"]["game"] = "pdk";
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_COMEBACK, {{"data", room}});
    // The predicate never holds, so the pump uses its full allowance and the queue gets its turns
    // before the absence of a room is checked.
    hd_.pumpUntil([] { return false; }, 0.f, 10);
    EXPECT_FALSE(data().isGetRoomData());
    EXPECT_EQ(table(), nullptr);

    // Only the game name differs from the dropped push.
    room["config"]["game"] = "tosk";
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_COMEBACK, {{"data", room}});
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(data().getRoomCode(), 654321);
}

}  // namespace
