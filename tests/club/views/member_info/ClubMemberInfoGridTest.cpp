// The member grid against the peer: the first page asked only for an empty cache, the next
// page after a drag, the searches and what they send, the kick that brings back the first
// page, the grid's geometry, the tiles' binding, and lists that carry nothing usable.
#include "club/config/ClubEventConfig.h"
#include "club/model/ClubMember.h"
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"

namespace {

// Exercises the member grid through the requests the peer receives, the records the page holds and
// the parts its layout shows. In the paging, search and kick tests a control or a direct
// loadMore() causes a request, the test waits with pumpUntil() or settle(), and then the last
// request and memberList() are compared. The tile tests mostly work without a page: they bind
// tiles of their own to hand-written records, or to shared records that change later. start()
// comes first in every test, before a page is opened or a club is read.
class ClubMemberInfoGridTest : public ClubMemberInfoBed {};

TEST_F(ClubMemberInfoGridTest, PagesOfTwentyAndAHeldListSendsNothing) {
    start();
    ClubMemberInfoMembersNode& g = openGrid();
    ASSERT_EQ(listAsks().size(), 1u);
    // Index -1 asks for the first page. Later asks carry the index of the last row held, so with
    // 20 rows the next one sends 19.
    EXPECT_EQ(listAsks()[0]["index"], -1);
    EXPECT_EQ(listAsks()[0]["num"], 20);
    EXPECT_FALSE(receivedOn("club.getBriefById").empty());
    EXPECT_EQ(g.colMax(), 6);
    EXPECT_FLOAT_EQ(g.interval(), 178.4f);
    EXPECT_FALSE(shown(g.layout(), "node.container.empty"));
    // The total of 26 is the login and 25 others. Of the others numbered 1 to 25, the twelve even
    // ones are online, which gives 13 with the login.
    EXPECT_EQ(labelText(g.layout(), "node.online"), std::to_string(1 + 12)) << "the asking login and the even ones";
    EXPECT_EQ(labelText(g.layout(), "node.max"), "/26");
    auto* online = clubGetChildByRoute(g.layout(), "node.online");
    // The total is placed where the online count ends, so the two read as one text, "13/26",
    // whatever the width of the first number.
    EXPECT_FLOAT_EQ(clubGetChildByRoute(g.layout(), "node.max")->getPositionX(),
                    online->getPositionX() + online->getContentSize().width);

    g.loadMore();
    // The second page brings the remaining 6 rows, which are appended to the 20 held.
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 26; }));
    EXPECT_EQ(listAsks().back()["index"], 19);

    // Another visit starts from the held list and asks nothing.
    tapTab(1);
    settle();  // the ranking's first query holds the loading mask
    tapTab(0);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->memberList().size(), 26u);
    EXPECT_EQ(listAsks().size(), 2u);
}

