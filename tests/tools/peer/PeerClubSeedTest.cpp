// The clubs the demo world seeds into the peer's club store: each login is the world's own
// player in them, club data names the owner and carries the club's rule templates, and a card
// given in seconds from now ends that far ahead.
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubStore.h"

namespace {

using Json = peer::PeerClubStore::Json;

// Read from the source tree at run time, so a change to the data needs no rebuild. A file that
// cannot be opened reads as no text, on which the parse throws and the test fails there.
Json world() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}))["club"];
}

// Goes through the store's request call with an empty body, as a client asking for its club list
// would. The tests index the result by position, so they also fix the order of the clubs.
Json briefs(peer::PeerClubStore& store, const std::string& guid, const Json& config) {
    return store.request(guid, "club.getClubList", Json::object(), config).body["clubBriefs"];
}

TEST(PeerClubSeed, EachLoginIsTheWorldsPlayerInTheSeededClubs) {
    peer::PeerClubStore store;
    const Json config = world();
    for (const char* guid : {"70001", "70002"}) {
        const Json list = briefs(store, guid, config);
        // Has to be an assertion that stops the test: the lines below index up to list[2] on a
        // const value, which must not be done past the end.
        ASSERT_EQ(list.size(), 3u) << guid;
        EXPECT_EQ(list[0]["clubName"], "湘江竞技馆");
        EXPECT_EQ(list[0]["operationMode"], 1);
        // The levels are gathered in the order of the reply, so the comparison fixes the order
        // too: 4 before 2 would fail.
        Json levels = Json::array();
        for (const Json& p : list[0]["privileges"]) levels.push_back(p["level"]);
        EXPECT_EQ(levels, Json({2, 4})) << "president and partner of A";
        EXPECT_TRUE(list[1]["privileges"].empty()) << "a plain member of B";
        EXPECT_EQ(list[1]["presidentNickName"], "麓山主人");
        EXPECT_TRUE(list[1]["presidentAvatar"].is_string());
        EXPECT_GE(list[1]["onlineMember"].get<int>(), 2) << "the owner and the one asking";
        // Emptied before it is used again, or club C's levels would be added after those of club A
        // and read 2, 4, 2, 4.
        levels = Json::array();
        for (const Json& p : list[2]["privileges"]) levels.push_back(p["level"]);
        EXPECT_EQ(levels, Json({2, 4})) << "president of the month-card club C";
    }
    // Player 70001 has already asked once in the loop; seeding on each request would make this
    // list longer than three.
    EXPECT_EQ(briefs(store, "70001", config).size(), 3u) << "seeded once, whatever asks again";

    // Milliseconds since the epoch, the unit in which expireTime is compared below.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const long long expire = briefs(store, "70001", config)[1]["monthCard"]["expireTime"].get<long long>();
    // A day has 86400000 ms, so the card must end 172800000 ms from now. The minute of tolerance
    // covers the time between the store setting the end and the clock being read here.
    EXPECT_NEAR(static_cast<double>(expire - now), 2 * 86400000.0, 60000.0);
    const long long ownCard = briefs(store, "70001", config)[2]["monthCard"]["expireTime"].get<long long>();
    EXPECT_NEAR(static_cast<double>(ownCard - now), 5 * 86400000.0, 60000.0) << "five days: the owner's red warning";
}

TEST(PeerClubSeed, ClubDataCarriesTheClubsTemplatesAndItsFloors) {
    peer::PeerClubStore store;
    const Json config = world();
    const Json info = store.request("70001", "club.getClubInfo", {{"clubId", 800001}}, config).body["clubInfo"];
    ASSERT_TRUE(info.is_object());
    EXPECT_EQ(info["createConfigs"]["tabs"], config["clubTabs"]);
    // Only the number of templates is compared, while the tabs above must be equal in full.
    EXPECT_EQ(info["createConfigs"]["templates"].size(), config["templates"].size());
    // Floors of 25, 8 and no desks; the club data carries each floor's first page.
    ASSERT_EQ(info["playWays"].size(), 3u);
    // A page holds up to 20 desks: the floor of 25 is cut to 20, the floor of 8 fits whole and the
    // empty one gives an empty list.
    const std::size_t firstPages[] = {20, 8, 0};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(info["playWays"][i]["deskInfos"].size(), firstPages[i]) << "floor " << i + 1;
    // Asks for up to 20 desks after the given position. A reply without deskInfos turns into an
    // empty list, so the size checks fail instead of the lookup.
    const auto page = [&](int index) {
        return store
            .request("70001", "club.getDeskInfos",
                     {{"clubId", 800001}, {"playWayId", "pwA1"}, {"index", index}, {"num", 20}}, config)
            .body.value("deskInfos", Json::array());
    };
    EXPECT_EQ(page(-1).size(), 20u);
    // Positions count from 0, so 19 is the last desk of the first page. The next page starts at
    // position 20 and holds 25 - 20 = 5 desks.
    const Json rest = page(19);
    ASSERT_EQ(rest.size(), 5u);
    EXPECT_EQ(rest[0]["code"], "310021");
    // The first floor shows every game and seat count, desks in play and players offline.
    std::set<std::string> games;
    // This part reads the seed data itself, not a reply of the store. The sets are compared whole,
    // so a game or seat count added to the first floor has to be added here as well.
    std::set<int> seats;
    bool playing = false;
    bool offline = false;
    for (const Json& desk : config["clubs"][0]["playWays"][0]["deskInfos"]) {
        games.insert(desk["game"].get<std::string>());
        seats.insert(desk["maxPlayers"].get<int>());
        playing = playing || desk["status"] == 1;
        for (const Json& p : desk["deskPlayers"]) offline = offline || p["status"] == 2;
    }
    EXPECT_EQ(games, (std::set<std::string>{"phz", "vxhzmj", "vxzzmj", "csmj", "pdk", "xq", "tosk"}));
    EXPECT_EQ(seats, (std::set<int>{2, 3, 4}));
    EXPECT_TRUE(playing);
    EXPECT_TRUE(offline);
    const Json asks = store.request("70001", "club.getApproveList", {{"clubId", 800001}}, config).body["joinAsks"];
    EXPECT_EQ(asks.size(), 3u) << "the club's own request and the two kept with its longer member list";
    // The same login that may read the requests of 800001 is refused here, so the right is checked
    // per club and not per player.
    EXPECT_EQ(store.request("70001", "club.getApproveList", {{"clubId", 800002}}, config).status, 1014)
        << "a member of B has no right to its requests";
}

}  // namespace
