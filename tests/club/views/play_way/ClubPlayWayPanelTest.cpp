// The floor settings against the peer: saving with and without the notice sync, deleting the
// floor, the rule-set list (a long one showing the rows in view) and its pushes, the floor
// switcher, and the create-floor dialog.
#include "club/views/lobby/ClubLobbyPlayWayNode.h"
#include "club/views/lobby/ListButton.h"
#include "club/views/play_way/ClubPlayWayBed.h"
#include "engine/ui/ListView.h"

namespace {

// Each test calls startFloors() itself, since the number of rule sets and the scripted replies
// differ between them.
class ClubPlayWayPanelTest : public ClubPlayWayBed {};

// The name and the notice are treated differently: the name goes out trimmed, the notice with its
// blanks. With the sync on, the notice must also reach the client's own records of the two floors
// that are not shown.
TEST_F(ClubPlayWayPanelTest, SaveTrimsTheNameKeepsTheNoticeAndSyncsEveryFloor) {
    startFloors();
    ClubPlayWayPanel& p = open();
    EXPECT_FALSE(p.state().contains("syncNotice")) << "the club never told: the flag stays unknown";
    edit(p.editBoxName(), "  新一楼  ");
    edit(p.editBoxNotice(), "  今晚八点开赛 ");
    tap(p.part("rbg.header.btnSyncNotice"));
    EXPECT_EQ(p.state().value("syncNotice", Json()), Json(true)) << "an absent flag is off: the first tap turns it on";
    // Starting and opening may already have sent marquee events; from here on, the list holds only
    // what the save causes.
    notices.clear();
    tap(p.part("rbg.header.btnSave"));
    ASSERT_TRUE(alertShown("【保存成功】"));
    const Json sent = asks("club.savePlayWay").back();
    EXPECT_EQ(sent["playWayName"], "新一楼");
    EXPECT_EQ(sent["notice"], "  今晚八点开赛 ");
    EXPECT_EQ(sent["syncNotice"], true);
    for (const char* id : {"pwA1", "pwA2", "pwA3"})
        EXPECT_EQ(Record::text(*clubA()->findPlayWayWithPlayWayId(id), "notice"), "  今晚八点开赛 ") << id;
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().value("content", Json()), "  今晚八点开赛 ") << "the marquee shows the shown floor's";
    EXPECT_EQ(notices.back().value("playWayId", Json()), "pwA1");
    EXPECT_EQ(Record::text(*clubA()->findPlayWayWithPlayWayId("pwA1"), "playWayName"), "新一楼");
    EXPECT_EQ(p.editBoxName()->getText(), "  新一楼  ") << "the boxes keep what was typed";
}

TEST_F(ClubPlayWayPanelTest, WithoutSyncOnlyTheShownFloorChangesAndAnEmptyNoticeClearsTheMarquee) {
    startFloors();
    ClubPlayWayPanel& p = open("pwA2");
    // Empties "二楼公告" on the second floor. The first floor keeps "一楼公告" because the sync was never
    // tapped, and the request leaves the flag out instead of sending false.
    edit(p.editBoxNotice(), "");
    notices.clear();
    tap(p.part("rbg.header.btnSave"));
    ASSERT_TRUE(alertShown("【保存成功】"));
    EXPECT_FALSE(asks("club.savePlayWay").back().contains("syncNotice"));
    EXPECT_EQ(Record::text(*clubA()->findPlayWayWithPlayWayId("pwA2"), "notice"), "");
    EXPECT_EQ(Record::text(*clubA()->findPlayWayWithPlayWayId("pwA1"), "notice"), "一楼公告");
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices.back().is_null()) << "no data clears the club's marquee";
}

