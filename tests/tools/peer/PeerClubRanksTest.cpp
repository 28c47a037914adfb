// The demo world's ranking and partner statistics: who may ask, the tabs by role, the
// ranking's sums, order, search and pages, the tokens the world is told to issue, and the
// partner groups' rows and totals.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubStore.h"

namespace {

using Json = peer::PeerClubStore::Json;
constexpr const char* kOwner = "70001";  // every login is the world's owner (and a partner) of club A
// 24 * 60 * 60 * 1000 milliseconds.
constexpr long long kDay = 86400000;
// In UTC this is 16:00, which makes it midnight at UTC+8. The partner rows are grouped by days
// that start at this hour.
constexpr long long kStart = 1798473600000;  // a day's first millisecond

Json world() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}))["club"];
}

class PeerClubRanksTest : public ::testing::Test {
protected:
    peer::PeerClubStore store;
    Json config = world();
    peer::PeerClubStore::Outcome ask(const std::string& path, Json body, const std::string& guid = kOwner) {
        if (!body.contains("clubId")) body["clubId"] = 800001;
        return store.request(guid, path, body, config);
    }
    // Sets the span on each call, from kStart to three days later, overwriting times given by the
    // caller. The queries compared below therefore differ only in what the test passes.
    Json ranks(Json body) {
        body["startTime"] = kStart;
        body["endTime"] = kStart + 3 * kDay;
        return ask("club.getMemberRanks", std::move(body)).body;
    }
    // The default span ends one millisecond before the next midnight, so it covers a single day
    // and doesn't touch the following one. Unlike in ranks, times given by the caller are kept.
    Json partners(int type, Json body = Json::object()) {
        body["type"] = type;
        if (!body.contains("startTime")) body["startTime"] = kStart;
        if (!body.contains("endTime")) body["endTime"] = kStart + kDay - 1;
        return ask("club.getPartnerRanks", std::move(body)).body;
    }
};

TEST_F(PeerClubRanksTest, RightsFollowTheRole) {
    ask("club.getClubInfo", Json::object());  // the login joins as the world's owner
    EXPECT_EQ(ask("club.getMemberRanks", Json::object(), "300004").status, 1014) << "a plain member ranks nobody";
    EXPECT_EQ(ask("club.getPartnerRanks", {{"type", 0}}, "300004").status, 1014) << "nor reads a group";
    EXPECT_EQ(ask("club.getPartnerRanks", {{"type", 2}}).status, 1014) << "club A runs on cost";
    // An unknown type is a bad argument and gives result 1, whereas type 2 just above is refused
    // with a status.
    EXPECT_EQ(ask("club.getPartnerRanks", {{"type", 5}}).body["result"], 1);
    // Asking for the tabs is no offence for a plain member: the answer is an empty array, not a
    // refusal.
    EXPECT_EQ(ask("club.getPartnerTabs", Json::object(), "300004").body["partnerTabs"], Json::array());
    const Json tabs = ask("club.getPartnerTabs", Json::object()).body["partnerTabs"];
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]["type"], 0);
    EXPECT_EQ(tabs[1]["type"], 1);
    // The config goes along with each request, so a change made here is seen by the next one. The
    // list given replaces the two tabs the role would get.
    config["partnerTabs"] = Json::array({{{"name", "下级"}, {"type", 1}}});
    EXPECT_EQ(ask("club.getPartnerTabs", Json::object()).body["partnerTabs"].size(), 1u);
}

