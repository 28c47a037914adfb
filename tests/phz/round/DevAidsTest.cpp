/*
 * Checks two aids for developers against a running round: playing back a saved log of server
 * pushes, and keeping a short list of error texts together with the panel that shows it. A log is
 * built as JSON, written to the writable folder and given to the player by path; the test then
 * moves time on and looks at the table's data and the raised events. Both tests ask
 * DevAids::builtIn() early and, where it is false, check only that nothing was played or kept.
 */
#include <algorithm>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "config/Host.h"
#include "engine/services/FileUtils.h"
#include "phz/round/DevAids.h"
#include "phz/round/controller/PHZDebugController.h"
#include "phz/round/controller/SingleGameController.h"
#include "phz/views/panel/func/debug/DebugPanel.h"
#include "platform/PlatformManager.h"

namespace {

using phz::DevAids;
using phz::SingleGameController;
namespace E = phz::eventIdx;

// A developer's build, in the development environment (the edition's default is the release one).
class DevAidsTest : public RoundTestBed {
protected:
    DevAidsTest() { PlatformManager::getInstance().hostGlobals().HOST_ENV = Host::HOST_ENV_DEV; }
    SingleGameController& player() { return *ns().singleGameCtl; }
    std::string writeLog(const Json& log) {
        const std::string path = hd_.director().getService<eng::FileUtils>().getWritablePath() + "dev_aids_log.json";
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(hd_.director().getService<eng::FileUtils>().writeStringToFile(log.dump(), path));
        return path;
    }
    // Two rooms of one log: room 654321 opens and finishes, room 777 only opens.
    Json twoRooms() const {
        Json finish = room_records::twoSeats();
        finish["playingState"] = 1;
        finish["finishInfo"] = {{"settleInfo", R"({"agentInfo":[]})"}};
        // Records play half a second apart, so with the init at 0 the emoji falls at 0.5 and the
        // finish at 1.0. The observe gives the pause after the finish a record to end on.
        const Json first = Json::array({{{"path", "room.init"}, {"data", {{"room", room_records::twoSeats()}}}},
                                        {{"path", "room.emoji"}, {"data", Json::object()}},
                                        {{"path", "room.finish"}, {"data", {{"room", finish}}}},
                                        {{"path", "room.observe"}, {"data", {{"room", {{"code", 654321}}}}}}});
        const Json second = Json::array({{{"path", "room.init"}, {"data", {{"room", room_records::threeSeats(777)}}}}});
        return {{"replayList",
                 Json::array({{{"code", 654321}, {"record", first}}, {{"code", "777"}, {"record", second}}})}};
    }
};

TEST_F(DevAidsTest, TheLogPlayerFeedsTheRecordsAtItsPaceAndOnlyOutsideShippedAndReleaseBuilds) {
    const std::string log = writeLog(twoRooms());
    if (!DevAids::builtIn()) {
        EXPECT_FALSE(player().replayByLog(log));
        EXPECT_FALSE(data().isGetRoomData());
        return;
    }
    EXPECT_FALSE(player().replayByLog(log, "404")) << "no such room";
    EXPECT_FALSE(player().replayByLog(log + ".missing"));

    ASSERT_TRUE(player().replayByLog(log));
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(data().getRoomCode(), 654321);
    record(E::EVENT_SETTLEMENT_A);
    advance(0.5);  // the emoji has no handler: skipped, its half second kept
    advance(0.55);
    // The result's next-frame clean-up raises the ting light after it, so look for it.
    ASSERT_TRUE(std::any_of(raised.begin(), raised.end(), [](const Raised& r) {
        return r.name == E::EVENT_SETTLEMENT_A;
    })) << "the finish follows one second after the init";
    // The finish played at about 1.0, so its five seconds end at about 6.0: 1.05 + 4.9 = 5.95 is
    // just before that, and 0.8 more is past it.
    advance(4.9);
    EXPECT_TRUE(player().isPlaying()) << "five seconds after a finish";
    advance(0.8);
    EXPECT_FALSE(player().isPlaying()) << "only the first room is played without a code";

    ASSERT_TRUE(player().replayByLog(log, "777"));
    advance(0.1);
    EXPECT_EQ(data().getRoomCode(), 777);

    for (const char* env : {Host::HOST_ENV_DEV, Host::HOST_ENV_TEST}) EXPECT_TRUE(DevAids::allowedIn(env)) << env;
    for (const char* env : {Host::HOST_ENV_BETA, Host::HOST_ENV_PRODUCTION})
        EXPECT_FALSE(DevAids::allowedIn(env)) << env;
}

TEST_F(DevAidsTest, TheErrorListKeepsTheElevenNewest) {
    phz::PHZDebugController& debug = *ns().debugCtl;
    // Thirteen texts against a limit of eleven push out the two oldest, e1 and e2, so the list
    // runs from e3 to e13.
    for (int i = 1; i <= 13; ++i) debug.addError("e" + std::to_string(i));
    if (!DevAids::builtIn()) {
        EXPECT_TRUE(debug.getErrorList().empty());
        return;
    }
    ASSERT_EQ(debug.getErrorList().size(), 11u);
    EXPECT_EQ(debug.getErrorList().front(), "e3");
    EXPECT_EQ(debug.getErrorList().back(), "e13");
    // Every addition opened the panel or handed it the list again: one row per kept text.
    auto panel = [] { return dynamic_cast<DebugPanel*>(PanelManager::getInstance().getPanel("DebugPanel")); };
    // The panel takes some frames to open, and its rows are counted only once it has a layout, so
    // both are waited for.
    ASSERT_TRUE(hd_.pumpUntil([&] { return panel() && panel()->layout(); }));
    EXPECT_EQ(panel()->rowCount(), 11u);
}

}  // namespace
