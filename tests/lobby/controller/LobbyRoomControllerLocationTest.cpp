/*
 * Drives the room controller's location code by direct calls: asking for a fix, turning platform
 * answers into records, applying room pushes to players, and logging. The fixture puts its own
 * `now` in place of the device clock and listens for two events, so a test moves time by changing
 * a field and reads the outcome from `fixesAsked` and `locationEvents`. The controller is reached
 * through getInstance and the clock and listeners are set globally, so the destructor has to take
 * both back out.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/config/CMNEventConfig.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/LobbyRoomController.h"
#include "names/LobbyEventConfig.h"
#include "sdk/NativeBridge.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class LobbyRoomControllerLocationTest : public eng::test::HeadlessDirectorTest {
protected:
    LobbyRoomControllerLocationTest() {
        TimeUtils::setDeviceClock([this] { return now; });
        EventUtils::registeEventListener(kTag, CMNEventConfig::CMN_EVT_ONCELOCATION,
                                         [this](const Json& e) { fixesAsked.push_back(e["data"]); });
        EventUtils::registeEventListener(kTag, LobbyEventConfig::PLAYER_LOCATION,
                                         [this](const Json&) { ++locationEvents; });
    }
    ~LobbyRoomControllerLocationTest() override {
        EventUtils::removeAllListeners(kTag);
        // The installed clock reads `now` of this object, so it must be removed before the object
        // goes; a later time query would otherwise read a destroyed field.
        TimeUtils::setDeviceClock(nullptr);
    }

    static constexpr const char* kTag = "LobbyRoomControllerLocationTest";
    int64_t now = 1700000000;
    std::vector<Json> fixesAsked;
    int locationEvents = 0;
};

// Two calls at 1700000000 raise a single request; the call at 1700000001 raises the second.
TEST_F(LobbyRoomControllerLocationTest, OneFixIsAskedPerClockSecond) {
    LobbyRoomController& rooms = LobbyRoomController::getInstance();
    rooms.gpsRun();
    rooms.gpsRun();
    EXPECT_EQ(fixesAsked.size(), 1u);
    now += 1;
    rooms.gpsRun();
    ASSERT_EQ(fixesAsked.size(), 2u);
    // The request carries the key of a registered callback, and that key must still be known when
    // the platform answers.
    EXPECT_TRUE(EventCallbacks::getInstance().has(fixesAsked[1]["callback"]));
}

TEST_F(LobbyRoomControllerLocationTest, AnswersBecomeLocationRecordsByPlatform) {
    const Json android = {{"location",
                           {{"province", "湖南"},
                            {"city", "长沙"},
                            {"district", "岳麓"},
                            {"street", "麓山路"},
                            {"altitude", 50},
                            {"longitude", 112.9},
                            {"latitude", 28.2},
                            {"accuracy", 30}}}};
    // Here the coordinates sit one level deeper, under `coordinate`, and the address comes in
    // `reGeocode` beside `location`; the Android answer keeps both in `location`.
    const Json ios = {
        {"location", {{"altitude", 50}, {"coordinate", {{"longitude", 112.9}, {"latitude", 28.2}}}}},
        {"reGeocode", {{"province", "湖南"}, {"city", "长沙"}, {"district", "岳麓"}, {"street", "麓山路"}}}};
    // Seven fields make a record: the Android answer's `accuracy` of 30 is dropped. The desktop
    // case feeds this same record in and expects it back unchanged.
    const Json expected = {{"province", "湖南"}, {"city", "长沙"},     {"district", "岳麓"}, {"street", "麓山路"},
                           {"altitude", 50},     {"longitude", 112.9}, {"latitude", 28.2}};
    struct Case {
        const char* name;
        Json answer;
        const char* platform;
        Json record;  // null: nothing to report
    };
    const Case cases[] = {
        {"android", android, NativeBridge::PLATFORM_ANDROID, expected},
        {"android in didUpdate", {{"didUpdate", android}}, NativeBridge::PLATFORM_ANDROID, expected},
        {"android without location", {{"code", 12}}, NativeBridge::PLATFORM_ANDROID, nullptr},
        {"ios", ios, NativeBridge::PLATFORM_IOS, expected},
        {"ios without reGeocode", {{"location", ios["location"]}}, NativeBridge::PLATFORM_IOS, nullptr},
        {"desktop", expected, NativeBridge::PLATFORM_WINDOWS, expected},
    };
    for (const Case& c : cases) {
        auto record = LobbyRoomController::locationFromAnswer(c.answer, c.platform);
        if (c.record.is_null()) {
            EXPECT_FALSE(record) << c.name;
        } else {
            ASSERT_TRUE(record) << c.name;
            EXPECT_EQ(*record, c.record) << c.name;
        }
    }
}

TEST_F(LobbyRoomControllerLocationTest, RoomLocationsReachOnlyTheCurrentRoom) {
    LobbyRoomController& rooms = LobbyRoomController::getInstance();
    const Json room = {{"code", "123456"},
                       {"seats", {"u1", "u2"}},
                       {"players", {{{"guid", "u1"}}, {{"guid", "u2"}}}},
                       {"config", {{"maxPlayers", 2}}}};
    rooms.setCurRoom(std::make_unique<RoomData>(room, "u1"));
    const Json located = {{"city", "长沙"}, {"longitude", 112.9}, {"latitude", 28.2}};

    // "u2" sits in both rooms, so the room code alone has to keep this location away from the
    // current room's player.
    rooms.processRoomLocation({{"room", {{"code", "654321"}, {"players", {{{"guid", "u2"}, {"location", located}}}}}}});
    EXPECT_FALSE(rooms.getCurRoom()->getPlayerByUid("u2")->isLocation());
    EXPECT_EQ(locationEvents, 0) << "another room's locations change nothing";

    rooms.processRoomLocation({{"room", {{"code", "123456"}, {"players", {{{"guid", "u2"}, {"location", located}}}}}}});
    EXPECT_TRUE(rooms.getCurRoom()->getPlayerByUid("u2")->isLocation());
    EXPECT_EQ(locationEvents, 1);

    // An empty city makes the player count as not located even though both coordinates are there.
    // The event is still raised, taking the count from 1 to 2, so views can drop the old place.
    Json noCity = located;
    noCity["city"] = "";
    rooms.processRoomLocation({{"room", {{"code", "123456"}, {"players", {{{"guid", "u2"}, {"location", noCity}}}}}}});
    EXPECT_FALSE(rooms.getCurRoom()->getPlayerByUid("u2")->isLocation());
    EXPECT_EQ(locationEvents, 2);
}

// The log file may be uploaded: a fix arriving and being reported leaves no coordinate in it.
TEST_F(LobbyRoomControllerLocationTest, NoCoordinateReachesTheLogFile) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("phz_gpslog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block ends the log manager and closes the reader before the directory is
        // removed.
        LogManager logs(dir.string());
        LobbyRoomController::getInstance().onLocationAnswer(
            {{"city", "长沙"}, {"longitude", 112.987654}, {"latitude", 28.123456}});
        logs.flush();
        std::ifstream file(logs.getFilePath());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Finding the message proves the log was written and read, without which the two absence
        // checks would pass on an empty file.
        EXPECT_NE(text.find("gps fix received"), std::string::npos);
        // A prefix is searched so that a shortened number such as 112.988 is caught as well as the
        // full one.
        EXPECT_EQ(text.find("112.98"), std::string::npos);
        EXPECT_EQ(text.find("28.12"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