TEST_F(PeerClubRanksTest, TheRankingSumsSortsSearchesAndPages) {
    const Json first = ranks({{"sortField", "gameCount"}, {"desc", true}, {"index", -1}, {"num", 20}});
    ASSERT_EQ(first["records"].size(), 20u);
    // Starts at 1 because each row is compared with the one before it. Equal counts are allowed,
    // so the order among ties is left open.
    for (std::size_t i = 1; i < 20; ++i)
        EXPECT_GE(first["records"][i - 1]["gameCount"].get<int>(), first["records"][i]["gameCount"].get<int>());
    EXPECT_EQ(ranks({{"index", 39}, {"num", 20}})["records"].size(), 5u) << "45 members, the login among them";
    const Json up = ranks({{"sortField", "score"}, {"desc", false}, {"num", 100}})["records"];
    for (std::size_t i = 1; i < up.size(); ++i) EXPECT_LE(up[i - 1]["score"].get<int>(), up[i]["score"].get<int>());
    for (const Json& r : up) {
        // A game can count at most once towards a member's big wins.
        EXPECT_LE(r["bigWinner"].get<int>(), r["gameCount"].get<int>());
        EXPECT_TRUE(r["userInfo"].contains("nickName"));
    }
    // Code and name carry the same text, as from one search box. The row is found by its code, so
    // the name need not match too.
    const Json one = ranks({{"code", 300008}, {"nickName", "300008"}})["records"];
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]["partner"], Json({{"nickName", "刘老三"}, {"code", 300006}}));
    EXPECT_EQ(ranks({{"nickName", "牌王"}})["records"].size(), 1u);
    EXPECT_EQ(ranks({{"code", 300008}})["records"].size(), 1u);
    // No num is sent, so the 20 rows are also the default page size.
    EXPECT_EQ(ranks({{"nickName", ""}})["records"].size(), 20u) << "an empty box asks for everybody";

    // The same query keeps its token; the world can renew it between pages, or send "" or none.
    EXPECT_EQ(ranks({{"index", -1}})["token"], ranks({{"index", 19}})["token"]);
    // Another sort field is another query, and its pages must not be joined to those of the first.
    EXPECT_NE(ranks({{"index", -1}})["token"], ranks({{"sortField", "score"}})["token"]);
    // In this mode the token differs between index -1 and index 19 of one query, which a client
    // sees as a list rebuilt while it was paging.
    config["rankToken"] = "renewOnNextPage";
    EXPECT_NE(ranks({{"index", -1}})["token"], ranks({{"index", 19}})["token"]);
    config["rankToken"] = "";
    EXPECT_EQ(ranks({{"index", 19}})["token"], "");
    // Here the key itself is left out, which differs from the empty text above. It needs contains,
    // because indexing a missing key would quietly create it as null.
    config["rankToken"] = "none";
    EXPECT_FALSE(ranks({{"index", 19}}).contains("token"));
}

TEST_F(PeerClubRanksTest, PartnerGroupsByDayWithTotals) {
    ask("club.getClubInfo", Json::object());
    // 100 rows are asked for so that the whole day fits on one page; a sum over part of the rows
    // could not equal the total below.
    const Json members = partners(0, {{"num", 100}});
    ASSERT_FALSE(members["partnerRanks"].empty());
    long long games = 0;
    for (const Json& r : members["partnerRanks"]) {
        EXPECT_GT(r["gameCount"].get<int>(), 0) << "a day without games is no row";
        EXPECT_EQ(r["time"], kStart);
        EXPECT_TRUE(r["member"].contains("loginTime"));
        games += r["gameCount"].get<long long>();
    }
    EXPECT_EQ(members["totalGameCount"], games);
    EXPECT_EQ(members["memberNum"], 7) << "the world's seven members of the login's own group";
    EXPECT_GT(members["totalCost"].get<long long>(), 0);

    // Six days back plus the day itself makes seven. Rows are kept per member and day, so a longer
    // span gives more of them.
    const Json week = partners(0, {{"startTime", kStart - 6 * kDay}, {"num", 100}})["partnerRanks"];
    EXPECT_GT(week.size(), members["partnerRanks"].size());
    EXPECT_GE(week[0]["time"].get<long long>(), week[week.size() - 1]["time"].get<long long>()) << "latest first";
    // From 30 days before kStart to the end of its day are exactly 31 days, the longest span
    // served. The 400-day request must be cut to those same days, and 1000 rows leave room for
    // seven members on 31 days, at most 217.
    EXPECT_EQ(partners(0, {{"startTime", kStart - 400 * kDay}, {"num", 1000}})["partnerRanks"].size(),
              partners(0, {{"startTime", kStart - 30 * kDay}, {"num", 1000}})["partnerRanks"].size())
        << "a span is cut at 31 days";

    // Type 1 gives a row for each partner below the login instead of one for each member and day.
    const Json subs = partners(1);
    ASSERT_EQ(subs["partnerRanks"].size(), 2u) << "湘妹子 and 刘老三";
    EXPECT_EQ(subs["memberNum"], 2);
    for (const Json& r : subs["partnerRanks"]) EXPECT_GT(r["partnerNum"].get<int>(), 0);
    EXPECT_EQ(partners(1, {{"code", 300005}, {"nickName", "300005"}})["partnerRanks"].size(), 1u);
}

}  // namespace
