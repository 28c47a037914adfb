// The record list opened by the lobby's record button, against the peer over the real stream:
// the day it opens on, the search button held off until a filter changes, the player and room
// fields, paging by dragging to the bottom, the end of the records, the game drop list's back
// key, and playing a typed replay code.
#include <cstdio>

#include "RecordPanelsBed.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/ListView.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/views/panel/calendar/SelectCalendarItem.h"
#include "lobby/views/panel/roomRecord/RoomRecordItem.h"
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordPlayer.h"
#include "platform/PlatformManager.h"
#include "sdk/utils/code2uid.h"

namespace {

using R = LobbyRecordController;

// The helpers look their nodes up by panel name again on each call, so a test can close the panel
// or reload the list between two calls without keeping a stale pointer. Data indexes and player
// slots both count from 1.
class RecordList : public RecordPanelsBed {
protected:
    static RoomRecordPanel* panel() { return dynamic_cast<RoomRecordPanel*>(LobbyPanels::find(kRecordPanel)); }
    // Null when the list gives no RoomRecordItem for that index. The path may lead down through
    // several children, which inCell uses to reach the cell inside a slot.
    static eng::Node* inRow(int dataIndex, const std::string& path) {
        RoomRecordItem* item = row<RoomRecordItem>(kRecordPanel, dataIndex);
        return item ? item->layout()->getChildByPath(path) : nullptr;
    }
    // The cell in a slot has a layout of its own, so the lookup takes two steps: the cell through
    // the row's layout, then the name inside the cell's layout.
    static eng::Node* inCell(int dataIndex, int slot, const char* name) {
        eng::Node* cell = inRow(dataIndex, "player_" + std::to_string(slot) + "/player");
        auto* player = dynamic_cast<RoomRecordPlayer*>(cell);
        return player ? player->layout()->getChildByName(name) : nullptr;
    }
    // A TTF label is compared by its text colour with the alpha dropped, other kinds by the node's
    // own colour. The node must be a label.
    static eng::Color3B colourOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        const eng::Color4B c = label->getTextColor();
        return label->getKind() == eng::Label::Kind::TTF ? eng::Color3B{c.r, c.g, c.b} : label->getColor();
    }
    // Read from the server's clock, not the machine's. Month and day are padded to two digits, as
    // in 2025-12-28: ten characters and the terminator, which fit the 16.
    static std::string today() {
        const DateTable t = TimeUtils::getServerTimeObj();
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
        return text;
    }
    // The calendar's cell of that date, or null.
    static SelectCalendarItem* calendarCell(const Json& date) {
        // Cells are asked for by data index from 1 to 42, and a null grid skips the loop. The
        // whole date is compared, so a cell with the same day number in another month does not
        // match.
        auto* grid = dynamic_cast<AsynListView*>(panelNode("SelectCalendarPanel", "list/grid"));
        for (int i = 1; grid && i <= 42; ++i) {
            auto* cell = dynamic_cast<SelectCalendarItem*>(grid->getItemByDataIndex(i));
            if (cell && cell->getData() == date) return cell;
        }
        return nullptr;
    }
    // The count is read before the tap so that the reply to this tap is the one waited for. Use it
    // only where the tap sends a query: a search that is disabled or has nothing left to ask
    // brings no reply, so those tests tap the button directly.
    void search() {
        const int before = repliesTaken();
        tapNode(panelNode(kRecordPanel, "btn_search"));
        ASSERT_TRUE(answered(before + 1));
    }
};