// The reply carries a non-zero result and a message, and the alert shows that message. The edit
// lives in the panel's state while the club's record still says "一楼": records change only once the
// peer has accepted the save.
TEST_F(ClubPlayWayPanelTest, ARefusedSaveKeepsTheEditsAndTheRecords) {
    startFloors(
        1334, 2,
        Json::array({{{"path", "club.savePlayWay"}, {"reply", {{"body", {{"result", 5}, {"msg", "名称重复"}}}}}}}));
    ClubPlayWayPanel& p = open();
    edit(p.editBoxName(), "二楼");
    tap(p.part("rbg.header.btnSave"));
    ASSERT_TRUE(alertShown("名称重复"));
    EXPECT_EQ(p.state().value("playWayName", Json()), "二楼");
    EXPECT_EQ(Record::text(*clubA()->findPlayWayWithPlayWayId("pwA1"), "playWayName"), "一楼");
    EXPECT_NE(panel(), nullptr);
}

// Three steps are kept apart: the question, the success alert, and the OK on it. The floor's
// record is gone as soon as the success shows, while the panel still stands on it until that OK.
TEST_F(ClubPlayWayPanelTest, DeletingClosesTheScreenOnlyOnTheOkOfTheSuccess) {
    startFloors();
    open("pwA2");
    tap(panel()->part("rbg.header.btnDelete"));
    ASSERT_TRUE(alertShown("确认删除当前楼层?"));
    press("确认删除当前楼层?");
    ASSERT_TRUE(alertShown("【操作成功】"));
    EXPECT_EQ(clubA()->findPlayWayWithPlayWayId("pwA2"), nullptr);
    // open("pwA2") had made this floor the default, so deleting it must not leave the id of a
    // missing floor behind.
    EXPECT_FALSE(ClubManager::getInstance().getDefaultPlayWayId().has_value()) << "the default floor is cleared";
    EXPECT_NE(panel(), nullptr) << "the screen waits for the OK";
    press("【操作成功】");
    EXPECT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
}

TEST_F(ClubPlayWayPanelTest, RuleSetRowsFollowTheShownFloorOnly) {
    startFloors();
    open();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"规则1", "规则2", "+"}));
    otherAsks("club.createCustomConfig",
              {{"clubId", kClubA}, {"playWayId", "pwA2"}, {"customConfig", ruleSet(0, "别处")}});
    // The list must not change here, so there is nothing to wait for; a fixed time gives the push
    // the chance to do harm.
    advance(0.5);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"规则1", "规则2", "+"})) << "another floor's rule set";
    // The same request for the shown floor. The new rule set goes behind the existing two and
    // ahead of the add row, which stays last, and its label reads 3.
    otherAsks("club.createCustomConfig",
              {{"clubId", kClubA}, {"playWayId", "pwA1"}, {"customConfig", ruleSet(0, "新来")}});
    ASSERT_TRUE(pumpUntil([this] { return rowNames().size() == 4; }));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"规则1", "规则2", "新来", "+"}));
    auto* third = dynamic_cast<ClubPlayWayCustomConfigNode*>(rows()[2]);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->part("bg.labelIndex") ? dynamic_cast<eng::Label*>(third->part("bg.labelIndex"))->getString() : "",
              "3");

    // Deleting rebuilds the list, so the row held in "third" must not be used after this.
    tap(third->part("bg.btnDelete"));
    ASSERT_TRUE(alertShown("确认删除当前玩法?"));
    press("确认删除当前玩法?");
    ASSERT_TRUE(alertShown("【删除成功】"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"规则1", "规则2", "+"})) << "rebuilt whole, numbered from 1";
}

