// The record query against the peer's demo world: the member's page and the kept pages of the
// tabs, the filters as they go out together, the search button that only real changes enable,
// the next page after a change, the day window, the game header, and the playback codes.
#include "club/config/ClubEventConfig.h"
#include "club/views/record/ClubRecordsBed.h"
#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"

namespace {

// Used in three forms: as the number in the request's "ids", as text in the player box, and as the
// "code" of a seated player.
constexpr int64_t kMember = 300005;

// Helpers for the head of the query page. The tests change filters on the page, then look at
// requestBody() for what would be sent or at asks() for what the peer received.
class ClubRecordQueryTest : public ClubRecordsBed {
protected:
    static constexpr const char* kTop = "headline.top.";
    static eng::Node* bar(ClubRecordQueryNode& p, const std::string& name) { return p.part(kTop + name); }
    static std::string boxText(ClubRecordQueryNode& p) {
        auto* box = dynamic_cast<eng::EditBox*>(bar(p, "editBoxNameAndId"));
        return box ? box->getText() : "<none>";
    }
    // The whole club's page: the lobby opens the screen on its current floor.
    ClubRecordQueryNode& openAll() {
        // No floor is named here, so the lobby's current floor is shown first; tab 0 then switches
        // to the page without a floor filter.
        openRecords(nullptr);
        tapTab(0);
        return waitForPage();
    }
};

// Opened for a member, the page asks by id alone, without the nickname that a typed entry also
// sends. Each tab keeps its own page and rows, so going back must show the same object again and
// send nothing.
TEST_F(ClubRecordQueryTest, AMembersPageAndTabsThatKeepTheirQueries) {
    start();
    ClubRecordQueryNode& all = openForMember(kMember);
    EXPECT_EQ(panel()->currentTab(), ClubRecordPanel::ALL_RECORDS);
    ASSERT_EQ(asks("club.getRecords").size(), 1u);
    const Json first = asks("club.getRecords")[0];
    EXPECT_EQ(first["ids"], Json::array({kMember}));
    EXPECT_FALSE(first.contains("nicknames"));
    EXPECT_FALSE(first.contains("code"));
    EXPECT_FALSE(first.contains("playWayId"));
    EXPECT_EQ(boxText(all), std::to_string(kMember));
    EXPECT_FALSE(searchEnabled(bar(all, "btnSearch")));
    ASSERT_FALSE(all.records().empty());
    // The peer's filter is checked on the records themselves: the member has to sit among the
    // players of each one.
    for (const Json& record : all.records()) {
        bool seated = false;
        for (const Json& player : record["players"]) seated = seated || player["code"] == kMember;
        EXPECT_TRUE(seated) << record["_id"];
    }
    const std::size_t held = all.records().size();

    tapTab(2);
    ASSERT_TRUE(pumpUntil([this] { return asks("club.getRecords").size() == 2; }));
    settle();
    EXPECT_EQ(asks("club.getRecords")[1]["playWayId"], "pwA2");
    EXPECT_FALSE(shown(&all)) << "the other tab's page hides";
    tapTab(0);
    // Gives a wrong second request time to go out before the count is taken.
    advance(0.5);
    EXPECT_EQ(asks("club.getRecords").size(), 2u) << "a page shown again asks nothing";
    EXPECT_TRUE(shown(&all));
    EXPECT_EQ(page(), &all);
    EXPECT_EQ(all.records().size(), held);
}

TEST_F(ClubRecordQueryTest, ThePlayerBoxGoesOutAsNicknameAndUserCode) {
    start();
    ClubRecordQueryNode& p = openRecords("pwA1");
    // Typed text always goes out as a nickname, and as a number in "ids" too when it reads as a
    // user code: the eight digits of "30000512" do, the seven of "3000051" do not. A null in the
    // table means the key is left out of the body.
    const struct {
        const char* typed;
        Json nicknames;
        Json ids;
    } cases[] = {
        {"30000512", Json::array({"30000512"}), Json::array({30000512})},
        {"阿青", Json::array({"阿青"}), nullptr},
        {"3000051", Json::array({"3000051"}), nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        p.changeNameAndId(c.typed);
        const Json body = p.requestBody();
        EXPECT_EQ(body.value("nicknames", Json()), c.nicknames) << c.typed;
        EXPECT_EQ(body.value("ids", Json()), c.ids) << c.typed;
    }
    // Through the box and the wire: the world's player by nickname, the floor kept.
    auto* box = dynamic_cast<eng::EditBox*>(bar(p, "editBoxNameAndId"));
    ASSERT_NE(box, nullptr);
    // Text that is no user code goes by nickname only. The search starts over at skip 0 and keeps
    // the page's floor.
    p.changeNameAndId("湘妹子");
    tap(bar(p, "btnSearch"));
    settle();
    const Json sent = asks("club.getRecords").back();
    EXPECT_EQ(sent["nicknames"], Json::array({"湘妹子"}));
    EXPECT_EQ(sent["playWayId"], "pwA1");
    EXPECT_EQ(sent["skip"], 0);
    ASSERT_FALSE(p.records().empty());
}

TEST_F(ClubRecordQueryTest, OnlyARealChangeEnablesSearchAndADragAppendsTheNewCondition) {
    start();
    ClubRecordQueryNode& p = openAll();
    ASSERT_EQ(p.records().size(), 20u);
    eng::Node* search = bar(p, "btnSearch");
    // Sets each filter to the value it already has. Naming all the games equals the unfiltered
    // state, so the placeholder stays and the search button remains off.
    p.changeTime(p.condition().time);
    p.changeGameFlags(p.getAllGameNamesString());
    p.changeCode("");
    EXPECT_FALSE(searchEnabled(search)) << "the same day, game and room leave it off";
    EXPECT_FALSE(p.isModified());
    EXPECT_TRUE(shown(bar(p, "btnGameFlag.placehold")));
    EXPECT_FALSE(shown(bar(p, "btnGameFlag.game")));

    p.changeGameFlags("phz");
    EXPECT_TRUE(searchEnabled(search));
    EXPECT_EQ(labelText(bar(p, "btnGameFlag.game")), "跑胡子");
    EXPECT_TRUE(shown(bar(p, "btnGameFlag.game")));
    EXPECT_FALSE(shown(bar(p, "btnGameFlag.placehold")));

    // Before any search: the next page of the new condition behind the 20 rows held.
    const std::size_t before = asks("club.getRecords").size();
    // Paging uses the condition as it stands, even before a search. The skip is the number of rows
    // held, 20, so the first page of all games gets rows of one game appended to it.
    pullPastBottom(*p.table());
    ASSERT_TRUE(pumpUntil([&] { return asks("club.getRecords").size() == before + 1; }));
    settle();
    const Json next = asks("club.getRecords").back();
    EXPECT_EQ(next["skip"], 20);
    EXPECT_EQ(next["games"], Json::array({"phz"}));
    EXPECT_GT(p.records().size(), 20u);

    // The search drops the mixed rows and starts again at skip 0. Only now can every row be
    // expected to be of the chosen game.
    tap(search);
    settle();
    EXPECT_EQ(asks("club.getRecords").back()["skip"], 0);
    EXPECT_EQ(p.records().size(), 20u) << "a search replaces the rows by its first page";
    for (const Json& record : p.records()) EXPECT_EQ(record["game"], "phz");
    EXPECT_TRUE(searchEnabled(search)) << "stays on after a search";
}

TEST_F(ClubRecordQueryTest, TheDayWindowAndTheGameHeader) {
    start();
    ClubRecordQueryNode& p = openRecords(nullptr);
    const int64_t march23 = TimeUtils::getDayStartUnixTime(2026, 3, 23);
    p.changeTime(march23);
    EXPECT_EQ(labelText(bar(p, "btnTime.time")), "2026-03-23");
    // The day stands clear of the picker's arrow.
    EXPECT_LE(bar(p, "btnTime.time")->getWorldBoundingBox().getMaxX() + 4,
              bar(p, "btnTime.arrow")->getWorldBoundingBox().getMinX());
    const Json body = p.requestBody();
    // Written out as numbers so that the test does not lean on the helper used above. The window
    // is 86,400,000 ms long, one day, and begins at midnight of March 23 in UTC+8, which is 16:00
    // UTC on the day before.
    EXPECT_EQ(body["startTime"], 1774195200000LL);
    EXPECT_EQ(body["endTime"], 1774281600000LL);
    EXPECT_EQ(p.getQueryGames(), (std::vector<std::string>{"phz", "pdk", "vxhzmj"}));

    // Header and request for clubs with few or no games. An empty list and a null one behave
    // alike: the label falls back to the error text, the placeholder stays hidden, and "games"
    // goes out as an empty list instead of being left out.
    const struct {
        const char* name;
        Json flags;
        std::string label;
        bool placeholder;
        Json games;
    } cases[] = {
        {"one flag", Json::array({{{"name", "pdk"}, {"value", "跑得快"}}}), "跑得快", false, Json::array({"pdk"})},
        {"no flags", Json::array(), "未知错误", false, Json::array()},
        {"no list", nullptr, "未知错误", false, Json::array()},
    };
    for (const auto& c : cases) {
        // Built without a screen around it, so the headline has to be filled by hand before its
        // labels are read.
        ClubRecordQueryNode node(Json{{"club", club()->root()}, {"gameFlags", c.flags}});
        node.setHeadlineWithCondition();
        EXPECT_EQ(labelText(node.part("headline.top.btnGameFlag.game")), c.label) << c.name;
        EXPECT_EQ(clubIsVisible(node.part("headline.top.btnGameFlag.placehold")), c.placeholder) << c.name;
        EXPECT_EQ(node.requestBody()["games"], c.games) << c.name;
    }
}

TEST_F(ClubRecordQueryTest, PlaybackCodesPlayOnlyDigitsAsTyped) {
    start();
    ClubRecordQueryNode& p = openRecords(nullptr);
    auto* box = dynamic_cast<eng::EditBox*>(bar(p, "editBoxPlaybackCode"));
    ASSERT_NE(box, nullptr);
    // Several of these would get past a number parser, such as "1e5", "0x1F" and "-1". Blanks
    // inside the code and full-width digits are turned away too; only blanks around the code are
    // accepted, as the good case shows.
    for (const char* bad : {"", "   ", "abc", "1e5", "0x1F", "-1", "12 34", "１２"}) {
        box->setText(bad);
        tap(bar(p, "btnPlay"));
        EXPECT_EQ(toastTexts().back(), ClubRecordQueryNode::BAD_PLAYBACK_CODE) << bad;
    }
    EXPECT_TRUE(receivedOn("room.getReplay").empty());
    // Nineteen digits are more than a double can hold exactly, so the code has to travel as text;
    // going through a JSON number could change its last digits.
    box->setText(" 1234567890123456789 ");
    tap(bar(p, "btnPlay"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.getReplay").empty(); }));
    EXPECT_EQ(asks("room.getReplay")[0]["replayId"], "1234567890123456789") << "sent as typed, every digit kept";
}

// The search goes out and the panel is destroyed before the reply can be handled. The reply then
// finds its page gone and must neither touch it nor set off another desk refresh.
TEST_F(ClubRecordQueryTest, AReplyAfterTheScreenClosedChangesNothing) {
    start();
    ClubManager::getInstance().setDefaultPlayWayId("pwA1");
    openRecords("pwA1");
    const char* tag = "ClubRecordQueryTest";
    int deskRefreshes = 0;
    EventUtils::registeEventListener(tag, clubEventConfig::GET_DESK_INFOS,
                                     [&deskRefreshes](Json&) { ++deskRefreshes; });
    const std::size_t sent = asks("club.getRecords").size();
    page()->changeCode("400001");
    page()->sendGetRecrodsWithFirst();
    panel()->destroy(true, true);
    // Waits for both: the panel to be gone and the request to have reached the peer. settle() then
    // lets the late reply come in.
    ASSERT_TRUE(pumpUntil([this, sent] { return panel() == nullptr && asks("club.getRecords").size() == sent + 1; }));
    settle();
    // The listener holds a reference to the local counter, so it is taken off before the test
    // returns.
    EventUtils::removeAllListeners(tag);
    // The one refresh comes from closing the screen; a second would mean that the late reply had
    // acted.
    EXPECT_EQ(deskRefreshes, 1) << "closing shows the lobby's held desks of its floor again";
}

}  // namespace