TEST_F(RecordList, OpensOnTodaysRecordsWithSearchOffUntilTheSameDayIsPickedAgain) {
    openRecordList();
    EXPECT_EQ(textOf(panelNode(kRecordPanel, "date")), today());
    EXPECT_EQ(textOf(panelNode(kRecordPanel, "game")), "所有战绩");
    EXPECT_EQ(rowCount(kRecordPanel), 30u);
    EXPECT_TRUE(panelNode(kRecordPanel, "show")->isVisible());
    EXPECT_FALSE(panelNode(kRecordPanel, "noItem")->isVisible());
    EXPECT_FALSE(searchEnabled(kRecordPanel));
    // Four players in each of the day's rooms.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(inRow(1, "player_" + std::to_string(slot))->isVisible());
    EXPECT_EQ(textOf(inRow(1, "room")), "100000");
    shootPanel("room_record_panel");

    // Tapped directly, since search() would wait for a reply that must not come. The one request
    // counted below is the query sent when the list opened.
    tapNode(panelNode(kRecordPanel, "btn_search"));
    advance(0.5);
    EXPECT_EQ(recordRequests().size(), 1u) << "a disabled search sends nothing";

    pickTheSameDay(kRecordPanel);
    EXPECT_EQ(LobbyPanels::find("SelectCalendarPanel"), nullptr);
    EXPECT_TRUE(searchEnabled(kRecordPanel)) << "the same day picked again";
    EXPECT_EQ(textOf(panelNode(kRecordPanel, "date")), today());
    // Picking the same day turns the button on but leaves the query as it was, so the search goes
    // on after the 30 rows held: 15 more arrive, 45 in all.
    search();
    EXPECT_EQ(recordRequests().back()["skip"], 30) << "the same query: its next page";
    EXPECT_EQ(rowCount(kRecordPanel), 45u);
}

// A day picked in the calendar is the day asked: the query names its window, the scenario's
// server has no rooms on it, and the list says so; today picked again has its rooms back.
TEST_F(RecordList, ADayPickedInTheCalendarIsTheDayAskedAndItsRecordsAreShown) {
    openRecordList();
    const DateTable t = TimeUtils::getServerTimeObj();
    // 2025 * 10000 + 12 * 100 + 28 gives 20251228. The cases below name days of December 2025, so
    // they hold only while the clock stands there.
    ASSERT_EQ(t.year * 10000 + t.month * 100 + t.day, 20251228) << "the scenario's clock";
    // The order matters: the 27th must clear the 30 rows shown at opening, the 28th must bring
    // them back and hide the empty notice, and the 1st must clear them again.
    struct Case {
        int day;
        size_t rows;
    } const cases[] = {{27, 0}, {28, 30}, {1, 0}};
    for (const Case& c : cases) {
        tapNode(panelNode(kRecordPanel, "btn_date"));
        ASSERT_TRUE(pumpUntil([] { return panelNode("SelectCalendarPanel", "btn_ok") != nullptr; }));
        advance(0.5);
        SelectCalendarItem* cell = calendarCell({{"year", 2025}, {"month", 12}, {"day", c.day}});
        ASSERT_NE(cell, nullptr) << c.day;
        tapNode(cell->layout()->getChildByName("item"));
        tapNode(panelNode("SelectCalendarPanel", "btn_ok"));
        advance(0.5);
        char label[16];
        std::snprintf(label, sizeof label, "2025-12-%02d", c.day);
        EXPECT_EQ(textOf(panelNode(kRecordPanel, "date")), label);
        search();
        const Json asked = recordRequests().back();
        // TimeUtils counts in seconds and the query in milliseconds: the 28th starts at
        // 1766851200, sent as 1766851200000, which is the bed's kScenarioDay. Both ends of the
        // window are checked.
        EXPECT_EQ(asked["startTime"], TimeUtils::getDayStartUnixTime(2025, 12, c.day) * 1000) << c.day;
        EXPECT_EQ(asked["endTime"], TimeUtils::getDayLastUnixTime(2025, 12, c.day) * 1000) << c.day;
        EXPECT_EQ(asked["skip"], 0) << "another day starts on page one";
        EXPECT_EQ(rowCount(kRecordPanel), c.rows) << c.day;
        EXPECT_EQ(panelNode(kRecordPanel, "noItem")->isVisible(), c.rows == 0) << c.day;
    }
}

