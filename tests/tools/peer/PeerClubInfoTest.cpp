// The peer's answers for the club info pages: desks looked up and closed by managers, the
// activity log paged from either end and filtered, and dismissal by the phone code compared
// as numbers.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubStore.h"

namespace {

using Json = peer::PeerClubStore::Json;

const char* kOwner = "500001";
const char* kVice = "500002";
const char* kPlain = "500003";

// One club with three ranks of member: levels 2 for the owner, 1 for the vice, and no levels key
// for the plain member. The log holds the one written row plus trendCount generated ones, 31 in
// all. The generated ids run from t900001-0 to t900001-29, behind the written row.
Json config() {
    Json members = Json::array({{{"guid", kOwner}, {"code", 1}, {"levels", {2}}},
                                {{"guid", kVice}, {"code", 2}, {"levels", {1}}},
                                {{"guid", kPlain}, {"code", 3}}});
    Json desks = Json::array({{{"code", "300101"}, {"status", 0}}, {{"code", "300107"}, {"status", 7}}});
    return Json{{"clubs",
                 {{{"clubId", 900001},
                   {"clubName", "馆"},
                   {"members", members},
                   {"playWays", {{{"playWayId", "pw1"}, {"deskInfos", desks}}}},
                   {"trends", {{{"_id", "own"}, {"content", "seeded"}, {"time", 1}, {"code", 3}}}},
                   {"trendCount", 30}}}},
                {"verifyCodes", {"012345"}}};
}

class PeerClubInfoTest : public testing::Test {
protected:
    peer::PeerClubStore::Outcome ask(const char* guid, const std::string& path, Json body) {
        body["clubId"] = 900001;
        return store.request(guid, path, body, cfg);
    }
    // Keeps the order of the answer, so comparing two lists checks the order as well as the
    // content. An _id that is not text makes the conversion throw.
    std::vector<std::string> ids(const Json& body) {
        std::vector<std::string> out;
        for (const Json& t : body["trends"]) out.push_back(t["_id"]);
        return out;
    }
    peer::PeerClubStore store;
    Json cfg = config();
};

TEST_F(PeerClubInfoTest, ManagersLookUpAndCloseDesks) {
    // Compares the whole desk object, so an extra field in the answer would fail too.
    EXPECT_EQ(ask(kVice, "club.getDeskInfo", {{"code", "300107"}}).body["deskInfo"],
              Json({{"code", "300107"}, {"status", 7}}));
    EXPECT_NE(ask(kPlain, "club.getDeskInfo", {{"code", "300107"}}).status, 0) << "members may not";
    EXPECT_NE(ask(kPlain, "club.dismissClubDesk", {{"code", "300107"}}).status, 0);
    const auto closed = ask(kOwner, "club.dismissClubDesk", {{"code", "300101"}});
    EXPECT_EQ(closed.body["result"], 0);
    ASSERT_EQ(closed.subjects.size(), 1u);
    EXPECT_EQ(closed.subjects[0].subject, "deskInfo");
    // The push has to carry the operator that removes the desk from a client's list; searching the
    // dumped text leaves its exact place in the body open.
    EXPECT_EQ(closed.subjects[0].body.dump().find("$pull") != std::string::npos, true);
    EXPECT_EQ(ask(kOwner, "club.getDeskInfo", {{"code", "300101"}}).body["msg"], "牌桌不存在");
    // Must follow the closing above, since the row looked for is the one that closing wrote. It
    // precedes even the seeded row.
    EXPECT_EQ(ask(kOwner, "club.getClubTrends", Json::object())
                      .body["trends"][0]["content"]
                      .get<std::string>()
                      .find("300101") != std::string::npos,
              true)
        << "the closing is logged first";
}

TEST_F(PeerClubInfoTest, TheLogPagesFromEitherEndAndByPlayer) {
    // Without a trendId the page starts at the top: the seeded row and then t900001-0 to
    // t900001-18 make the 20.
    const Json first = ask(kPlain, "club.getClubTrends", {{"upOrDown", false}, {"num", 20}}).body;
    ASSERT_EQ(first["trends"].size(), 20u);
    EXPECT_EQ(first["trends"][0]["_id"], "own");
    EXPECT_FALSE(first["trends"][0].contains("code")) << "the filter field stays in the store";
    // Continues below the last row of that first page. The rows left are 19 to 29, which makes 11.
    const auto next =
        ids(ask(kPlain, "club.getClubTrends", {{"upOrDown", false}, {"trendId", "t900001-18"}, {"num", 20}}).body);
    ASSERT_EQ(next.size(), 11u);
    EXPECT_EQ(next.front(), "t900001-19");
    // Paging up takes the rows nearest above the named one but keeps them in list order: above
    // t900001-3 stand own, 0, 1 and 2, and the last two of these are returned.
    const auto before =
        ids(ask(kPlain, "club.getClubTrends", {{"upOrDown", true}, {"trendId", "t900001-3"}, {"num", 2}}).body);
    EXPECT_EQ(before, (std::vector<std::string>{"t900001-1", "t900001-2"}));
    EXPECT_TRUE(ids(ask(kPlain, "club.getClubTrends", {{"upOrDown", true}, {"trendId", "own"}}).body).empty());
    EXPECT_EQ(ids(ask(kPlain, "club.getClubTrends", {{"upOrDown", true}}).body).size(), 20u)
        << "no row named: the newest";
    EXPECT_EQ(ids(ask(kPlain, "club.getClubTrends", {{"code", 3}}).body), (std::vector<std::string>{"own"}));
    // Text in exponent form matches no player; it must neither be read as 1000 nor drop the filter
    // and return the whole log.
    EXPECT_TRUE(ids(ask(kPlain, "club.getClubTrends", {{"code", "1e3"}}).body).empty());
    // A num beyond the log returns all 31 rows, while one that can't be read falls back to 20.
    EXPECT_EQ(ids(ask(kPlain, "club.getClubTrends", {{"num", 100000}}).body).size(), 31u);
    EXPECT_EQ(ids(ask(kPlain, "club.getClubTrends", {{"num", "x"}}).body).size(), 20u);
}

TEST_F(PeerClubInfoTest, DismissalComparesTheCodeAsANumber) {
    // The right number is refused here because no code has been asked for yet, so this line has to
    // stay ahead of the request for one.
    EXPECT_EQ(ask(kOwner, "club.dismissClub", {{"verifyCode", 12345}}).body["msg"], "验证码错误") << "none issued";
    ask(kOwner, "club.getVerifyCode", Json::object());
    // The float 12345.0 equals the code in value and is still refused, as are null, empty text and
    // exponent text. These failures don't use the code up: the owner's correct attempt below still
    // succeeds.
    for (const Json& wrong : {Json(), Json("1e3"), Json(12346), Json(""), Json(12345.0)})
        EXPECT_EQ(ask(kOwner, "club.dismissClub", {{"verifyCode", wrong}}).body["msg"], "验证码错误") << wrong.dump();
    EXPECT_NE(ask(kVice, "club.dismissClub", {{"verifyCode", 12345}}).status, 0) << "the owner only";
    const auto done = ask(kOwner, "club.dismissClub", {{"verifyCode", 12345}});
    EXPECT_EQ(done.body["result"], 0) << "the issued \"012345\" is the number 12345";
    EXPECT_EQ(ask(kOwner, "club.getClubTrends", Json::object()).body["msg"], "竞技馆不存在");
    // Past the scenario's codes the peer issues its own.
    store.request(kOwner, "club.getVerifyCode", Json::object(), cfg);
    // The only club was dismissed above, so a new one is made, and the store is called directly
    // because ask would write the old club id over the new one. The code was requested before this
    // club existed, so it isn't bound to a club. It is sent as text here, which is accepted like a
    // number.
    const Json made = store.request(kOwner, "club.create", {{"clubName", "新馆"}}, cfg).body;
    EXPECT_EQ(store.request(kOwner, "club.dismissClub", {{"clubId", made["clubId"]}, {"verifyCode", "482913"}}, cfg)
                  .body["result"],
              0);
}

// Reads the shipped world, so an edit to club.json that leaves fewer than 40 log rows fails here.
TEST(PeerClubInfoWorld, TheDemoClubHasALogToPageThrough) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    const Json world = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}))["club"];
    peer::PeerClubStore store;
    const Json first = store.request("70001", "club.getClubTrends", {{"clubId", 800001}, {"num", 20}}, world).body;
    ASSERT_EQ(first["trends"].size(), 20u);
    const Json last = first["trends"][19];
    // Sends neither direction nor num. Only 19 rows stand above the named one, so getting 20
    // proves that the default direction is downwards and the default page is 20.
    const Json next =
        store.request("70001", "club.getClubTrends", {{"clubId", 800001}, {"trendId", last["_id"]}}, world).body;
    EXPECT_EQ(next["trends"].size(), 20u);
}

}  // namespace