TEST_F(ClubPlayWayPanelTest, AnEmptyFloorShowsTheAddRowAndModifyAndAddOpenTheSetRules) {
    startFloors();
    open("pwA3");
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"+"}));
    auto* add = dynamic_cast<ClubPlayWayAddNode*>(rows()[0]);
    ASSERT_NE(add, nullptr);
    tap(add->button());
    ASSERT_EQ(openedAs("ClubSetRulesPanel").size(), 1u);
    const Json created = openedAs("ClubSetRulesPanel")[0].params;
    EXPECT_EQ(created["confirmText"], "创  建");
    EXPECT_EQ(created["playWayId"], "pwA3");
    EXPECT_FALSE(created["tabs"].empty()) << "the club's tabs, read from the live club";

    PanelManager::getInstance().closePanel("ClubSetRulesPanel", true, true);
    // Opens the first floor directly from its records, replacing the screen of the empty floor.
    // The wait for three rows, two rule sets and the add row, tells it from the old screen, which
    // had one.
    clubCreatePanelWithForceSub(
        ClubPlayWayPanel::MODULE_PATH,
        Json{{"club", clubA()->root()}, {"playWay", *clubA()->findPlayWayWithPlayWayId("pwA1")}});
    ASSERT_TRUE(pumpUntil([this] { return panel() && panel()->isActive() && rows().size() == 3; }));
    advance(0.3);
    // Row 1 is the second rule set, hence the id 7002 below. Adding and modifying pass the same
    // tabs and differ in the button text and in the rule set handed over.
    tap(dynamic_cast<ClubPlayWayCustomConfigNode*>(rows()[1])->part("bg.btnModify"));
    ASSERT_EQ(openedAs("ClubSetRulesPanel").size(), 2u);
    const Json modified = openedAs("ClubSetRulesPanel")[1].params;
    EXPECT_EQ(modified["confirmText"], "保  存");
    EXPECT_EQ(modified["customConfig"]["configId"], 7002);
    EXPECT_EQ(modified["tabs"], created["tabs"]);
}

// Picking a floor opens the screen anew, even for the floor already shown. Every pointer into the
// old panel is stale after that, so the panel and its drop-down are looked up again after each
// switch.
TEST_F(ClubPlayWayPanelTest, TheSwitcherReopensForThePickedFloorAndClosingShowsTheDefaultFloorsDesks) {
    startFloors();
    ClubPlayWayPanel& p = open();
    edit(p.editBoxName(), "未保存");
    tap(p.part("rbg.header.btnPlayWayList"));
    ClubXiaLaListNode* drop = nullptr;
    // The drop-down is a direct child of the panel and has no accessor, so it is found by its
    // type.
    for (const auto& child : panel()->getChildren())
        if (auto* d = dynamic_cast<ClubXiaLaListNode*>(child.get())) drop = d;
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->rows().size(), 3u);
    EXPECT_TRUE(drop->isRowSelected(0));
    tap(drop->rows()[0]);
    ASSERT_TRUE(pumpUntil([this] { return panel() && panel()->isActive() && panel() != nullptr; }));
    advance(0.3);
    EXPECT_EQ(Record::id(panel()->playWay(), "playWayId"), "pwA1") << "the shown floor opens again";
    EXPECT_EQ(panel()->state().value("playWayName", Json()), "一楼") << "its unsaved edits are gone";
    tap(panel()->part("rbg.header.btnPlayWayList"));
    for (const auto& child : panel()->getChildren())
        if (auto* d = dynamic_cast<ClubXiaLaListNode*>(child.get())) drop = d;
    tap(drop->rows()[1]);
    ASSERT_TRUE(pumpUntil([this] { return panel() && Record::id(panel()->playWay(), "playWayId") == "pwA2"; }));
    advance(0.3);
    // Only the desk requests caused by closing should count. The screen shows pwA2 by now, but
    // switching floors has not moved the default set by open(), so pwA1's desks are asked for.
    deskAsks.clear();
    tap(panel()->part("btnBack"));
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    ASSERT_FALSE(deskAsks.empty());
    EXPECT_EQ(Record::id(Record::object(deskAsks.back(), "playWay"), "playWayId"), "pwA1") << "the default floor's";
}