TEST_F(RecordList, FieldsSetTheirFiltersAndOnlyValidValuesTurnSearchOn) {
    openRecordList();
    // The code is computed from user 100234 instead of written down, and the uid expected back
    // carries the platform id after a dash, so neither is tied to one platform's value.
    const int64_t myCode = *code2uid::getInstance().getCodeByUid(100234);
    const std::string myUid = "100234-" + std::to_string(PlatformManager::getInstance().getPlatformId());
    // Each case names the field, the text typed and the three filters expected afterwards, where
    // null means the filter is not set; then whether a toast shows and whether search is on.
    struct Case {
        const char* what;
        const char* field;
        std::string text;
        Json uids, nicknames, room;
        bool toast, enabled;
    };
    // In this order: search stays on once a filter has turned it on.
    const Case cases[] = {
        {"an empty player field", "playuidEdit", "", nullptr, nullptr, nullptr, false, false},
        {"a room number with letters", "roomEdit", "12a4", nullptr, nullptr, nullptr, true, false},
        {"letters", "playuidEdit", "abc", nullptr, {"abc"}, nullptr, false, true},
        {"a user code", "playuidEdit", std::to_string(myCode), {myUid}, nullptr, nullptr, false, true},
        {"digits that are no user's code", "playuidEdit", "12", nullptr, {"12"}, nullptr, false, true},
        {"the player field cleared", "playuidEdit", "", nullptr, nullptr, nullptr, false, true},
        {"a room number", "roomEdit", "222333", nullptr, nullptr, "222333", false, true},
    };
    for (const Case& c : cases) {
        advance(3);  // earlier toasts gone
        type(kRecordPanel, c.field, c.text);
        const Json& mode = panel()->getSelectedMode();
        // The null default makes an absent filter equal to the nullptr in the table, so a filter
        // that should have been dropped but still holds a value fails here.
        EXPECT_EQ(mode.value("selUids", Json()), c.uids) << c.what;
        EXPECT_EQ(mode.value("selNickNames", Json()), c.nicknames) << c.what;
        EXPECT_EQ(mode.value("selRoomCode", Json()), c.room) << c.what;
        // The whole list of toasts is compared, so a case without a toast also fails on an
        // unexpected one.
        EXPECT_EQ(toastTexts(),
                  c.toast ? std::vector<std::string>{RoomRecordPanel::BAD_ROOM_TEXT} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(searchEnabled(kRecordPanel), c.enabled) << c.what;
    }
}

TEST_F(RecordList, ANicknameFindsARoomOfTwoWithTwoSlotsAndScoresInTheirColours) {
    openRecordList();
    // The bed's rule for this nickname answers with one room of two seats, scoring 0 and then 1,
    // so slots 3 and 4 have no player and must be hidden.
    type(kRecordPanel, "playuidEdit", kNickname);
    search();
    EXPECT_EQ(recordRequests().back()["nicknames"], Json{kNickname});
    EXPECT_EQ(recordRequests().back()["skip"], 0) << "a new query starts on page one";
    ASSERT_EQ(rowCount(kRecordPanel), 1u);
    EXPECT_TRUE(inRow(1, "player_2")->isVisible());
    EXPECT_FALSE(inRow(1, "player_3")->isVisible());
    EXPECT_FALSE(inRow(1, "player_4")->isVisible());
    // Zero is the boundary between the two colours: it takes the one used for losses, and only a
    // score above it is red.
    EXPECT_EQ(textOf(inCell(1, 1, "score")), "0");
    EXPECT_EQ(colourOf(inCell(1, 1, "score")), (eng::Color3B{41, 168, 131})) << "0 is green";
    EXPECT_EQ(textOf(inCell(1, 2, "score")), "1");
    EXPECT_EQ(colourOf(inCell(1, 2, "score")), (eng::Color3B{239, 67, 67})) << "1 is red";
}

TEST_F(RecordList, PagingKeepsThePlaceTheEndIsToldOnlyBySearchAndANewFilterGoesToTheTop) {
    openRecordList();
    // Far enough to leave the top but short of the first page's end, so no request may follow. The
    // next drag is as long as all 30 rows and must reach the bottom.
    dragUp(kRecordPanel, 400);
    const float placeBefore = belowTop(kRecordPanel);
    EXPECT_GT(placeBefore, 0);
    ASSERT_EQ(recordRequests().size(), 1u) << "not yet at the bottom";
    dragUp(kRecordPanel, 30 * RoomRecordPanel::ROW_HEIGHT);
    // Replies are counted from the start of the test: the opening brought the first, the further
    // page is the second.
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(recordRequests()[1]["skip"], 30);
    EXPECT_EQ(rowCount(kRecordPanel), 45u);
    const float placeAtEnd = belowTop(kRecordPanel);
    EXPECT_GT(placeAtEnd, placeBefore);
    // Where the fling stops depends on whether the page came in while it still ran (then it runs
    // on into the new rows), but the list goes on from the end of the first page, never from the top.
    EXPECT_GE(placeAtEnd, 30 * RoomRecordPanel::ROW_HEIGHT - RecordQueryPanel::LIST_HEIGHT)
        << "the further page keeps the rows in view";
    EXPECT_LE(placeAtEnd, 45 * RoomRecordPanel::ROW_HEIGHT - RecordQueryPanel::LIST_HEIGHT);

    // All 45 held: the bottom asks nothing and says nothing; the search button says so.
    dragUp(kRecordPanel, 15 * RoomRecordPanel::ROW_HEIGHT);
    EXPECT_EQ(recordRequests().size(), 2u);
    EXPECT_TRUE(toastTexts().empty());
    // Only a filter report turns the button on, and the same day leaves the query unchanged. The
    // tap therefore meets the end of the records: a toast, and still two requests.
    pickTheSameDay(kRecordPanel);
    tapNode(panelNode(kRecordPanel, "btn_search"));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{R::ALL_RECEIVED_TEXT});
    EXPECT_EQ(recordRequests().size(), 2u);

    // Another game group: its first page, shown from the top.
    tapNode(panelNode(kRecordPanel, "btn_game"));
    ASSERT_TRUE(pumpUntil([] { return panelNode("SelectGamePanel", "list") != nullptr; }));
    advance(0.5);
    auto* entries = dynamic_cast<eng::ListView*>(panelNode("SelectGamePanel", "list"));
    ASSERT_NE(entries, nullptr);
    // Items count from 0 here, unlike the data indexes of the record list, so this is the second
    // entry of the drop list.
    tapNode(dynamic_cast<BaseNode*>(entries->getItems().at(1))->layout()->getChildByName("item"));
    advance(0.5);
    EXPECT_EQ(textOf(panelNode(kRecordPanel, "game")), "跑胡子");
    search();
    // One entry stands for two games, sent together. The bed answers exactly this pair with its 12
    // records, which replace the 45 held instead of being added to them.
    EXPECT_EQ(recordRequests().back()["games"], (Json{"phz", "tosk"}));
    EXPECT_EQ(rowCount(kRecordPanel), static_cast<size_t>(kGroupRecords));
    EXPECT_EQ(belowTop(kRecordPanel), 0) << "a new query starts at the top";
}

