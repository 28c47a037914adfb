// The club record: floors, rule sets, desks and privileges change in place and announce each
// change; the expiry hint; the live club behind an event's token.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ClubEventLog.h"
#include "club/config/ClubConsts.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "common/model/RuleTemplateManager.h"
#include "core/util/TimeUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

using Names = std::vector<std::string>;

namespace {

Json desk(const std::string& code) {
    return Json{{"code", code}, {"clubId", 7}, {"playWayId", "f1"}};
}

Json floorWithDesks(int count) {
    Json desks = Json::array();
    for (int i = 1; i <= count; ++i) desks.push_back(desk("d" + std::to_string(i)));
    return Json{{"playWayId", "f1"}, {"clubId", 7}, {"deskInfos", desks}};
}

// The club passed in must have floor f1, because the lookup result is dereferenced directly.
std::vector<std::string> codes(const Club& club) {
    std::vector<std::string> out;
    for (const Json& d : *club.findDeskInfos("f1")) out.push_back(d["code"]);
    return out;
}

class ClubTest : public eng::test::HeadlessDirectorTest {
protected:
    // The choice to turn off the expiry hint outlives a club object, so each test starts by
    // clearing it.
    void SetUp() override { Club::reset(); }
    std::shared_ptr<Club> clubWithDesks(int count) {
        return Club::create(Json{{"clubId", 7}, {"playWays", Json::array({floorWithDesks(count)})}});
    }
    ClubEventLog log;
};

}  // namespace

TEST(ClubEventNames, AreDistinctAndPrefixed) {
    std::set<std::string> names(std::begin(clubEventConfig::ALL), std::end(clubEventConfig::ALL));
    // The set drops duplicates, so two equal names in ALL would shrink the count. The twelve names
    // inserted next must also differ from these and from each other: 38 + 12 = 50. Adding an event
    // means raising these counts.
    EXPECT_EQ(names.size(), 38u);
    names.insert({CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM, CLUB_EVENT_OPEN_JOIN_ROOM, CLUB_EVENT_REQUEST_OPEN_JOIN_CLUB,
                  CLUB_EVENT_REQUEST_ENTER_CLUB, CLUB_EVENT_OPEN_FRIEND_LIST, CLUB_EVENT_RECOMMEND_PURCHASE_MONTH_CARDS,
                  CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS, CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD, CLUB_EVENT_GET_CLUB_LIST,
                  CLUB_EVENT_GET_CLUB_INFO, CLUB_EVENT_SHOW_LOBBY_RED_POINT, CLUB_EVENT_HIDE_LOBBY_RED_POINT});
    EXPECT_EQ(names.size(), 50u);
}

TEST_F(ClubTest, BuildingFromARecordMergesItAndAnnouncesOnce) {
    auto club = Club::create(Json{{"clubId", 7}, {"clubName", "a"}});
    ASSERT_EQ(log.names(), Names{"UPDATE_CLUB"});
    // The event carries a token, not the club itself; the token must lead to the very object
    // create returned.
    EXPECT_EQ(ClubLiveRefs::getInstance().club(log.entries[0].data["club"]), club);
    // An empty record changes nothing and is not announced.
    club->updateRoot(Json::object());
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(club->get("clubName"), "a");
    EXPECT_EQ(club->get("nowMember", 0), 0);
}

TEST_F(ClubTest, TheClubsRuleTemplatesBecomeItsTabsAndTheClubChannel) {
    const Json server{{"_id", "t1"},
                      {"name", "一"},
                      {"game", "phz"},
                      {"fields",
                       {{{"name", "局数"},
                         {"field", "totalRound"},
                         {"present", 1},
                         {"group", 1},
                         {"defaultValue", 8},
                         {"value", {{{"name", "8局"}, {"value", 8}}}}}}}};
    // A tab names its templates by id, and the ids are resolved against the templates list beside
    // it.
    const Json configs{{"tabs", {{{"name", "跑胡子"}, {"templateIds", {"t1"}}}}}, {"templates", {server}}};
    auto club = Club::create(Json{{"clubId", 7}, {"createConfigs", configs}});
    EXPECT_EQ(log.names(), Names{"UPDATE_CLUB"});
    const Json tabs = club->get("clientTemplates");
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]["name"], "跑胡子");
    EXPECT_EQ(tabs[0]["rules"].size(), 1u);
    // Asking the shared store, not the club, shows that creating the club also registered its
    // templates in the CLUB channel.
    const Json lines = RuleTemplateManager::getRuleDetails({{"templateId", "t1"}, {"totalRound", 8}}, "",
                                                           RuleTemplateManager::CHANNEL::CLUB);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["title"], "局数");
    EXPECT_EQ(lines[0]["msg"], "8局");
    // The templates live in that store beyond the club, so they are removed here.
    RuleTemplateManager::clear();
}