TEST_F(ClubMemberInfoGridTest, SearchesSendOnlyWhatWasTyped) {
    start();
    ClubMemberInfoMembersNode& g = openGrid();
    // The text is trimmed and goes out as the nickname. A numeric code joins it only for exactly
    // eight digits: seven or nine digits give none, and neither do "0x1A2B3C" and "+1234567",
    // which are eight characters long but not all digits.
    const struct {
        const char* box;
        std::string typed;
        Json sent;  // null: no request, the cache shows
    } cases[] = {
        {"node.editBoxMember", "50000012", {{"code", 50000012}, {"nickName", "50000012"}}},
        {"node.editBoxMember", " 5000001 ", {{"nickName", "5000001"}}},
        {"node.editBoxMember", "500000123", {{"nickName", "500000123"}}},
        {"node.editBoxMember", "0x1A2B3C", {{"nickName", "0x1A2B3C"}}},
        {"node.editBoxMember", "+1234567", {{"nickName", "+1234567"}}},
        {"node.editBoxMember", "   ", nullptr},
        {"node.editBoxReference", "牌友1", {{"referenceNickName", "牌友1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Counted before the tap, so that the wait below sees this case's own request and not one
        // left from an earlier case.
        const std::size_t before = listAsks().size();
        type(g.layout(), c.box, c.typed);
        tap(clubGetChildByRoute(g.layout(),
                                std::string(c.box) == "node.editBoxMember" ? "node.btnMember" : "node.btnReference"));
        if (c.sent.is_null()) {
            // A request that must not happen cannot be waited for, so some time passes before the
            // count is compared.
            advance(0.5);
            EXPECT_EQ(listAsks().size(), before);
            EXPECT_EQ(g.memberList().size(), 20u) << "the cached list again";
            EXPECT_FALSE(g.isUseCondition());
            continue;
        }
        ASSERT_TRUE(pumpUntil([this, before] { return listAsks().size() == before + 1; }));
        Json body = listAsks().back();
        EXPECT_EQ(body["index"], -1);
        // With the fields common to list requests removed, the whole rest is compared. A leftover
        // condition from another search would fail here just as a missing one would.
        for (const char* key : {"appId", "clubId", "index", "num"}) body.erase(key);
        EXPECT_EQ(body, c.sent) << "an inviter search drops the member search and the reverse";
        settle();
    }
    // The inviter search found the one member invited by 牌友1.
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 1; }));
    EXPECT_EQ(g.memberList()[0]->guid(), guidOf(8));
    // The pointers differ although the guid is the same. Search rows kept apart from the cache are
    // what lets a blank search show the 20 cached members again.
    EXPECT_NE(g.memberList()[0], cached(kClubA, guidOf(8))) << "search results are the page's own records";

    type(g.layout(), "node.editBoxMember", "谁也不是");
    tap(clubGetChildByRoute(g.layout(), "node.btnMember"));
    settle();
    EXPECT_TRUE(g.memberList().empty());
    EXPECT_TRUE(shown(g.layout(), "node.container.empty"));

    // A search with more than a page: the next drag asks from row 19.
    type(g.layout(), "node.editBoxMember", "牌友");
    tap(clubGetChildByRoute(g.layout(), "node.btnMember"));
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 20; }));
    g.loadMore();
    // The login does not match this nickname, so the search has 25 hits: 20 on the first page and
    // 5 on the second. The second request must repeat the nickname, or it would page through the
    // whole club.
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 25; }));
    EXPECT_EQ(listAsks().back()["index"], 19);
    EXPECT_EQ(listAsks().back()["nickName"], "牌友");
}

TEST_F(ClubMemberInfoGridTest, AKickBringsBackTheFirstPageAndALateReplyChangesNothing) {
    start();
    ClubMemberInfoMembersNode& g = openGrid();
    g.loadMore();
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 26; }));
    // Taken from the cache before the kick, since the details need the record and the member is
    // gone from the list afterwards.
    const auto kicked = cached(kClubA, guidOf(9));
    g.showMemberDetais(kicked);
    ASSERT_TRUE(detailsShown());
    tap(clubGetChildByRoute(details()->layout(), "bg.layout2.btnKick"));
    ASSERT_TRUE(alertShown("是否踢出该成员?"));
    // Passing false answers the question with its cancelling button. The details stay open, so the
    // same kick button can be tapped again below.
    press("是否踢出该成员?", false);
    advance(0.3);
    EXPECT_TRUE(receivedOn("club.kickMember").empty()) << "cancelled";
    tap(clubGetChildByRoute(details()->layout(), "bg.layout2.btnKick"));
    press("是否踢出该成员?");
    ASSERT_TRUE(pumpUntil([this] { return alertShown("【踢出成员】 操作成功"); }));
    EXPECT_EQ(bodyOf(receivedOn("club.kickMember")[0])["code"], codeOf(9));
    EXPECT_TRUE(pumpUntil([this] { return details() == nullptr; }));
    // Removing one row locally would leave 25. A count of 20 shows that the list was asked for
    // again from its start and the second page dropped.
    ASSERT_TRUE(pumpUntil([&g] { return g.memberList().size() == 20; })) << "the server's first page again";
    Json first = listAsks().back();
    EXPECT_EQ(first["index"], -1);
    EXPECT_FALSE(first.contains("nickName"));
    for (const auto& m : g.memberList()) EXPECT_NE(m->guid(), guidOf(9));

    // The screen closes while a search is out: its reply finds no page.
    type(g.layout(), "node.editBoxMember", "牌友");
    tap(clubGetChildByRoute(g.layout(), "node.btnMember"));
    panel()->destroy(true, true);
    EXPECT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    advance(1.0);
    // The kick's success alert was not pressed away and may still be there, so one alert is
    // allowed. A second one could only come after the screen was closed.
    EXPECT_TRUE(alertTexts().size() <= 1u);
}

