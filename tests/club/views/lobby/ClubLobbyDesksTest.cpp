// The club lobby's desk list against the peer: pages on entering and by dragging, the desk
// pushes on short and long floors (re-laid, or slot by slot without shifting), pushes ignored
// while dragging, hidden or for another floor, pages of another floor adopted; taking a seat at
// a desk another login opened, the alerts while seated elsewhere and at a full desk; opening a
// desk with "开局"; the rule-set row in both its forms.
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/ClubLayout.h"
#include "club/views/lobby/ClubLobbyDeskBed.h"
#include "club/views/panels/ClubLobbyRuleListStartPanel.h"
#include "club/views/panels/playWay/ClubPlayWayCustomConfigNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"

namespace {

// Drives the lobby through real taps, drags and peer pushes, then compares two counts: `held`
// reads ClubManager's store, while `deskCount` reads what the list has taken from it. A test
// usually waits on the store or the list first and looks at drawn desks after a `drawFrame`,
// because views follow the data a frame later. `codeAt` also returns "" for a column that is not
// built, so `scrollTo` must bring a slot into view before its code means anything.
class ClubLobbyDesksTest : public ClubLobbyDeskBed {
protected:
    // Switches the lobby to floor `i` (0-based) through its row and waits for its first page.
    void showFloor(std::size_t i, const char* id, size_t desksHeld) {
        tap(floorRow(i));
        // Waits for the id and the count together: the id alone could already match while the
        // floor's page is still on its way.
        ASSERT_TRUE(pumpUntil([&] { return desks()->playWayId() == id && desks()->deskCount() == desksHeld; }));
        drawFrame();
    }
    ClubLobbyRuleListStartPanel* startDialog() const {
        return dynamic_cast<ClubLobbyRuleListStartPanel*>(
            PanelManager::getInstance().getPanel("ClubLobbyRuleListStartPanel"));
    }
    // Also works when no room panel is open, since the wait then passes at once. A failed ASSERT
    // here leaves just this helper, and the calling test runs on.
    void closeRoom() {
        if (BasePanel* room = PanelManager::getInstance().getPanel("RoomPanel")) room->destroy(true, true);
        ASSERT_TRUE(pumpUntil([] { return !roomPanelOpen(); }));
    }
    // Jumps to the far right end first, so that the 320 points of leftward drag (32 moves of 10)
    // all go beyond the last column. `beforeLift` runs at the full 320, with the finger still
    // down.
    void pullPastTheEnd(const std::function<void()>& beforeLift = {}) {
        table().setContentOffset({table().minContainerOffset().x, 0});
        const eng::Size s = table().getContentSize();
        pull(table().convertToWorldSpace({s.width / 2, s.height / 2}), {-320, 0}, beforeLift);
    }
};

TEST_F(ClubLobbyDesksTest, PagesOnEnteringAndByDraggingThenLongFloorPushesKeepEverySlot) {
    startDesks();
    ClubLobbyDeskListNode* list = desks();
    EXPECT_EQ(list->playWayId(), "pwA1");
    ASSERT_EQ(list->deskCount(), 20u) << "the club data's first page";
    // Two desks to a column: 20 / 2 = 10.
    EXPECT_EQ(columns(), 10);
    // Columns fill top first: desk 0 above desk 1.
    ASSERT_NE(list->deskAt(0), nullptr);
    EXPECT_GT(list->deskAt(0)->getPositionY(), list->deskAt(1)->getPositionY());
    EXPECT_EQ(codeAt(1), "pwA1-101");

    pullPastTheEnd();
    ASSERT_TRUE(pumpUntil([&] { return list->deskCount() == 25u; }));
    const auto pages = bodiesOn("club.getDeskInfos");
    ASSERT_EQ(pages.size(), 1u);
    // The request names the last position held, counted from 0: with 20 desks held that is 19, and
    // the reply brings the remaining five, 20 to 24.
    EXPECT_EQ(pages[0]["index"], 19);
    EXPECT_EQ(pages[0]["playWayId"], "pwA1");
    EXPECT_EQ(columns(), 13) << "25 desks in columns of two";

    // 25 held: a removal empties its slot, the others stay where they were, also after a scroll.
    scrollTo(20);
    // Position 22 is the first of the next column, the desk that would slide up if the list closed
    // the gap at 21.
    const std::string third = codeAt(22);
    pushDesk("$pull", (*list->deskInfoAt(21)));
    // The store drops to 24 while the list keeps its 25 positions, which is why position 24 can
    // still be read further down.
    ASSERT_TRUE(pumpUntil([&] { return held("pwA1") == 24; }));
    drawFrame();
    EXPECT_EQ(codeAt(21), "") << "the removed desk's slot is empty";
    EXPECT_EQ(codeAt(22), third) << "no desk moves into it";
    scrollTo(0);
    scrollTo(20);
    EXPECT_EQ(codeAt(21), "") << "a column rebuilt after a scroll keeps the slot empty";
    EXPECT_EQ(codeAt(22), third);
    // An added desk waits for the next page; a changed one is merged into what the list shows.
    pushDesk("$push", desk("pwA1", 90));
    // A copy, so the list's own record stays unchanged until the push arrives. Desk 24 starts out
    // waiting (24 % 4 is 0, and only a remainder of 1 plays), so a status of 1 can come from
    // nowhere but the push.
    Json changed = (*list->deskInfoAt(24));
    changed["status"] = 1;
    pushDesk("$set", changed, 24, 24);
    // Two pushes: the change may come a frame after the addition.
    ASSERT_TRUE(pumpUntil([&] { return held("pwA1") == 25 && (*list->deskInfoAt(24))["status"] == 1; }));
    drawFrame();
    EXPECT_EQ(columns(), 13);
    scrollTo(0);
    scrollTo(24);
    ASSERT_NE(list->deskAt(24), nullptr);
    EXPECT_TRUE(list->deskAt(24)->part("gaming")->isVisible()) << "the rebuilt column draws the merged desk";
    shoot("desks_long_floor");
}

// Floor two holds 8 desks, so each accepted push rebuilds the whole list: 9 desks need a fifth
// column, and removing the first moves the others up by one.
TEST_F(ClubLobbyDesksTest, ShortFloorsReLayUnlessDraggedOrHiddenAndPagesOfAnotherFloorAreAdopted) {
    startDesks();
    showFloor(1, "pwA2", 8);
    EXPECT_EQ(columns(), 4);
    const Json added = desk("pwA2", 40);
    pushDesk("$push", added);
    ASSERT_TRUE(pumpUntil([&] { return desks()->deskCount() == 9u; }));
    EXPECT_EQ(columns(), 5);
    scrollTo(8);
    EXPECT_EQ(codeAt(8), added["code"]);
    scrollTo(0);
    pushDesk("$pull", (*desks()->deskInfoAt(0)));
    ASSERT_TRUE(pumpUntil([&] { return desks()->deskCount() == 8u; }));
    EXPECT_EQ(codeAt(0), "pwA2-101") << "re-laid: the next desk takes the first slot";

    struct Case {
        const char* what;
        // Each case receives the push as a callback, so that it can send it at the moment the list
        // is dragged or hidden.
        std::function<void(const std::function<void()>& push)> when;
    };
    const Case ignored[] = {
        {"while dragging",
         [this](const auto& push) {
             const eng::Size s = table().getContentSize();
             pull(table().convertToWorldSpace({s.width / 2, s.height / 2}), {-60, 0}, [&] {
                 push();
                 // Pumps inside the drag until the store has the ninth desk. The push is thus
                 // handled with the finger down, not after the lift.
                 pumpUntil([&] { return held("pwA2") == 9; });
             });
         }},
        {"while hidden",
         [this](const auto& push) {
             lobby()->setVisible(false);
             push();
             // The lobby is shown again after the store has taken the desk, so the push is handled
             // while the lobby is hidden.
             pumpUntil([&] { return held("pwA2") == 9; });
             lobby()->setVisible(true);
         }},
    };
    int n = 50;
    for (const Case& c : ignored) {
        const Json more = desk("pwA2", n++);
        c.when([&] { pushDesk("$push", more); });
        EXPECT_EQ(desks()->deskCount(), 8u) << c.what;
        // Takes the extra desk out again, so the next case also starts from 8 held. `n++` gives
        // the cases different desks, pwA2-150 and pwA2-151.
        pushDesk("$pull", more);
        ASSERT_TRUE(pumpUntil([&] { return held("pwA2") == 8; })) << c.what;
    }
    // Another floor's desks leave this list alone; a page of that floor turns the list to it.
    pushDesk("$push", desk("pwA1", 70));
    // The 20 desks of floor one's first page plus the pushed one. The wait makes sure the push has
    // been handled before the list is checked for not having moved.
    ASSERT_TRUE(pumpUntil([&] { return held("pwA1") == 21; }));
    EXPECT_EQ(desks()->playWayId(), "pwA2");
    EXPECT_EQ(desks()->deskCount(), 8u);
    ClubManager::getInstance().dispatchGetDeskInfosWithLocal(kClubA, "pwA1");
    // Checked without pumping: the dispatch has to turn the list before it returns.
    EXPECT_EQ(desks()->playWayId(), "pwA1");
    EXPECT_EQ(desks()->deskCount(), 21u);
}

TEST_F(ClubLobbyDesksTest, AClosedRoomPanelAndANewFloorRedrawTheDesks) {
    startDesks();
    // 20 held: an added desk waits, until a room panel closes over the lobby.
    ClubManager::getInstance().addDeskInfo(kClubA, "pwA1", desk("pwA1", 80), 1);
    EXPECT_EQ(desks()->deskCount(), 20u);
    PanelManager::getInstance().createPanel(LobbyRoomController::ROOM_PANEL);
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    closeRoom();
    ASSERT_TRUE(pumpUntil([this] { return desks()->deskCount() == 21u; }));
    drawFrame();
    // Desk 80 has the code pwA1-180. It was added at the front of the store, so the reloaded list
    // shows it in slot 0.
    EXPECT_EQ(codeAt(0), "pwA1-180");

    ClubManagerClubController::getInstance().sendCreatePlayWay({{"clubId", kClubA}, {"playWayName", "四楼"}});
    ASSERT_TRUE(pumpUntil([this] { return floors() && floors()->buttons().size() == 4; }));
    EXPECT_EQ(floors()->selectedItem(), floorRow(3)) << "the new floor is selected";
    // The peer chooses the new floor's id, so it is read from the row instead of being written out
    // here.
    ASSERT_TRUE(pumpUntil([this] { return desks()->playWayId() == Record::id(floorRow(3)->playWay(), "playWayId"); }));
    EXPECT_EQ(desks()->deskCount(), 0u);
    EXPECT_EQ(columns(), 1);
}

TEST_F(ClubLobbyDesksTest, AnEmptyFloorShowsOneColumnAndItsDragAsksTheFirstPage) {
    startDesks();
    showFloor(2, "pwA3", 0);
    EXPECT_EQ(columns(), 1);
    EXPECT_EQ(desks()->deskAt(0), nullptr);
    pullPastTheEnd();
    // `bodiesOn` counts from the start of the test, so the two requests cover the switch to this
    // floor as well as the drag. The last one is the drag's.
    ASSERT_TRUE(pumpUntil([&] { return bodiesOn("club.getDeskInfos").size() == 2; }));
    // The same rule as on a filled floor: the last position held, which with no desks is 0 - 1 =
    // -1.
    EXPECT_EQ(bodiesOn("club.getDeskInfos").back()["index"], -1);
}

TEST_F(ClubLobbyDesksTest, ADeskAnotherLoginOpenedSeatsThePlayerWhoIsThenSentBackToIt) {
    startDesks();
    showFloor(1, "pwA2", 8);
    const Json opened = otherAsks("club.createDesk", {{"clubId", kClubA}, {"playWayId", "pwA2"}, {"configId", 7002}});
    ASSERT_EQ(opened["result"], 0) << opened.dump();
    // The peer assigns the code, so the reply is the one place to learn it. Later checks use it to
    // tell this desk from the eight seeded ones.
    const std::string code = Record::id(opened["room"], "code");
    ASSERT_TRUE(pumpUntil([&] { return desks()->deskCount() == 9u; }));
    scrollTo(8);
    ClubLobbyDeskNode* theirs = desks()->deskAt(8);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(codeAt(8), code);
    EXPECT_EQ(Record::text(theirs->deskInfo(), "configName"), "二人五项") << "the peer names a room's desk";
    tap(theirs->part("desk"));
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    ASSERT_EQ(bodiesOn("room.join").size(), 1u);
    EXPECT_EQ(Record::id(bodiesOn("room.join")[0], "code"), code);
    EXPECT_TRUE(ClubLobbyController::isLobbyOpen()) << "the waiting room opens over the lobby";

    // Seated: neither another desk nor "开局" goes further than the way back.
    closeRoom();
    scrollTo(0);
    tap(desks()->deskAt(0)->part("desk"));
    // The prompt names the desk the player sits at, not the one just tapped.
    const std::string back = "您已在牌桌(" + code + ")中\n是否返回牌桌?";
    ASSERT_TRUE(pumpUntil([&] { return alertWith(back) != nullptr; }));
    press(back);
    ASSERT_TRUE(pumpUntil([&] { return !bodiesOn("room.sync").empty(); }));
    EXPECT_EQ(Record::id(bodiesOn("room.sync").back(), "code"), code);
    EXPECT_EQ(bodiesOn("room.join").size(), 1u) << "no join for the tapped desk";
    tap(bottomPart("node.btnStart"));
    auto* start = startDialog();
    ASSERT_NE(start, nullptr);
    drawFrame();
    tap(dynamic_cast<ClubPlayWayCustomConfigNode*>(start->listView()->getItems().at(0))->part("bg.btnStart"));
    ASSERT_TRUE(pumpUntil([&] { return alertWith(back) != nullptr; }));
    // Declines this time, where the first prompt was accepted and led to `room.sync`.
    press(back, false);
    // Holds only because `receivedOn` leaves out the other login's `club.createDesk` from the
    // start of the test.
    EXPECT_TRUE(bodiesOn("club.createDesk").empty()) << "no desk opened while seated";
}

TEST_F(ClubLobbyDesksTest, StartOpensADeskOfTheChosenRuleSetAndStaysOpen) {
    startDesks();
    tap(bottomPart("node.btnStart"));
    ClubLobbyRuleListStartPanel* start = startDialog();
    ASSERT_NE(start, nullptr);
    shoot("rule_start");
    const auto rows = start->listView()->getItems();
    // The rows follow the floor's `customConfigs`, 7001 then 7002, so the second row's start
    // button must ask for 7002.
    ASSERT_EQ(rows.size(), 2u);
    auto* second = dynamic_cast<ClubPlayWayCustomConfigNode*>(rows[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->part("bg.btnDelete")->isVisible());
    EXPECT_FALSE(second->part("bg.btnModify")->isVisible());
    tap(second->part("bg.btnStart"));
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    const auto asked = bodiesOn("club.createDesk");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["clubId"], kClubA);
    EXPECT_EQ(asked[0]["playWayId"], "pwA1");
    EXPECT_EQ(asked[0]["configId"], 7002);
    EXPECT_NE(startDialog(), nullptr) << "the dialog stays open";
}

TEST_F(ClubLobbyDesksTest, AFullDeskIsRefusedWithTheRoomText) {
    // The refusal is scripted before the lobby starts. Desk 0 itself has one player on three
    // seats, so the peer's seeds alone would not make it full.
    startDesks(1334, Json::array({{{"path", "room.join"}, {"reply", {{"status", 1132}}}}}));
    tap(desks()->deskAt(0)->part("desk"));
    ASSERT_TRUE(pumpUntil([&] { return alertWith("房间人数已满") != nullptr; }));
    EXPECT_FALSE(roomPanelOpen());
}

}  // namespace

