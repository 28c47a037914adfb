// Pushes applied to the club records: positions from the server's zero-based indexes, the
// three methods per subject, and malformed pushes that change nothing.
#include <gtest/gtest.h>

#include "club/controller/ClubPushSubjectController.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// Both indexes are the server's zero-based positions, and -1 stands for no position. The payload
// sits under "data", where most subjects nest their record once more under their own name.
Json push(const std::string& subject, const std::string& method, int now, int before, Json data) {
    return Json{{"dataFieldName", subject},
                {"method", method},
                {"nowIndex", now},
                {"beforeIndex", before},
                {"data", std::move(data)}};
}

// Each desk push names club 7 and floor f, the ones the fixture files. The round of 1 marks a
// record that came from a push, because the seeded desks hold a code and nothing else.
Json deskPush(const std::string& method, int now, int before, const std::string& code) {
    return push("deskInfo", method, now, before,
                Json{{"deskInfo", {{"clubId", 7}, {"playWayId", "f"}, {"code", code}, {"round", 1}}}});
}

class ClubPushSubjectControllerTest : public ::testing::Test {
protected:
    // The member initialisers below run before this body, so the director and the resource files
    // already stand when the club is filed. The club gets one floor with three desks, whose order
    // the table test reads back.
    ClubPushSubjectControllerTest() {
        Json desks = Json::array();
        for (const char* code : {"d1", "d2", "d3"}) desks.push_back(Json{{"code", code}});
        ClubManager::getInstance().addClub(
            Json{{"clubId", 7},
                 {"presidentId", 1},
                 {"playWays", Json::array({{{"playWayId", "f"}, {"clubId", 7}, {"deskInfos", desks}}})}});
    }
    void apply(const Json& p) { ClubPushSubjectController::getInstance().processPushSubject(p); }
    std::shared_ptr<Club> club() { return ClubManager::getInstance().findClub(7); }
    // Reduces the floor's desks to their codes in stored order, so one comparison checks both
    // content and position. Each desk must hold a code, since the lookup is on a const record.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const Json& d : ClubManager::getInstance().findDeskInfos(7, "f")) out.push_back(d["code"]);
        return out;
    }

    eng::test::HeadlessDirector headless;
    // Declared after the director because it is built from it; members are destroyed in reverse,
    // so the files go first.
    res_test::ResTestFiles files{headless.director()};
};

}  // namespace

TEST_F(ClubPushSubjectControllerTest, DeskPushesTable) {
    using V = std::vector<std::string>;
    // Every case starts from d1, d2, d3. A push at 0 goes to the front and at -1 to the end, while
    // a pull finds its desk by code. A set from 2 to 0 swaps the two places, giving d3, d2, d1,
    // and does not shift the rest. With the old index 5 out of range, the record at 1 is replaced;
    // with the new index 5 out of range, the desk is dropped. A new index of -1 and the unknown
    // method leave the codes alone.
    struct Case {
        Json push;
        V after;
    } cases[] = {
        {deskPush("$push", 0, -1, "n"), {"n", "d1", "d2", "d3"}},
        {deskPush("$push", -1, -1, "n"), {"d1", "d2", "d3", "n"}},
        {deskPush("$pull", -1, -1, "d2"), {"d1", "d3"}},
        {deskPush("$set", 1, 1, "d2"), {"d1", "d2", "d3"}},
        {deskPush("$set", 0, 2, "d3"), {"d3", "d2", "d1"}},
        {deskPush("$set", 1, 5, "n"), {"d1", "n", "d3"}},
        {deskPush("$set", 5, 1, "d2"), {"d1", "d3"}},
        {deskPush("$set", -1, 1, "d2"), {"d1", "d2", "d3"}},
        {deskPush("$move", 0, -1, "n"), {"d1", "d2", "d3"}},
    };
    for (const Case& c : cases) {
        // The desks live in a singleton that all cases share, so each case empties the floor and
        // files the three desks again. Without this, a case would start from the result of the one
        // before.
        ClubManager::getInstance().cleanDeskInfos(7, "f");
        ClubManager::getInstance().addDeskInfos(7, "f",
                                                Json::array({{{"code", "d1"}}, {{"code", "d2"}}, {{"code", "d3"}}}));
        apply(c.push);
        EXPECT_EQ(codes(), c.after) << c.push.dump();
    }
    // The last case left d1, d2, d3, so index 1 is d2. Equal indexes replace the record in place,
    // which the codes alone cannot show; the round, absent from the seeded desk, does.
    apply(deskPush("$set", 1, 1, "d2"));
    EXPECT_EQ(ClubManager::getInstance().findDeskInfos(7, "f")[1]["round"], 1);
}