TEST_F(ClubMemberInfoGridTest, TilesShowEachMembersStateAndListsWithoutRowsAreHarmless) {
    start();
    // Server time is in seconds and offlineTime in milliseconds, hence the factor of 1000. 7200
    // seconds back reads as "2小时前".
    const int64_t now = TimeUtils::getServerTime();
    const struct {
        const char* what;
        // The time strip needs an offline member with a usable time, given as a number or as a
        // numeric string; zero, text and out-of-range values give no strip. Level 2 earns the
        // owner's badge and level 1 the vice-president's, while level 4 adds none, whether it
        // stands before or after the other.
        Json record;
        bool offline, strip, mark, group;
        const char* badge;  // "", "owner", "admin"
    } cases[] = {
        {"online", {{"online", true}, {"offlineTime", (now - 7200) * 1000}}, false, false, false, false, ""},
        {"offline, no time", {{"offlineTime", 0}}, true, false, false, false, ""},
        {"offline two hours", {{"offlineTime", std::to_string((now - 7200) * 1000)}}, true, true, false, false, ""},
        {"garbage time", {{"offlineTime", "昨天"}}, true, false, false, false, ""},
        {"absurd time", {{"offlineTime", -1e300}}, true, false, false, false, ""},
        {"remark and group",
         {{"mark", "一二三四五六"}, {"parentPartner", {{"guid", "9"}, {"nickName", "合伙人甲乙丙丁"}}}},
         true,
         false,
         true,
         true,
         ""},
        {"owner and partner", {{"privileges", {{{"level", 2}}, {{"level", 4}}}}}, true, false, false, false, "owner"},
        {"vice-president and partner",
         {{"privileges", {{{"level", 4}}, {{"level", 1}}}}},
         true,
         false,
         false,
         false,
         "admin"},
        {"partner only", {{"privileges", {{{"level", 4}}}}}, true, false, false, false, ""},
        {"privileges not a list", {{"privileges", "管理员"}}, true, false, false, false, ""},
    };
    const Json club = ClubManager::getInstance().findClub(kClubA)->root();
    auto tile = std::make_unique<ClubMemberInfoHeadNode>(club);
    // One tile takes all the cases in turn, so a strip, mark or badge left over from the case
    // before would be caught.
    ClubMemberInfoHeadNode& t = hd_->scene().addChild(std::move(tile));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json record = c.record;
        record["guid"] = "77";
        record["nickName"] = "好长的一个昵称";
        t.setMember(ClubMember::create(kClubA, record));
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(shown(t.layout(), "offline"), c.offline);
        EXPECT_EQ(shown(t.layout(), "timeBg"), c.strip);
        if (c.strip) EXPECT_EQ(t.shownText("timeBg.time"), "2小时前");
        // Remark, group and nickname are cut after five characters: the six of "一二三四五六" become
        // "一二三四五...".
        EXPECT_EQ(t.shownText("mark"), c.mark ? "备注:一二三四五..." : "");
        EXPECT_EQ(t.shownText("parentPartner"), c.group ? "分组:合伙人甲乙..." : "");
        EXPECT_EQ(t.shownText("nickName"), "好长的一个...");
        const std::string badge = c.badge;
        EXPECT_EQ(shown(t.layout(), "tag"), !badge.empty());
        if (!badge.empty()) {
            auto* tag = dynamic_cast<eng::Sprite*>(t.part("tag"));
            ASSERT_NE(tag, nullptr);
            const char* picture =
                badge == "owner" ? ClubMemberInfoHeadNode::OWNER_TAG : ClubMemberInfoHeadNode::ADMIN_TAG;
            // The textures are compared and not the frames, so the check does not depend on
            // getting the same frame object twice.
            EXPECT_EQ(tag->getSpriteFrame()->texture(), ResManager::getInstance().loadFrame(picture)->texture());
        }
    }
    t.setMember(nullptr);
    EXPECT_FALSE(t.isVisible());

    // A list event without rows, with rows that are no records: an empty grid.
    ClubMemberInfoMembersNode& g = openGrid();
    for (const Json& data : {Json{{"club", club}}, Json{{"club", club}, {"memberList", {1, "x", nullptr}}}}) {
        // Dispatched directly, without a request, to give the page data that the peer's own
        // replies do not contain.
        EventUtils::dispatchEvent(clubEventConfig::GET_MEMBER_LIST, data);
        EXPECT_TRUE(g.memberList().empty());
        EXPECT_TRUE(shown(g.layout(), "node.container.empty"));
    }
}

