// The playback list opened from a record row, against the peer over the real stream: one row
// per round of that record, paging only after a search, a search by replay code that keeps
// only that round, and the scores of a round of three where one player has none.
#include "RecordPanelsBed.h"
#include "lobby/views/panel/playBack/PlaybackItem.h"
#include "lobby/views/panel/playBack/PlaybackPanel.h"
#include "lobby/views/panel/roomRecord/RoomRecordItem.h"

namespace {

using R = LobbyRecordController;

class Playback : public RecordPanelsBed {
protected:
    static PlaybackPanel* panel() { return dynamic_cast<PlaybackPanel*>(LobbyPanels::find(kPlaybackPanel)); }
    static eng::Node* inRow(int dataIndex, const std::string& name) {
        PlaybackItem* item = row<PlaybackItem>(kPlaybackPanel, dataIndex);
        return item ? item->layout()->getChildByName(name) : nullptr;
    }
    static eng::Color3B colourOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        const eng::Color4B c = label->getTextColor();
        return label->getKind() == eng::Label::Kind::TTF ? eng::Color3B{c.r, c.g, c.b} : label->getColor();
    }
    // The record list found by room number; its one row opens its six rounds.
    void openThreeRoomsRounds() {
        openRecordList();
        type(kRecordPanel, "roomEdit", kThreeRoom);
        const int before = repliesTaken();
        tapNode(panelNode(kRecordPanel, "btn_search"));
        ASSERT_TRUE(answered(before + 1));
        ASSERT_EQ(rowCount(kRecordPanel), 1u);
        openFirstRecordsRounds();
    }
    // The record list's first row opens its rounds.
    void openFirstRecordsRounds() {
        RoomRecordItem* first = row<RoomRecordItem>(kRecordPanel, 1);
        ASSERT_NE(first, nullptr);
        tapNode(first->layout()->getChildByName("btn_playback"));
        ASSERT_TRUE(pumpUntil([] { return listOf(kPlaybackPanel) != nullptr; }));
        advance(0.5);
    }
    void search() {
        const int before = repliesTaken();
        tapNode(panelNode(kPlaybackPanel, "btn_search"));
        ASSERT_TRUE(answered(before + 1));
    }
};

const eng::Color3B kRed{239, 67, 67};
const eng::Color3B kGreen{41, 168, 131};

TEST_F(Playback, ARecordsRoundsShowOneRowEachAndPagingWaitsForASearch) {
    openThreeRoomsRounds();
    ASSERT_EQ(rowCount(kPlaybackPanel), 6u);
    for (int n = 1; n <= 3; ++n) {  // the rows in view
        EXPECT_EQ(textOf(inRow(n, "round")), std::to_string(n) + "/8局") << n;
        EXPECT_EQ(textOf(inRow(n, "room")), std::string("房间号：") + kThreeRoom) << n;
    }
    EXPECT_EQ(textOf(panelNode(kPlaybackPanel, "date")), textOf(panelNode(kRecordPanel, "date")));
    EXPECT_EQ(textOf(panelNode(kPlaybackPanel, "game")), "所有战绩");
    EXPECT_FALSE(searchEnabled(kPlaybackPanel));
    EXPECT_NE(LobbyPanels::find(kRecordPanel), nullptr) << "the record list stays open under it";
    EXPECT_EQ(panel()->getSelectedMode()["selRoomCode"], kThreeRoom) << "the record list's query, copied";
    shootPanel("playback_panel");

    const size_t asked = recordRequests().size();
    dragUp(kPlaybackPanel, 6 * PlaybackPanel::ROW_HEIGHT);
    EXPECT_EQ(recordRequests().size(), asked) << "before a search the bottom asks nothing";

    // Without the room filter, the day's rounds; then the bottom asks for the next page.
    type(kPlaybackPanel, "roomEdit", "");
    pickTheSameDay(kPlaybackPanel);
    search();
    EXPECT_FALSE(recordRequests().back().contains("code"));
    EXPECT_EQ(recordRequests().back()["skip"], 0);
    EXPECT_EQ(rowCount(kPlaybackPanel), 90u) << "three rounds of each of 30 records";
    EXPECT_EQ(belowTop(kPlaybackPanel), 0);
    const int replies = repliesTaken();
    dragUp(kPlaybackPanel, 90 * PlaybackPanel::ROW_HEIGHT);
    ASSERT_TRUE(answered(replies + 1));
    EXPECT_EQ(recordRequests().size(), asked + 2);
    EXPECT_EQ(recordRequests().back()["skip"], 30) << "records counted, not rounds";
}

TEST_F(Playback, TheDateAndGamePickersOpenOnTheScreen) {
    openThreeRoomsRounds();
    expectPickersOnScreen(kPlaybackPanel);
}

TEST_F(Playback, AReplayCodeSearchKeepsOnlyThatRoundAsAWholeNumber) {
    openRecordList();
    openFirstRecordsRounds();
    type(kPlaybackPanel, "codeEdit", "12x");
    EXPECT_EQ(toastTexts(), std::vector<std::string>{PlaybackPanel::BAD_CODE_TEXT});
    EXPECT_FALSE(panel()->getSelectedMode().contains("selReplayCode"));
    EXPECT_FALSE(searchEnabled(kPlaybackPanel));

    type(kPlaybackPanel, "codeEdit", "1735000000012");
    EXPECT_EQ(panel()->getSelectedMode()["selReplayCode"], 1735000000012LL);
    EXPECT_TRUE(panel()->getSelectedMode()["selReplayCode"].is_number_integer());
    search();
    EXPECT_EQ(recordRequests().back()["replayId"], 1735000000012LL);
    ASSERT_EQ(rowCount(kPlaybackPanel), 1u) << "the record found holds three rounds";
    EXPECT_EQ(textOf(inRow(1, "code")), "回放码：1735000000012");
    EXPECT_TRUE(panel()->hasSearched());
}

TEST_F(Playback, ARoundOfThreeShowsThreeScoresAndAMissingScoreStillBinds) {
    openThreeRoomsRounds();
    struct Cell {
        int round, seat;
        std::string text;
        eng::Color3B colour;
    };
    // Round 2 holds no score for the second player: two players in it, the second "error".
    const Cell cells[] = {
        {1, 1, "1", kRed}, {1, 2, "0", kGreen}, {1, 3, "-1", kGreen}, {2, 1, "1", kRed}, {2, 2, "error", kGreen}};
    for (const Cell& c : cells) {
        eng::Node* score = inRow(c.round, "score_" + std::to_string(c.seat));
        EXPECT_TRUE(score->isVisible()) << c.round << " " << c.seat;
        EXPECT_EQ(textOf(score), c.text) << c.round << " " << c.seat;
        EXPECT_EQ(colourOf(score), c.colour) << c.round << " " << c.seat;
    }
    EXPECT_FALSE(inRow(1, "score_4")->isVisible()) << "three players in the round";
    EXPECT_FALSE(inRow(2, "score_3")->isVisible()) << "two in the short round";
    EXPECT_TRUE(inRow(2, "name_3")->isVisible()) << "names follow the record's three players";
    EXPECT_EQ(textOf(inRow(2, "name_3")), "三");
    EXPECT_FALSE(inRow(2, "name_4")->isVisible());
}

}  // namespace
