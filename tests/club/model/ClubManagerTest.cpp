// The club list, the defaults kept in the device's store, the limits and the members and
// join requests kept per club.
#include <gtest/gtest.h>

#include "ClubEventLog.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

using Names = std::vector<std::string>;

namespace {

Json brief(int64_t id, Json floors = Json::array()) {
    return Json{{"clubId", id}, {"clubName", "c" + std::to_string(id)}, {"playWays", floors}};
}

// The code is derived from the guid, so guid b has code cb, which is how the deletion by code
// below finds its member.
Json member(const std::string& guid) {
    return Json{{"guid", guid}, {"code", "c" + guid}};
}
Json ask(const std::string& code) {
    return Json{{"code", code}, {"nickName", "n" + code}};
}

// Member order matters here: files is built from headless, and log comes last so that its
// listeners go on after the director exists and come off before it is destroyed.
class ClubManagerTest : public ::testing::Test {
protected:
    eng::test::HeadlessDirector headless;
    res_test::ResTestFiles files{headless.director()};
    ClubManager& clubs() { return ClubManager::getInstance(); }
    ClubMemberManager& members() { return ClubMemberManager::getInstance(); }
    ClubApproveManager& approves() { return ClubApproveManager::getInstance(); }
    std::vector<std::string> guids(int64_t clubId) {
        std::vector<std::string> out;
        for (const auto& m : members().getMemberList(clubId)) out.push_back(m->guid());
        return out;
    }
    std::vector<std::string> askCodes(int64_t clubId) {
        std::vector<std::string> out;
        for (const Json& a : approves().getJoinsList(clubId)) out.push_back(a["code"]);
        return out;
    }
    ClubEventLog log;
};

}  // namespace

TEST_F(ClubManagerTest, AClubAlreadyHeldIsMergedNotAddedAgain) {
    clubs().addClub(brief(1));
    // Positions count from one: club 2 goes in front of club 1, which the lookup below confirms by
    // returning position 1.
    clubs().addClub(brief(2), 1);
    log.clear();
    // The id arrives as text while the held club has the number 1. Both must match as the same
    // club, so the count stays at 2 and a single UPDATE_CLUB is announced.
    clubs().addClub(Json{{"clubId", "1"}, {"clubName", "renamed"}});
    EXPECT_EQ(clubs().getAllClubCount(), 2);
    EXPECT_EQ(clubs().findClub(1)->get("clubName"), "renamed");
    EXPECT_EQ(log.names(), Names{"UPDATE_CLUB"});
    EXPECT_EQ(clubs().findClubWithClubId("2")->first, 1);
    clubs().addClub(brief(3), 9);  // beyond the end + 1: built (UPDATE_CLUB) but not kept
    EXPECT_EQ(clubs().getAllClubCount(), 2);
}

TEST_F(ClubManagerTest, ADeletedClubStaysLiveThroughItsEvents) {
    clubs().addClub(brief(1));
    std::shared_ptr<Club> seen;
    // The listener turns the event's token back into the live club and keeps a shared_ptr to it.
    // It captures a local by reference, so it is removed before the test ends.
    EventUtils::registeEventListener("probe", clubEventConfig::CHANGE_CLUB_LIST,
                                     [&](Json& e) { seen = ClubLiveRefs::getInstance().club(e["data"]["club"]); });
    const int64_t token = clubs().findClub(1)->ref();
    log.clear();
    clubs().deleteClub(1);
    ASSERT_EQ(log.names(), (Names{"DELETE_CLUB", "CHANGE_CLUB_LIST"}));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->clubId(), 1);
    // The probe's own reference is dropped before the token is checked, since holding it would
    // keep the club object alive.
    seen.reset();
    EXPECT_EQ(ClubLiveRefs::getInstance().club(token), nullptr);
    EventUtils::removeAllListeners("probe");
}