// A burst of member updates reaches only the tiles of that member, from the same record or
// another one of the same club and guid, and they show its last state from the next frame on.
TEST_F(ClubMemberInfoGridTest, TilesFollowTheUpdatesOfTheirMemberFromTheNextFrame) {
    start();
    const Json club = ClubManager::getInstance().findClub(kClubA)->root();
    // The tile joins the scene before it is bound, because only a tile on screen follows its
    // member's updates.
    auto tileOn = [&](const std::shared_ptr<ClubMember>& member) -> ClubMemberInfoHeadNode& {
        ClubMemberInfoHeadNode& t = hd_->scene().addChild(std::make_unique<ClubMemberInfoHeadNode>(club));
        t.setMember(member);
        return t;
    };
    // Reads the label itself and not shownText(), which would bind a waiting update first and hide
    // the delay under test. A hidden or missing label reads as "-".
    auto markOf = [](ClubMemberInfoHeadNode& t) {
        auto* label = dynamic_cast<eng::Label*>(t.part("mark"));
        return label && clubIsVisible(label) ? label->getString() : std::string("-");
    };
    // The first two are separate records of one member, with the same club and guid. The last
    // shares only the guid, which must not be enough to reach the tiles.
    const auto first = ClubMember::create(kClubA, {{"guid", "91"}, {"nickName", "甲"}});
    const auto again = ClubMember::create(kClubA, {{"guid", "91"}, {"nickName", "甲"}});
    const auto other = ClubMember::create(kClubA, {{"guid", "92"}, {"nickName", "乙"}});
    const auto elsewhere = ClubMember::create(kClubB, {{"guid", "91"}, {"nickName", "甲"}});
    ClubMemberInfoHeadNode& a = tileOn(first);
    ClubMemberInfoHeadNode& b = tileOn(first);
    ClubMemberInfoHeadNode& c = tileOn(other);
    ClubMemberInfoHeadNode& gone = tileOn(first);
    // Draws once so that the first binding is done, and what changes later comes from the updates
    // alone.
    drawFrame();

    first->updateMark("一");
    first->updateMark("二");
    EXPECT_EQ(markOf(a), "-") << "nothing is bound before the frame";
    // Removed while its update is still waiting for the frame. The frame below must cope with
    // that, and the reference is not used again.
    gone.removeFromParent();
    drawFrame();
    for (ClubMemberInfoHeadNode* t : {&a, &b}) EXPECT_EQ(markOf(*t), "备注:二");
    EXPECT_EQ(markOf(c), "-");

    // Another record of the member is taken at once; a record of another club is not.
    again->updateMark("三");
    elsewhere->updateMark("四");
    EXPECT_EQ(a.member(), again);
    EXPECT_EQ(a.shownText("mark"), "备注:三") << "read before the frame, the update is bound first";
    drawFrame();
    EXPECT_EQ(markOf(b), "备注:三");
    EXPECT_EQ(b.member(), again);

    // Taken off screen, a tile hears nothing; put back, it hears again.
    std::unique_ptr<eng::Node> held = c.detachFromParent();
    other->updateMark("五");
    drawFrame();
    EXPECT_EQ(markOf(c), "-");
    hd_->scene().addChild(std::move(held));
    other->updateMark("六");
    drawFrame();
    EXPECT_EQ(markOf(c), "备注:六");
}

}  // namespace
