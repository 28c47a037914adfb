// The demo world's members as the member screens ask for them: 45 rows in pages with every
// fact a tile and the details show, the searches, remarks, partner groups and candidates with
// the rights they take, invitations, and the pushes that carry whole rows.
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerClubStore.h"

namespace {

using Json = peer::PeerClubStore::Json;
constexpr const char* kOwner = "70001";  // every login is the world's owner of club A

Json world() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}))["club"];
}

class PeerClubMembersTest : public ::testing::Test {
protected:
    peer::PeerClubStore store;
    Json config = world();
    // The guid defaults to the owner; tests about rights pass another member's guid to ask as that
    // person.
    peer::PeerClubStore::Outcome ask(const std::string& path, Json body, const std::string& guid = kOwner) {
        body["clubId"] = 800001;
        return store.request(guid, path, body, config);
    }
    // An answer without members gives null, whose size is 0, so a refused request looks like an
    // empty page here. Use ask when the two must be told apart.
    Json page(Json body) { return ask("club.getMemberList", std::move(body)).body["members"]; }
    // Fetches the list anew on each call, so it shows the state after the latest change. It asks
    // for 100 rows to have all 45 members on one page, and returns null for a code that isn't
    // listed.
    Json row(long long code) {
        for (const Json& r : page({{"num", 100}}))
            if (r["code"] == code) return r;
        return nullptr;
    }
};

TEST_F(PeerClubMembersTest, FortyFiveMembersInPagesWithTheirFacts) {
    EXPECT_EQ(page({{"index", -1}, {"num", 20}}).size(), 20u);
    EXPECT_EQ(page({{"index", 19}, {"num", 20}}).size(), 20u);
    // Rows 0 to 39 have been passed, so 45 - 40 = 5 remain.
    EXPECT_EQ(page({{"index", 39}, {"num", 20}}).size(), 5u);
    // A missing member comes back as null, so the ASSERT below stops the test before the fields
    // are read.
    const Json grouped = row(300011);
    ASSERT_TRUE(grouped.is_object());
    for (const char* key : {"guid", "nickName", "avatar", "online", "offlineTime", "joinTime", "privileges", "banGame",
                            "mark", "referenceId", "referenceNickName"})
        EXPECT_TRUE(grouped.contains(key)) << key;
    // An exact comparison: the group's leader is told by these three fields and no others.
    EXPECT_EQ(grouped["parentPartner"], Json({{"guid", "300005"}, {"nickName", "湘妹子"}, {"code", 300005}}));
    EXPECT_GT(row(300009)["offlineTime"].get<long long>(), 0) << "offline for a while";
    EXPECT_EQ(row(300011)["offlineTime"], 0) << "online";
    EXPECT_EQ(row(300001)["privileges"][0]["level"], 1);
}

TEST_F(PeerClubMembersTest, SearchesByCodeNameAndInviter) {
    // In the first case the same text is sent as code and as name. The member 300005 is called
    // 湘妹子, so the name doesn't match and the code alone finds the row: the two are alternatives,
    // not conditions to be met together. The second case shows that part of a name is enough.
    const struct {
        Json body;
        std::size_t found;
    } cases[] = {
        {{{"code", 300005}, {"nickName", "300005"}}, 1},
        {{{"nickName", "湘妹"}}, 1},
        {{{"nickName", "没有这个人"}}, 0},
        {{{"referenceNickName", "阿青"}}, 7},
        {{{"referenceId", 300001}}, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(page(c.body).size(), c.found) << c.body.dump();
}

TEST_F(PeerClubMembersTest, RemarksGroupsAndCandidatesWithTheirRights) {
    // The steps below build on each other in one store, so their order matters: 300009 joins a
    // group before it can be taken out of it.
    auto mark = ask("club.changeMemberMark", {{"code", 300009}, {"mark", "老朋友"}});
    EXPECT_EQ(mark.body["result"], 0);
    EXPECT_EQ(row(300009)["mark"], "老朋友");
    ASSERT_EQ(mark.subjects.size(), 1u);
    EXPECT_EQ(mark.subjects[0].body["method"], "$set");
    EXPECT_EQ(mark.subjects[0].body["data"]["member"]["mark"], "老朋友") << "the push carries the whole row";
    // A remark of 200 characters is turned down through the result in the body, with no exception.
    EXPECT_EQ(ask("club.changeMemberMark", {{"code", 300009}, {"mark", std::string(200, 'x')}}).body["result"], 1);

    EXPECT_EQ(ask("club.changePartner", {{"code", 300009}, {"partnerId", 300010}}).body["result"], 1)
        << "only a partner leads a group";
    EXPECT_EQ(ask("club.changePartner", {{"code", 300009}, {"partnerId", 300005}}).body["result"], 0);
    EXPECT_EQ(row(300009)["parentPartner"]["code"], 300005);
    // Partner 0 takes the member out of the group. The parentPartner key then disappears from the
    // row, so it is tested with contains.
    EXPECT_EQ(ask("club.changePartner", {{"code", 300009}, {"partnerId", 0}}).body["result"], 0);
    EXPECT_FALSE(row(300009).contains("parentPartner"));
    // Missing rights appear in the status, while an unfit argument such as a leader who is no
    // partner appears as result 1 in the body.
    EXPECT_EQ(ask("club.changePartner", {{"code", 300009}, {"partnerId", 0}}, "300001").status, 1014)
        << "a vice-president does not move members between groups";

    const Json candidates = ask("club.getSelectPartners", {{"code", 300005}, {"index", -1}}).body["selectPartners"];
    // A set drops order and duplicates, so the comparison below says who is offered and not in
    // which order.
    std::set<long long> codes;
    for (const Json& c : candidates) codes.insert(c["code"].get<long long>());
    EXPECT_FALSE(codes.count(300005)) << "not the member itself";
    EXPECT_EQ(codes, (std::set<long long>{70001, 300006, 300007})) << "the club's other partners";

    // The member is named by a numeric code in the request, but the push names the same member by
    // guid, which is text.
    const auto vice = ask("club.switchVicePresident", {{"code", 300010}, {"switchState", true}});
    ASSERT_EQ(vice.subjects.size(), 1u);
    EXPECT_EQ(vice.subjects[0].subject, "privilege");
    EXPECT_EQ(vice.subjects[0].body["data"]["guid"], "300010");
}

TEST_F(PeerClubMembersTest, InvitationsTakeAPlayerOutsideTheClub) {
    EXPECT_EQ(ask("club.invite", {{"code", 123}}).body["result"], 0);
    EXPECT_EQ(ask("club.invite", {{"code", 300005}}).body["result"], 1) << "already a member";
    EXPECT_EQ(ask("club.invite", {{"code", "123"}}).body["result"], 1);
    // The code that the owner could invite is used again, so only the rank of the asker differs.
    EXPECT_EQ(ask("club.invite", {{"code", 123}}, "300004").status, 1014) << "managers only";
}

}  // namespace