TEST_F(ClubPushSubjectControllerTest, MalformedPushesChangeNothing) {
    // A copy by value, so later changes to the club cannot reach it and the comparison at the end
    // is meaningful.
    const Json before = club()->root();
    // The entries go wrong at successive depths: no object at all, no data, data of another type,
    // a record without its code or with a list as club id, a club that is not held, then the other
    // subjects lacking an id or a record, an unknown subject, and an index given as text.
    const Json pushes[] = {
        nullptr,
        "text",
        Json::object(),
        {{"dataFieldName", "deskInfo"}, {"method", "$push"}},
        {{"dataFieldName", "deskInfo"}, {"method", "$push"}, {"data", "x"}},
        push("deskInfo", "$push", 0, -1, Json{{"deskInfo", "x"}}),
        push("deskInfo", "$push", 0, -1, Json{{"deskInfo", {{"clubId", 7}, {"playWayId", "f"}}}}),
        push("deskInfo", "$push", 0, -1, Json{{"deskInfo", {{"clubId", {1}}, {"playWayId", "f"}, {"code", "z"}}}}),
        push("deskInfo", "$push", 0, -1, Json{{"deskInfo", {{"clubId", 8}, {"playWayId", "f"}, {"code", "z"}}}}),
        push("playWay", "$push", 0, -1, Json{{"playWay", {{"clubId", 7}}}}),
        push("clubBrief", "$set", -1, -1, Json{{"clubBrief", {{"clubName", "no id"}}}}),
        push("privilege", "$push", -1, -1, Json{{"clubId", 7}, {"guid", "1"}, {"privilege", "x"}}),
        push("member", "$push", -1, -1, Json{{"clubId", 7}, {"member", Json::array()}}),
        push("joinAsk", "$push", -1, -1, Json{{"clubId", 7}}),
        push("unknown", "$push", -1, -1, Json::object()),
        {{"dataFieldName", "deskInfo"}, {"method", "$push"}, {"nowIndex", "zz"}, {"data", {{"deskInfo", 1}}}},
    };
    // Nothing is reset between the pushes, so the checks below cover the sum of their effects.
    for (const Json& p : pushes) apply(p);
    EXPECT_EQ(club()->root(), before);
    // The root shows club 7 alone. The count also catches a club created by the push for club 8 or
    // by the brief without an id.
    EXPECT_EQ(ClubManager::getInstance().getAllClubCount(), 1);
}

TEST_F(ClubPushSubjectControllerTest, FloorsRuleSetsBriefsMembersAndRequests) {
    ClubManager& clubs = ClubManager::getInstance();
    // Index 0 puts g before f, and the default floor id then reads g.
    apply(push("playWay", "$push", 0, -1, Json{{"playWay", {{"clubId", 7}, {"playWayId", "g"}}}}));
    EXPECT_EQ(club()->getDefaultPlayWayId(), "g");
    // Neither of the next two sets is applied: one carries no position, the other says g moved
    // from 1 to 0 although it already stands at 0. Only the later set with 0 for both indexes
    // writes the notice, so floors are stricter than desks, where differing indexes swap.
    apply(push("playWay", "$set", -1, -1, Json{{"playWay", {{"clubId", 7}, {"playWayId", "g"}, {"notice", "n"}}}}));
    apply(push("playWay", "$set", 0, 1, Json{{"playWay", {{"clubId", 7}, {"playWayId", "g"}, {"notice", "n"}}}}));
    EXPECT_FALSE(club()->findPlayWayWithPlayWayId("g")->contains("notice"));
    apply(push("playWay", "$set", 0, 0, Json{{"playWay", {{"clubId", 7}, {"playWayId", "g"}, {"notice", "n"}}}}));
    EXPECT_EQ((*club()->findPlayWayWithPlayWayId("g"))["notice"], "n");

    const Json config{{"clubId", 7}, {"playWayId", "g"}, {"configId", 4}, {"customConfigName", "a"}};
    apply(push("customConfig", "$push", -1, -1, Json{{"customConfig", config}}));
    // The copy keeps configId 4 and changes the name only. With both indexes at -1 the set has to
    // find its entry by id, and entry 0 then carries the new name.
    Json renamed = config;
    renamed["customConfigName"] = "b";
    apply(push("customConfig", "$set", -1, -1, Json{{"customConfig", renamed}}));
    EXPECT_EQ((*club()->findPlayWayWithPlayWayId("g"))["customConfigs"][0]["customConfigName"], "b");

    apply(push("clubBrief", "$push", 0, -1, Json{{"clubBrief", {{"clubId", 9}}}}));
    // The position returned counts from 1, so the server's index 0 reads as 1 here.
    EXPECT_EQ(clubs.findClubWithClubId(9)->first, 1);
    // A brief's set and pull carry no usable index and find the club by its id.
    apply(push("clubBrief", "$set", -1, -1, Json{{"clubBrief", {{"clubId", 9}, {"clubName", "x"}}}}));
    EXPECT_EQ(clubs.findClub(9)->get("clubName"), "x");
    apply(push("clubBrief", "$pull", -1, -1, Json{{"clubBrief", {{"clubId", 9}}}}));
    EXPECT_EQ(clubs.findClub(9), nullptr);

    // A privilege of another member reaches only that member's record.
    ClubMemberManager& members = ClubMemberManager::getInstance();
    members.setEnabled(7, true);
    // The member must be filed before the privilege arrives, because the privilege is written to
    // m1's record and the check below dereferences it.
    apply(push("member", "$push", -1, -1, Json{{"clubId", 7}, {"member", {{"guid", "m1"}}}}));
    apply(push("privilege", "$push", -1, -1, Json{{"clubId", 7}, {"guid", "m1"}, {"privilege", {{"level", 1}}}}));
    EXPECT_TRUE(members.getMemberWithGuid(7, "m1")->isAdmin());
    // The club's own root holds the player's privileges, so it must stay without any when the guid
    // is another member's.
    EXPECT_FALSE(club()->root().contains("privileges"));
    apply(push("member", "$pull", -1, -1, Json{{"clubId", 7}, {"member", {{"guid", "m1"}}}}));
    EXPECT_EQ(members.getMemberListCount(7), 0);

    ClubApproveManager& approves = ClubApproveManager::getInstance();
    approves.setJoinsEnabled(7, true);
    // A request to join is known by its code: the push files code 5, and the pull with the same
    // code removes it.
    apply(push("joinAsk", "$push", -1, -1, Json{{"clubId", 7}, {"joinAsk", {{"code", 5}}}}));
    EXPECT_TRUE(approves.hasJoinAsk(7, 5));
    apply(push("joinAsk", "$pull", -1, -1, Json{{"clubId", 7}, {"joinAsk", {{"code", 5}}}}));
    EXPECT_FALSE(approves.hasJoinAsk(7, 5));
}
