// The demo world's club records as the record screens ask for them: a day's 45 rooms in pages,
// every filter, members only, the same records behind club.getRecord, their rounds as replays,
// and the world's rules that replay every round, the one of 19 digits as text.
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubRecords.h"
#include "peer/PeerClubStore.h"
#include "peer/PeerScenario.h"

namespace {

using Json = peer::PeerClubStore::Json;
constexpr const char* kOwner = "70001";

Json file(const std::string& name) {
    std::ifstream in(std::string(PHZ_SOURCE_DIR) + "/res/peer/" + name);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

class PeerClubRecordsTest : public ::testing::Test {
protected:
    peer::PeerClubStore store;
    // Lays the club section of the records file over that of the world. The update works on whole
    // top-level keys: one present in both files is taken from the second.
    Json config = [] {
        Json c = file("club.json")["club"];
        c.update(file("club_records.json")["club"]);
        return c;
    }();
    // The window runs from local midnight for 24 hours, in milliseconds. It is worked out on each
    // call because the records are placed relative to the current day.
    static Json today() {
        const std::time_t now = std::time(nullptr);
        std::tm day{};
        localtime_r(&now, &day);
        day.tm_hour = day.tm_min = day.tm_sec = 0;
        // Lets mktime find out whether summer time holds at midnight; keeping the value for the
        // present hour could shift the start by an hour on a day of change.
        day.tm_isdst = -1;
        const long long start = static_cast<long long>(std::mktime(&day)) * 1000;
        return Json{{"startTime", start}, {"endTime", start + 86400000LL}};
    }
    peer::PeerClubStore::Outcome ask(const std::string& path, Json body, const std::string& guid = kOwner) {
        body["clubId"] = 800001;
        // Runs after the caller's fields are in place, so today's window replaces any times they
        // carry.
        body.update(today(), true);
        if (!body.contains("count")) body["count"] = 20;
        return store.request(guid, path, body, config);
    }
    Json records(Json body) { return ask("club.getRecords", std::move(body)).body["records"]; }
    Json replays(Json body) { return ask("club.getReplays", std::move(body)).body["replays"]; }
};

TEST_F(PeerClubRecordsTest, ADaysRoomsInPagesNewestFirst) {
    std::set<std::string> ids;
    long long last = 0;
    // Asks for skips of 0, 20 and 40, room for 60 rows, so 45 distinct rooms mean that the last
    // page is short and nothing was cut off.
    for (int skip = 0; skip < 60; skip += 20) {
        for (const Json& r : records({{"skip", skip}})) {
            // The insert reports false for an id already seen, which catches a room repeated on
            // two pages.
            EXPECT_TRUE(ids.insert(r["_id"].get<std::string>()).second);
            const long long end = r["endTime"].get<long long>();
            EXPECT_TRUE(last == 0 || end <= last) << "newest first";
            // std::time drops the fraction of the second, so one second of slack keeps an end
            // within the current second from failing.
            EXPECT_LE(end, static_cast<long long>(std::time(nullptr)) * 1000 + 1000) << "no room of today ends later";
            last = end;
            EXPECT_TRUE(r["rounds"].is_array() && !r["rounds"].empty());
        }
    }
    EXPECT_EQ(ids.size(), 45u) << "today's rooms; yesterday's stay out of the window";
    EXPECT_EQ(records({{"skip", 40}}).size(), 5u);
    EXPECT_EQ(records({{"count", 1000}}).size(), 45u) << "a page is capped, the day still whole at 50";
}

TEST_F(PeerClubRecordsTest, FiltersNarrowTheDay) {
    const struct {
        const char* name;
        Json body;
        std::size_t found;
    } cases[] = {
        {"a game outside the flags", {{"games", {"xq"}}}, 1},
        {"the room number as text", {{"code", "012345"}}, 1},
        {"a floor", {{"playWayId", "pwA2"}}, 15},
        {"no such room", {{"code", "999999"}}, 0},
    };
    // No count is sent, so a page holds 20 rows; the largest number expected is 15 and can't be
    // hidden by paging.
    for (const auto& c : cases) EXPECT_EQ(records(c.body).size(), c.found) << c.name;
    // The code must belong to one of the seated players; the loop looks for it in each room
    // returned.
    for (const Json& r : records({{"ids", {300005}}, {"count", 50}})) {
        bool seated = false;
        for (const Json& p : r["players"]) seated = seated || p["code"] == 300005;
        EXPECT_TRUE(seated);
    }
    // Compares whole lists: searching by code and by nickname must give the same rooms in the same
    // order.
    EXPECT_EQ(records({{"ids", {300005}}, {"count", 50}}), records({{"nicknames", {"湘妹子"}}, {"count", 50}}));
    // One room whose owner sat at no seat.
    int unseated = 0;
    // 50 is above the day's 45 rooms, so the whole day is checked for an owner without a seat.
    for (const Json& r : records({{"count", 50}})) {
        bool seated = false;
        for (const Json& p : r["players"]) seated = seated || p["guid"] == r["owner"];
        unseated += seated ? 0 : 1;
    }
    EXPECT_EQ(unseated, 1);
}

TEST_F(PeerClubRecordsTest, MembersOnlyAndTheSameRecordsBehindGetRecord) {
    // Every login of the world owns its club: here one club of one member.
    peer::PeerClubStore other;
    // Uses the same records but a club whose only member is m-1, so the two answers below differ
    // by membership alone.
    const Json closed{{"clubs", {{{"clubId", 800001}, {"clubName", "闭门馆"}, {"members", {{{"guid", "m-1"}}}}}}},
                      {"records", config["records"]}};
    Json body = today();
    body["clubId"] = 800001;
    for (const char* path : {"club.getRecords", "club.getReplays"}) {
        // The fallback of 1 makes an answer without a result count as a failure. The refusal below
        // falls back to 0 instead, so it must state its own nonzero result.
        EXPECT_EQ(other.request("m-1", path, body, closed).body.value("result", 1), 0) << path;
        const Json refused = other.request("stranger-1", path, body, closed).body;
        EXPECT_NE(refused.value("result", 0), 0) << path;
        EXPECT_FALSE(refused.contains("records") || refused.contains("replays")) << path;
    }
    // Empty braces make a null Json, which becomes an object when ask sets the first key.
    const Json listed = records({})[0];
    // Sends only the club and record id, without a time window, and must still return exactly the
    // row from the list.
    const Json one = store.request(kOwner, "club.getRecord", {{"clubId", 800001}, {"recordId", listed["_id"]}}, config)
                         .body["record"];
    EXPECT_EQ(one, listed);
}

TEST_F(PeerClubRecordsTest, RoundsAsReplaysThatTheWorldReplays) {
    const Json page = replays({});
    ASSERT_EQ(page.size(), 20u);
    EXPECT_EQ(replays({{"skip", 20}})[0]["endTime"].get<long long>() <= page[19]["endTime"].get<long long>(), true);
    // An id of 19 digits is past 2^53, up to which a double holds whole numbers exactly, so it
    // travels as text to keep its last digits.
    const Json longOne = replays({{"replayId", "1234567890123456789"}});
    ASSERT_EQ(longOne.size(), 1u);
    for (const char* key : {"code", "replayId", "endTime", "round", "totalRound", "game", "recordId", "players"})
        EXPECT_TRUE(longOne[0].contains(key)) << key;
    EXPECT_EQ(replays({{"code", "012345"}})[0]["code"], "012345");

    peer::PeerScenario world;
    ASSERT_TRUE(world.add(file("club_records.json")));
    const std::string empty;
    // Counts the rounds so that an empty records section can't let the loops pass without checking
    // anything.
    int checked = 0;
    for (const auto& [id, r] : config["records"].items()) {
        for (const Json& round : r["rounds"]) {
            // The id is copied with the type it has in the file, number or text, so the rules are
            // tried with what a client would have received.
            const Json body{{"replayId", round["replayId"]}};
            // A null result means that no rule answers this replay. The lambda returns a
            // reference, so body has to stay alive until match is done, which its place inside the
            // loop ensures.
            EXPECT_NE(world.match(
                          "room.getReplay", [&body]() -> const Json& { return body; }, empty, "p"),
                      nullptr)
                << round["replayId"];
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    const Json typed{{"replayId", "1234567890123456789"}};
    EXPECT_NE(world.match(
                  "room.getReplay", [&typed]() -> const Json& { return typed; }, empty, "p"),
              nullptr);
}

// Shortly after midnight today's rooms are squeezed into the time gone so far, but never onto
// midnight itself: their rounds keep their order and none ends after now.
TEST(PeerClubRecordTimes, TodaysRoundsKeepTheirOrderAtAnyHour) {
    // The rounds end at 20000, 50000 and 80000 seconds of their day; the last of these is
    // 22:13:20.
    const Json record = {
        {"daysAgo", 0},
        {"endSecond", 80000},
        {"rounds", Json::array({{{"endSecond", 20000}}, {{"endSecond", 50000}}, {{"endSecond", 80000}}})}};
    const std::time_t noon = 1767000000;  // any day: its local midnight is found below
    std::tm day{};
    localtime_r(&noon, &day);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    const long long midnight = static_cast<long long>(std::mktime(&day)) * 1000;
    // At 5 seconds, 10 minutes and just over 3 hours past midnight even the first round, due at
    // 20000 seconds, is still ahead, so all three must be moved. At 23 hours, 82800 seconds, the
    // last one at 80000 is already over.
    for (const long long since : {5'000LL, 600'000LL, 3'600'000LL * 3 + 5, 3'600'000LL * 23}) {
        SCOPED_TRACE(since);
        // The time is passed in, so the result doesn't depend on when the test runs.
        const Json out = peer::club_records::resolved("r1", record, midnight + since);
        // Starting from midnight with a strict comparison rules out a round ending on midnight
        // itself, and also two rounds ending together: in the first case three different times
        // must fit into 5000 milliseconds.
        long long last = midnight;
        for (const Json& round : out["rounds"]) {
            const long long end = round["endTime"].get<long long>();
            EXPECT_GT(end, last);
            EXPECT_LE(end, midnight + since);
            last = end;
        }
    }
}

}  // namespace