TEST_F(ClubTest, ExpiryHintFollowsTheCardUntilTurnedOff) {
    TimeUtils::setServerTime(1'800'000'000);
    // Server time is in seconds, expireTime in milliseconds.
    const int64_t nowMs = TimeUtils::getServerTime() * 1000;
    const int64_t day = 86'400'000;
    // In month card mode 2 the hint shows with 4 days left or a day after the end, but not with 9
    // days left. In mode 1 a card with 4 days left gives no hint.
    struct Case {
        Json expireTime;
        int mode;
        bool hint;
    } cases[] = {
        {nowMs + 4 * day, 2, true},  {std::to_string(nowMs + 4 * day), 2, true},  // decimal text
        {nowMs - day, 2, true},                                                   // ended yesterday
        {nowMs + 9 * day, 2, false}, {nowMs + 4 * day, 1, false},                 // cost mode
    };
    int64_t id = 100;
    for (const Case& c : cases) {
        Club::reset();
        auto club = Club::create(
            Json{{"clubId", ++id}, {"operationMode", c.mode}, {"monthCard", {{"expireTime", c.expireTime}}}});
        EXPECT_EQ(club->getIsExpireHint(), c.hint) << c.expireTime.dump() << " mode " << c.mode;
        // Text times are converted when the record is merged, so readers of the root find a number
        // in each case.
        EXPECT_TRUE(club->root()["monthCard"]["expireTime"].is_number());
    }
    Club::reset();
    auto club = Club::create(Json{{"clubId", 1}, {"operationMode", 2}, {"monthCard", {{"expireTime", nowMs + day}}}});
    club->setIsExpireHint(false);
    // A new record with the same date must not bring the hint back. The reset below lifts the
    // choice, and the next merge then computes the hint afresh.
    club->updateRoot(Json{{"monthCard", {{"expireTime", nowMs + day}}}});
    EXPECT_FALSE(club->getIsExpireHint());
    Club::reset();
    club->updateRoot(Json{{"monthCard", {{"expireTime", nowMs + day}}}});
    EXPECT_TRUE(club->getIsExpireHint());
}

TEST_F(ClubTest, AddingADeskHonoursPositionAndDuplicates) {
    auto club = clubWithDesks(3);
    log.clear();
    club->addDeskInfo("f1", desk("n"));
    ASSERT_EQ(log.names(), (Names{"ADD_DESK_INFO", "CHANGE_DESK_INFO_LIST"}));
    // A desk added without a position goes to the end and its event has no index; one added at
    // position 1 reports index 1.
    EXPECT_FALSE(log.entries[0].data.contains("index"));
    EXPECT_EQ(log.entries[1].data, log.entries[0].data);
    EXPECT_EQ(codes(*club).back(), "n");
    log.clear();
    club->addDeskInfo("f1", desk("x"), 6);  // four held: 6 is beyond the end + 1
    club->addDeskInfo("f1", desk("n"), 1);  // held already
    club->addDeskInfo("nofloor", desk("y"));
    club->addDeskInfo("f1", Json("garbage"));
    EXPECT_TRUE(log.entries.empty());
    club->addDeskInfo("f1", desk("first"), 1);
    EXPECT_EQ(codes(*club).front(), "first");
    EXPECT_EQ(log.entries[0].data["index"], 1);
}

TEST_F(ClubTest, SwapsFollowTheServersMove) {
    // Positions count from one and three desks are held. {1, 3, d3} exchanges d1 and d3. {2, 4, n}
    // has before outside the list, so d2 is deleted and n takes position 2. {5, 2, d2} has now
    // outside, so d2 just leaves, which here also announces the list change. With both outside
    // nothing happens.
    struct Case {
        int now, before;
        std::string pushed;
        Names events;
        std::vector<std::string> after;
    } cases[] = {
        {1, 3, "d3", {"CHANGE_DESK_INFO_LIST", "CHANGE_DESK_INFO_LIST"}, {"d3", "d2", "d1"}},
        {2, 4, "n", {"DELETE_DESK_INFO", "ADD_DESK_INFO", "CHANGE_DESK_INFO_LIST"}, {"d1", "n", "d3"}},
        {5, 2, "d2", {"DELETE_DESK_INFO", "CHANGE_DESK_INFO_LIST"}, {"d1", "d3"}},
        {5, 2, "other", {}, {"d1", "d2", "d3"}},  // out of step: the desk at 2 is another one
        {5, 6, "n", {}, {"d1", "d2", "d3"}},
    };
    for (const Case& c : cases) {
        auto club = clubWithDesks(3);
        log.clear();
        club->swapDeskInfo("f1", c.now, c.before, desk(c.pushed));
        EXPECT_EQ(log.names(), c.events) << c.now << "," << c.before;
        EXPECT_EQ(codes(*club), c.after) << c.now << "," << c.before;
    }
}

TEST_F(ClubTest, FloorsRuleSetsAndPrivilegesAnnounceTheirChanges) {
    auto club = Club::create(Json{{"clubId", 7}});
    log.clear();
    club->addPlayWay(Json{{"playWayId", "a"}});
    club->addPlayWay(Json{{"playWayId", "b"}}, 1);
    club->addPlayWay(Json{{"playWayId", "a"}});
    // The default is the first floor, and b was put in front of a.
    EXPECT_EQ(club->getDefaultPlayWayId(), "b");
    club->addCustomConfig("a", Json{{"configId", 3}, {"customConfigName", "x"}});
    // Changing a rule set in place sends only its own event; the list event is kept for adding and
    // deleting.
    club->updateCustomConfig("a", Json{{"configId", 3}, {"customConfigName", "y"}});
    club->deleteCustomConfig("a", 3);
    club->deletePlayWay("b");
    club->addPrivilege(Json{{"level", 2}});
    // Levels are unique: the second level 2 is not added, and deleting level 4, which isn't held,
    // is silent as well.
    club->addPrivilege(Json{{"level", 2}});
    club->deletePrivilege(Json{{"level", 4}});
    EXPECT_EQ(log.names(), (Names{"ADD_PLAY_WAY", "CHANGE_PLAY_WAY_LIST", "ADD_PLAY_WAY", "CHANGE_PLAY_WAY_LIST",
                                  "ADD_CUSTOM_CONFIG", "CHANGE_CUSTOM_CONFIG_LIST", "UPDATE_CUSTOM_CONFIG",
                                  "DELETE_CUSTOM_CONFIG", "CHANGE_CUSTOM_CONFIG_LIST", "DELETE_PLAY_WAY",
                                  "CHANGE_PLAY_WAY_LIST", "ADD_PRIVILEGE", "CHANGE_PRIVILEGE"}));
    EXPECT_EQ(log.entries[6].data["customConfig"]["customConfigName"], "y");
    EXPECT_EQ(log.entries[9].data["index"], 1);
    // Level 2 alone makes the user both owner and admin.
    EXPECT_TRUE(club->isOwner());
    EXPECT_TRUE(club->isAdmin());
}

TEST_F(ClubTest, StandingAndModeFromTheRecord) {
    // Level 4 makes a partner, but in mode 2 a month card with partnerPrivilege false withdraws
    // that. In mode 2 with state 2, isCanEnter returns 2 for a record with level 2 and 1 for one
    // with no privileges. In mode 1 the same state still gives 0.
    struct Case {
        Json record;
        bool partner, partnerPrivilege;
        int canEnter;
    } cases[] = {
        {{{"privileges", {{{"level", 4}}}}}, true, true, 0},
        {{{"operationMode", 2}, {"monthCard", {{"partnerPrivilege", false}}}, {"privileges", {{{"level", 4}}}}},
         false,
         false,
         0},
        {{{"operationMode", 2}, {"state", 2}, {"privileges", {{{"level", 2}}}}}, false, false, 2},
        {{{"operationMode", 2}, {"state", 2}, {"privileges", Json::array()}}, false, false, 1},
        {{{"operationMode", 1}, {"state", 2}}, false, true, 0},
    };
    int64_t id = 0;
    for (Case& c : cases) {
        c.record["clubId"] = ++id;
        auto club = Club::create(c.record);
        EXPECT_EQ(club->isPartner(), c.partner) << c.record.dump();
        EXPECT_EQ(club->hasPartnerPrivilege(), c.partnerPrivilege) << c.record.dump();
        EXPECT_EQ(club->isCanEnter(), c.canEnter) << c.record.dump();
    }
}
