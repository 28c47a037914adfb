// The demo world's answers for the floor settings and the invitations: a saved notice copied to
// every floor when asked, the players to invite in pages behind a token that the world renews
// once at the third page, and the price of a seat read from the room's rule set.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubHost.h"
#include "peer/PeerClubStore.h"

namespace {

using Json = peer::PeerClubStore::Json;
constexpr const char* kOwner = "70001";

// The path starts at the source tree, so the working directory doesn't matter. If the file can't
// be opened the text is empty and Json::parse throws, which fails the test before its first
// request.
Json world() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}))["club"];
}

class PeerClubFloorsTest : public ::testing::Test {
protected:
    peer::PeerClubStore store;
    // GoogleTest builds a new fixture for each test, so a notice saved in one test is not seen by
    // another.
    Json config = world();
    // Takes the body by value because the club id is written into it; a clubId set by the caller
    // is overwritten.
    peer::PeerClubStore::Outcome ask(const std::string& path, Json body) {
        body["clubId"] = 800001;
        return store.request(kOwner, path, body, config);
    }
    // Returns the whole clubInfo object, with the floors under playWays and the syncNotice flag
    // beside them.
    Json floors() { return ask("club.getClubInfo", Json::object()).body["clubInfo"]; }
};

TEST_F(PeerClubFloorsTest, ASyncedNoticeGoesToEveryFloorAndIsRemembered) {
    const Json before = floors();
    // The second floor is read further down, so fewer than two floors must stop the test here.
    ASSERT_GE(before["playWays"].size(), 2u);
    EXPECT_FALSE(before.contains("syncNotice")) << "never set";
    const Json first = before["playWays"][0]["playWayId"];
    auto saved = ask("club.savePlayWay",
                     {{"playWayId", first}, {"playWayName", "一楼"}, {"notice", "统一公告"}, {"syncNotice", true}});
    EXPECT_EQ(saved.subjects.size(), before["playWays"].size()) << "every floor is pushed";
    Json after = floors();
    EXPECT_EQ(after["syncNotice"], true);
    for (const Json& f : after["playWays"]) EXPECT_EQ(f["notice"], "统一公告") << f["playWayId"];

    // With the flag off only the named floor changes. The second floor keeps the text copied to it
    // earlier, and the stored flag turns to false instead of disappearing.
    ask("club.savePlayWay",
        {{"playWayId", first}, {"playWayName", "一楼"}, {"notice", "只此一层"}, {"syncNotice", false}});
    after = floors();
    EXPECT_EQ(after["playWays"][0]["notice"], "只此一层");
    EXPECT_EQ(after["playWays"][1]["notice"], "统一公告");
    EXPECT_EQ(after["syncNotice"], false);
}

TEST_F(PeerClubFloorsTest, FriendsComeInPagesOfTheirTypeAndTheTokenChangesAtTheThirdPage) {
    // The index names the last row already received: -1 asks for the first page, 19 for the rows
    // after the first 20, 39 for the third page.
    const Json page1 = ask("club.getFriends", {{"friendType", 0}, {"num", 20}, {"index", -1}}).body;
    ASSERT_EQ(page1["friends"].size(), 20u);
    for (const Json& f : page1["friends"]) {
        EXPECT_NE(f["code"], 70001) << "not the asker";
        if (f["code"] == 300004) EXPECT_EQ(f["state"], 2) << "a player the world has in a game";
    }
    const Json page2 =
        ask("club.getFriends", {{"friendType", 0}, {"num", 20}, {"index", 19}, {"token", page1["token"]}}).body;
    EXPECT_EQ(page2["token"], page1["token"]);
    EXPECT_NE(page2["friends"][0]["code"], page1["friends"][0]["code"]);
    // The old token is sent, yet a new one comes back and the rows begin again at the first player
    // despite index 39. A caller that appended them without comparing tokens would list players
    // twice.
    const Json page3 =
        ask("club.getFriends", {{"friendType", 0}, {"num", 20}, {"index", 39}, {"token", page1["token"]}}).body;
    EXPECT_NE(page3["token"], page1["token"]);
    EXPECT_EQ(page3["friends"][0]["code"], page1["friends"][0]["code"]) << "the rebuilt list starts again";

    // A row without an invitation time leaves the key out, so readers have to test for it and not
    // expect a zero.
    const Json history = ask("club.getFriends", {{"friendType", 1}, {"num", 20}, {"index", -1}}).body["friends"];
    ASSERT_EQ(history.size(), 3u);
    EXPECT_TRUE(history[0]["inviteTime"].is_number());
    EXPECT_FALSE(history[1].contains("inviteTime"));
    EXPECT_EQ(history[2]["state"], 2);
}

TEST(PeerClubHostCostsTest, ASeatCostsWhatTheRuleSetsPaymentSays) {
    const Json config = world();
    struct Case {
        Json room;
        Json costs;
    };
    // Json::array fixes the outer list as an array; with bare braces the library decides between
    // array and object from their shape.
    const Json gold = Json::array({{{"itemId", 19}, {"amount", 500}, {"name", "金币"}}});
    // From the first case to the second only maxPlayers moves from 3 to 4, and the price is gone.
    // A combination without a price, an unknown template and an empty room all give an empty
    // array, not null and not an exception.
    for (const Case& c :
         {Case{{{"templateId", "t-phz"}, {"totalRound", 8}, {"maxPlayers", 3}, {"paymentType", 30}}, gold},
          Case{{{"templateId", "t-phz"}, {"totalRound", 8}, {"maxPlayers", 4}, {"paymentType", 30}}, Json::array()},
          Case{{{"templateId", "none"}, {"totalRound", 8}, {"maxPlayers", 3}, {"paymentType", 30}}, Json::array()},
          Case{Json::object(), Json::array()}})
        EXPECT_EQ(peer::PeerClubHost::costsOf(c.room, config), c.costs) << c.room;
}

}  // namespace