TEST_F(RecordList, TheBackKeyOnTheGameListKeepsTheEntryAndClosingForgetsTheQuery) {
    openRecordList();
    tapNode(panelNode(kRecordPanel, "btn_game"));
    ASSERT_TRUE(pumpUntil([] { return panelNode("SelectGamePanel", "list") != nullptr; }));
    advance(0.5);
    pressBack();
    EXPECT_EQ(LobbyPanels::find("SelectGamePanel"), nullptr);
    ASSERT_NE(panel(), nullptr) << "the back key closed only the drop list";
    EXPECT_EQ(panel()->getSelectedMode()["selShowType"], R::SHOW_TYPE()[0]);
    EXPECT_EQ(textOf(panelNode(kRecordPanel, "game")), "所有战绩");
    EXPECT_TRUE(searchEnabled(kRecordPanel)) << "the drop list reported as it closed";

    // The query is kept in the controller, a singleton that outlives the panel. Closing has to
    // clear it, or the next opening would go on from the old page.
    EXPECT_TRUE(records().storedQuery(R::QUREY_TYPE::RESULT).has_value());
    tapNode(panelNode(kRecordPanel, "close"));
    advance(0.5);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(records().storedQuery(R::QUREY_TYPE::RESULT).has_value()) << "the next opening starts on page one";
}

TEST_F(RecordList, TheDateAndGamePickersOpenOnTheScreen) {
    openRecordList();
    expectPickersOnScreen(kRecordPanel);
}

TEST_F(RecordList, ThePlayButtonPlaysTheTypedCode) {
    openRecordList();
    tapNode(panelNode(kRecordPanel, "btn_check"));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{R::EMPTY_CODE_TEXT});
    EXPECT_TRUE(receivedOn("room.getReplay").empty());
    type(kRecordPanel, "checkEdit", "1735000000023");
    tapNode(panelNode(kRecordPanel, "btn_check"));
    // Waits for the request at the peer: answered() counts only the replies to record list
    // queries, not those for a replay.
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.getReplay").empty(); }));
    // The code goes out as the string typed, whereas the playback list's search sends its replayId
    // as a whole number.
    EXPECT_EQ(bodyOf(receivedOn("room.getReplay")[0])["replayId"], "1735000000023");
}

}  // namespace