TEST_F(ClubManagerTest, DefaultsSurviveAReopenedStoreAndFallBack) {
    clubs().updateClubList(Json::array({brief(1, Json::array({{{"playWayId", "a"}}})),
                                        brief(2, Json::array({{{"playWayId", "x"}}, {{"playWayId", "y"}}}))}));
    EXPECT_EQ(clubs().getDefaultClubId(), 1);
    clubs().setDefaultClubId("2");
    // Floor y exists in club 2 now but is left out of the list after the restart, which sets up
    // the fallback.
    clubs().setDefaultPlayWayId("y");
    {
        // A restart: a new director over the same store file.
        headless = eng::test::HeadlessDirector();
        // The files were installed on the director that has just been replaced, so the new one
        // needs them too.
        files.install(headless.director());
        clubs().updateClubList(Json::array({brief(1), brief(2, Json::array({{{"playWayId", "x"}}}))}));
        EXPECT_EQ(clubs().getDefaultClubId(), 2);
        // This getter returns the stored id without checking that the club still has such a floor;
        // the combined lookup below does that check.
        EXPECT_EQ(clubs().getDefaultPlayWayId(), "y");
        // The stored floor is gone: the first floor is taken and stored.
        auto [club, floor] = clubs().getDefaultClubAndPlayWay();
        EXPECT_EQ(club->clubId(), 2);
        EXPECT_EQ(floor["playWayId"], "x");
        EXPECT_EQ(clubs().getDefaultPlayWayId(), "x");
        clubs().setDefaultPlayWayId();
        EXPECT_EQ(clubs().getDefaultPlayWayId(), std::nullopt);
        clubs().deleteClub(2);
        EXPECT_EQ(clubs().getDefaultClubId(), 1);
        clubs().reset();
        auto [none, noFloor] = clubs().getDefaultClubAndPlayWay();
        EXPECT_EQ(none, nullptr);
        EXPECT_TRUE(noFloor.is_null());
    }
}

// Mode 2 alone means month cards only, mode 1 alone means cost only, and both together mean all.
// An empty array or a value that is no array leaves all three answers false, and since these cases
// follow [1, 2] they also show that new settings replace the old modes.
TEST_F(ClubManagerTest, ModesFromTheSettings) {
    struct Case {
        Json modes;
        bool onlyCard, onlyCost, all;
    } cases[] = {{{2}, true, false, false},
                 {{1}, false, true, false},
                 {{1, 2}, false, false, true},
                 {Json::array(), false, false, false},
                 {"garbage", false, false, false}};
    for (const Case& c : cases) {
        clubs().initSetting(Json{{"operationModes", c.modes}});
        EXPECT_EQ(clubs().isOnlyMonthCardMode(), c.onlyCard) << c.modes.dump();
        EXPECT_EQ(clubs().isOnlyCostMode(), c.onlyCost) << c.modes.dump();
        EXPECT_EQ(clubs().isAllMode(), c.all) << c.modes.dump();
    }
    // Settings alone don't count as initialised: both the club list, even an empty one, and the
    // proxy must have arrived, and removing the proxy undoes it.
    EXPECT_FALSE(clubs().isInit());
    clubs().initClubList(Json::array());
    clubs().initProxy(Json{{"isProxy", true}});
    EXPECT_TRUE(clubs().isInit());
    clubs().uninitProxy();
    EXPECT_FALSE(clubs().isInit());
    EXPECT_TRUE(clubs().getProxy().is_null());
}

TEST_F(ClubManagerTest, MembersAreIgnoredUntilEnabledAndStayIndexed) {
    clubs().addClub(brief(5));
    members().addMember(5, member("a"));
    members().addMember(99, member("a"));  // a club not held
    EXPECT_TRUE(guids(5).empty());
    EXPECT_EQ(members().getMembersWithClubId(99), nullptr);
    members().setEnabled(5, true);
    log.clear();
    members().addMember(5, member("a"));
    members().addMembers(5, Json::array({member("a"), member("b"), member("c")}));
    // Already held, so this batch adds nothing and announces nothing. Of the batch before it, only
    // b and c were new, hence two members in its event.
    members().addMembers(5, Json::array({member("b")}));
    EXPECT_EQ(log.names(), (Names{"ADD_MEMBER", "CHANGE_MEMBER_LIST", "ADD_MEMBER_LIST", "CHANGE_MEMBER_LIST"}));
    EXPECT_EQ(log.entries[2].data["members"].size(), 2u);
    EXPECT_EQ(guids(5), (std::vector<std::string>{"a", "b", "c"}));

    log.clear();
    members().updatePrivilege(5, "b", Json{{"level", 4}});  // not held: nothing
    // Privileges are matched by level: the update before this one found no level 4 and stayed
    // silent, the next one finds it and replaces title t with u.
    members().addPrivilege(5, "b", Json{{"level", 4}, {"title", "t"}, {"time", 1}});
    members().updatePrivilege(5, "b", Json{{"level", 4}, {"title", "u"}, {"time", 2}});
    EXPECT_EQ(log.names(), (Names{"UPDATE_MEMBER", "UPDATE_MEMBER"}));
    EXPECT_EQ(members().getMemberWithGuid(5, "b")->get("privileges")[0]["title"], "u");
    EXPECT_TRUE(members().getMemberWithGuid(5, "b")->isPartner());
    members().deleteMemberWithCode(5, "cb");
    EXPECT_EQ(members().getMemberWithGuid(5, "b"), nullptr);
}