namespace {

// Adds nothing to the bed; it gives the row's test its own suite name and a running lobby to place
// rows on.
class ClubPlayWayCustomConfigNodeTest : public ClubLobbyDeskBed {};

TEST_F(ClubPlayWayCustomConfigNodeTest, BothFormsOnAWideScreenAndOnlyTheShownButtonsAnswer) {
    startDesks(1624);
    const float extra = ClubLayout::getInstance().increment();
    // With no extra width, the widened and the fixed form would both measure 1070 and the width
    // checks could not tell them apart.
    ASSERT_GT(extra, 0);
    std::vector<std::string> taps;
    // The row's buttons let a touch through, so nothing that takes taps lies beneath it here.
    desks()->setVisible(false);
    // Places a row above the lobby's own nodes and records its taps by name in `taps`. Rule set
    // 7001 has an odd id, which `rule` turns into `autoCreate`, so the row's automatic mark must
    // show.
    const auto row = [&](bool isStart, bool isAdapter) -> ClubPlayWayCustomConfigNode& {
        ClubPlayWayCustomConfigNode::Props props;
        props.index = 3;
        props.customConfig = rule(7001, "五项", 3);
        props.isStart = isStart;
        props.isAdapter = isAdapter;
        props.listenerDelete = [&](auto&) { taps.push_back("delete"); };
        props.listenerModify = [&](auto&) { taps.push_back("modify"); };
        props.listenerStart = [&](auto&) { taps.push_back("start"); };
        auto& placed = lobby()->addChild(std::make_unique<ClubPlayWayCustomConfigNode>(std::move(props)), 1000);
        placed.setPosition(display().c_left + 20, -50);
        drawFrame();
        return placed;
    };
    ClubPlayWayCustomConfigNode& settings = row(false, true);
    EXPECT_FLOAT_EQ(settings.getContentSize().width, 1070 + extra) << "widened with the screen";
    eng::Node* modify = settings.part("bg.btnModify");
    // The button's x plus 60 must end 50 points short of the right edge, so x is the row's width
    // less 110: 960 on a row of 1070, and `extra` more here.
    EXPECT_FLOAT_EQ(settings.getContentSize().width - (modify->getPositionX() + 60), 50) << "kept at the right edge";
    EXPECT_TRUE(settings.part("bg.auto")->isVisible()) << "an automatic rule set";
    // The hidden start button lies under the modify button.
    for (const char* b : {"bg.btnDelete", "bg.btnModify", "bg.btnStart"}) tap(settings.part(b));
    EXPECT_EQ(taps, (std::vector<std::string>{"delete", "modify", "modify"}));
    // The second row is placed at the same spot, so the first has to go or it could take the taps
    // meant for the other.
    settings.removeFromParent();

    taps.clear();
    ClubPlayWayCustomConfigNode& start = row(true, false);
    EXPECT_FLOAT_EQ(start.getContentSize().width, 1070);
    // The delete button is hidden in this form, so its tap must leave no entry. The modify button
    // is not tried, as it shares its place with the start button.
    for (const char* b : {"bg.btnDelete", "bg.btnStart"}) tap(start.part(b));
    EXPECT_EQ(taps, (std::vector<std::string>{"start"}));
    auto* number = dynamic_cast<eng::Label*>(start.part("bg.labelIndex"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "3");
}

}  // namespace