// The new floor has to show in four places: the request with the trimmed name, the club's record
// as the fourth floor, the default floor id, and the lobby's desk list and floor list.
TEST_F(ClubPlayWayPanelTest, ACreatedFloorIsTrimmedAppendedAndSelectedInTheLobby) {
    startFloors();
    ClubLobbyController::getInstance().showCreatePlayWay(clubA()->root());
    ASSERT_TRUE(pumpUntil([] {
        BasePanel* p = PanelManager::getInstance().getPanel("ClubCreatePlayWayPanel");
        return p && p->isActive();
    }));
    advance(0.3);
    BasePanel* dialog = PanelManager::getInstance().getPanel("ClubCreatePlayWayPanel");
    auto* explain = dynamic_cast<eng::Label*>(clubGetChildByRoute(dialog->layout(), "bg.explain"));
    ASSERT_NE(explain, nullptr);
    EXPECT_EQ(explain->getString(), "单个竞技馆最多可设置10个楼层, 每个楼层可设置不同玩法规则.");
    edit(dynamic_cast<eng::EditBox*>(clubGetChildByRoute(dialog->layout(), "bg.editBox")), "  四楼 ");
    tap(clubGetChildByRoute(dialog->layout(), "bg.btnCreate"));
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("ClubCreatePlayWayPanel") == nullptr; }));
    EXPECT_EQ(asks("club.createPlayWay").back()["playWayName"], "四楼");
    const Json& floors = clubA()->root()["playWays"];
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_EQ(Record::text(floors[3], "playWayName"), "四楼");
    const std::string id = Record::id(floors[3], "playWayId");
    EXPECT_EQ(ClubManager::getInstance().getDefaultPlayWayId().value_or(""), id);
    // The lobby turns to the floor a little after the dialog has closed, so this waits for the
    // desk list before looking at the floor list's selection.
    ASSERT_TRUE(pumpUntil([this, id] { return lobby()->deskList() && lobby()->deskList()->playWayId() == id; }))
        << "the lobby turns to the new floor";
    ASSERT_NE(lobby()->playWayNode()->selectedItem(), nullptr);
    EXPECT_EQ(lobby()->playWayNode()->selectedItem()->playWayId(), id) << "and selects it in the floor list";
}

TEST_F(ClubPlayWayPanelTest, ALongListShowsTheRowsInViewAndTheOthersAsTheyScrollIn) {
    // Twelve rule sets and the add row make 13 rows, more than fit into the view.
    startFloors(1334, 12);
    ClubPlayWayPanel& p = open();
    eng::ListView* list = p.listView();
    ASSERT_NE(list, nullptr);
    const std::vector<eng::Node*> shown = rows();
    ASSERT_EQ(shown.size(), 13u);
    // Whether each row lies in the list's view, from where the layout put it.
    const auto inView = [list](const eng::Node& row) {
        const eng::Size size = list->getContentSize();
        // A row's box is in the coordinates of the scrolled inner container. Its transform brings
        // the box into the list's own, where the view runs from 0 to the list's height. A row that
        // only touches an edge counts as outside.
        const eng::Rect box = list->getInnerContainer().getNodeToParentTransform().apply(row.getBoundingBox());
        return box.getMaxY() > 0 && box.getMinY() < size.height;
    };
    const auto expectShownAsInView = [&](const char* when) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->isVisible(), inView(*shown[i])) << when << ", row " << i;
    };
    EXPECT_TRUE(shown.front()->isVisible());
    EXPECT_FALSE(shown.back()->isVisible()) << "the add row starts below the view";
    expectShownAsInView("opened");
    // The jump must update the rows' visibility at once: the check follows without advancing time.
    list->jumpToBottom();
    expectShownAsInView("at the bottom");
    EXPECT_FALSE(shown.front()->isVisible());
    auto* add = dynamic_cast<ClubPlayWayAddNode*>(shown.back());
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isVisible());
    tap(add->button());
    EXPECT_EQ(openedAs("ClubSetRulesPanel").size(), 1u) << "a row scrolled into view takes taps";

    otherAsks("club.createCustomConfig",
              {{"clubId", kClubA}, {"playWayId", "pwA1"}, {"customConfig", ruleSet(0, "新来")}});
    ASSERT_TRUE(pumpUntil([this] { return rows().size() == 14; }));
    // The push replaces the rows, so they are fetched again. The new ones must have the right
    // visibility straight from the rebuild, without a scroll to set it.
    const std::vector<eng::Node*> rebuilt = rows();
    for (std::size_t i = 0; i < rebuilt.size(); ++i)
        EXPECT_EQ(rebuilt[i]->isVisible(), inView(*rebuilt[i])) << "rebuilt on a push, row " << i;
}

}  // namespace