// Both positions count from one. With both inside the list the entries change places: {1, 3, c}
// turns a, b, c into c, b, a. If only now is inside, the member there is replaced; if only before
// is inside, the member there leaves, provided it is the pushed one.
TEST_F(ClubManagerTest, MemberSwapsKeepTheIndexEqualToTheList) {
    struct Case {
        int now, before;
        std::string pushed;
        std::vector<std::string> after;
        Names events;
    } cases[] = {
        {1, 3, "c", {"c", "b", "a"}, {"CHANGE_MEMBER_LIST", "CHANGE_MEMBER_LIST"}},
        // out of step: the entry at 3 is another member; it leaves list and index alike
        {1, 3, "x", {"x", "b", "a"}, {"CHANGE_MEMBER_LIST", "CHANGE_MEMBER_LIST"}},
        {2, 30, "n", {"a", "n", "c"}, {"DELETE_MEMBER", "ADD_MEMBER", "CHANGE_MEMBER_LIST"}},
        {9, 2, "b", {"a", "c"}, {"DELETE_MEMBER"}},
        {9, 2, "x", {"a", "b", "c"}, {}},  // out of step: only the pushed member may leave
    };
    int64_t id = 10;
    for (const Case& c : cases) {
        clubs().addClub(brief(++id));
        members().setEnabled(id, true);
        members().addMembers(id, Json::array({member("a"), member("b"), member("c")}));
        log.clear();
        members().swapMember(id, c.now, c.before, member(c.pushed));
        EXPECT_EQ(guids(id), c.after) << c.now << "," << c.before << " " << c.pushed;
        EXPECT_EQ(log.names(), c.events) << c.now << "," << c.before << " " << c.pushed;
        const auto* entry = members().getMembersWithClubId(id);
        // Equal sizes rule out leftovers in the index, and at() throws if a listed guid is missing
        // from it.
        ASSERT_EQ(entry->byGuid.size(), entry->list.size());
        for (const auto& m : entry->list) EXPECT_EQ(entry->byGuid.at(m->guid()), m);
    }
}

TEST_F(ClubManagerTest, JoinRequestsAndTheirHint) {
    clubs().addClub(brief(5));
    approves().addJoinAsk(5, ask("1"));
    EXPECT_TRUE(askCodes(5).empty());
    approves().setJoinsEnabled(5, true);
    approves().addJoinAsk(5, ask("1"));
    // The repeated code 1 is ignored, and position 1 in the next call puts request 2 in front.
    approves().addJoinAsk(5, ask("1"));
    approves().addJoinAsk(5, ask("2"), 1);
    EXPECT_EQ(askCodes(5), (std::vector<std::string>{"2", "1"}));
    approves().setJoinsHint(5, false);
    log.clear();
    // The hint was turned off, so a new request turns it on again and adds a third event.
    approves().addJoinAsk(5, ask("3"));
    EXPECT_EQ(log.names(), (Names{"ADD_JOIN_ASK", "CHANGE_JOIN_ASK_LIST", "UPDATE_JOIN_ASK_HINT"}));
    EXPECT_TRUE(approves().getJoinsHint(5));
    approves().updateJoinAsk(5, Json{{"code", "1"}, {"nickName", "new"}, {"extra", 1}});
    EXPECT_EQ(approves().getJoinsList(5)[1], (Json{{"code", "1"}, {"nickName", "new"}, {"extra", 1}}));

    log.clear();
    approves().swapJoinAsk(5, 9, 1, ask("1"));  // out of step: the request at 1 is "2"
    EXPECT_TRUE(log.entries.empty());
    // Position 9 is outside the list, so the request at 1 simply leaves, and it does because its
    // code matches.
    approves().swapJoinAsk(5, 9, 1, ask("2"));
    EXPECT_EQ(askCodes(5), (std::vector<std::string>{"1", "3"}));
    approves().deleteJoinAsk(5, ask("3"));
    EXPECT_EQ(askCodes(5), std::vector<std::string>{"1"});
    approves().cleanJoinAsks(5);
    EXPECT_FALSE(approves().getJoinsHint(5));
}
