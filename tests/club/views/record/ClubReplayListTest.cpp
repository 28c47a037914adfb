// The replay list against the peer's demo world: opened with a record's rounds it sends
// nothing until a condition changes, then searches by pages of 20; a game outside the club's
// list stands for all games; play fetches the record once and replays with its neighbours;
// share hands the round to the share panel.
#include "club/controller/ClubRecordController.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "club/views/record/ClubRecordsBed.h"
#include "core/event/EventUtils.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"

namespace {

// Lists are opened here through the record controller with a record already in hand, without
// passing the record screen.
class ClubReplayListTest : public ClubRecordsBed {
protected:
    // The world's record of that id, as the peer hands it out.
    Json worldRecord(const std::string& id) {
        // This goes to the peer directly and not through the client. asks() does not count it,
        // which the tests on the number of club.getRecord requests depend on.
        return peer->clubRequestAs(kUserId, "club.getRecord", {{"clubId", kClub}, {"recordId", id}}).body["record"];
    }
    ClubReplayListPanel& openFor(const std::string& id) {
        ClubRecordController::getInstance().showReplayList(*club(), worldRecord(id));
        return waitForReplayList();
    }
    static eng::Node* bar(ClubReplayListPanel& p, const std::string& name) { return p.part("bar." + name); }
    // Null when the table has no cell at that index or the cell holds no replay row under tag 1.
    ClubReplayListItemNode* row(ClubReplayListPanel& p, std::size_t index) {
        eng::TableViewCell* cell = p.table()->cellAtIndex(index);
        return cell ? dynamic_cast<ClubReplayListItemNode*>(cell->getChildByTag(1)) : nullptr;
    }
};

// The order matters: the untouched list must ask nothing, then a changed condition allows a
// search, and only a searched list loads further pages.
TEST_F(ClubReplayListTest, ARecordsRoundsThenSearchesByPages) {
    start();
    ClubReplayListPanel& p = openFor("cr001");
    const std::size_t rounds = worldRecord("cr001")["rounds"].size();
    EXPECT_EQ(p.replays().size(), rounds);
    EXPECT_EQ(p.condition().game, "phz") << "the record's game, one of the club's";
    EXPECT_EQ(labelText(bar(p, "btnGameFlag.game")), "跑胡子");
    EXPECT_FALSE(searchEnabled(bar(p, "btnSearch")));
    EXPECT_FALSE(shown(p.part("container.empty")));
    // The same drag loads the next page further down. Here the rows came with the record, so it
    // must send nothing.
    pullPastBottom(*p.table());
    EXPECT_TRUE(asks("club.getReplays").empty()) << "opened with rows and dragged: nothing asked";

    // The room number starts out empty, so setting it to empty again leaves the condition as it
    // was and the search button disabled.
    p.changeCode("");
    EXPECT_FALSE(p.isModified()) << "the same room number is no change";
    // Choosing all games changes the condition from the record's "phz" to the club's whole list,
    // which the request below carries as an array of three keys.
    p.changeGame(ClubRecordFilter::allGames(ClubManager::getInstance().getSetting()["gameFlags"]));
    EXPECT_TRUE(p.isModified());
    EXPECT_TRUE(searchEnabled(bar(p, "btnSearch")));
    EXPECT_TRUE(shown(bar(p, "btnGameFlag.placehold")));
    tap(bar(p, "btnSearch"));
    settle();
    ASSERT_EQ(asks("club.getReplays").size(), 1u);
    const Json first = asks("club.getReplays")[0];
    EXPECT_EQ(first["skip"], 0);
    EXPECT_EQ(first["count"], 20);
    EXPECT_EQ(first["games"], Json::array({"phz", "pdk", "vxhzmj"}));
    // Conditions left empty are absent from the request and not sent as empty strings.
    EXPECT_FALSE(first.contains("code"));
    EXPECT_FALSE(first.contains("replayId"));
    EXPECT_EQ(p.replays().size(), 20u) << "the search replaced the record's rounds";
    pullPastBottom(*p.table());
    // The next page starts where the loaded rows end: 20 rows are held, so skip is 20, and the new
    // rows are added to make 40.
    ASSERT_TRUE(pumpUntil([this] { return asks("club.getReplays").size() == 2; }));
    settle();
    EXPECT_EQ(asks("club.getReplays")[1]["skip"], 20);
    EXPECT_EQ(p.replays().size(), 40u);

    // The code stays a string from the field to the request and the label, since 19 digits would
    // not survive a double.
    p.changeReplayCode("1234567890123456789");
    tap(bar(p, "btnSearch"));
    settle();
    EXPECT_EQ(asks("club.getReplays").back()["replayId"], "1234567890123456789");
    // A new search starts the list again: the 40 rows give way to the one that matches.
    ASSERT_EQ(p.replays().size(), 1u);
    EXPECT_EQ(labelText(row(p, 0)->part("replayCode")), "回放码: 1234567890123456789");
}

// The record's game is "xq", which the club does not have. The condition therefore becomes the
// club's keys joined with "|", while the row still shows the record's own game.
TEST_F(ClubReplayListTest, AGameOutsideTheClubsListStandsForAllGames) {
    start();
    ClubReplayListPanel& p = openFor("cr007");
    EXPECT_EQ(p.condition().game, "phz|pdk|vxhzmj");
    EXPECT_TRUE(shown(bar(p, "btnGameFlag.placehold")));
    EXPECT_EQ(labelText(bar(p, "btnGameFlag.placehold")), "所有游戏");
    EXPECT_FALSE(shown(bar(p, "btnGameFlag.game")));
    EXPECT_EQ(labelText(row(p, 0)->part("game")), "xq") << "a key without a flag shows itself";
}

TEST_F(ClubReplayListTest, ShareHandsTheRoundOnWithItsRecord) {
    start();
    ClubReplayListPanel& p = openFor("cr012");
    EXPECT_EQ(labelText(row(p, 0)->part("code")), "房间号: 012345");
    const char* tag = "ClubReplayListTest";
    Json shared;
    // Registered before the tap so that the event cannot be missed. The variable stays null until
    // then, which is what the wait tests.
    EventUtils::registeEventListener(tag, LobbyEventConfig::LOBBY_EVT_SHARE,
                                     [&shared](Json& event) { shared = event["data"]; });
    tap(row(p, 0)->part("btnShare"));
    ASSERT_TRUE(pumpUntil([&shared] { return !shared.is_null(); }));
    // The listener writes to a local variable by reference, so it is removed before that variable
    // goes out of scope.
    EventUtils::removeAllListeners(tag);
    // Sharing fetches the record by its id first, and the event then carries both the round's
    // replay id and the whole record.
    ASSERT_EQ(asks("club.getRecord").size(), 1u);
    EXPECT_EQ(asks("club.getRecord")[0]["recordId"], "cr012");
    EXPECT_EQ(shared["shareFuncType"], LobbyEnums::ShareFuncType::SHARE_REPLAY);
    EXPECT_EQ(shared["data"]["replayId"], p.replays()[0]["replayId"]);
    EXPECT_EQ(shared["data"]["record"]["_id"], "cr012");
}

TEST_F(ClubReplayListTest, PlayFetchesTheRecordOnceAndReachesItsNeighbours) {
    start();
    ClubReplayListPanel& p = openFor("cr012");
    ASSERT_GE(p.replays().size(), 2u);
    // Rows run from the newest round to the oldest, so the round after row 1 is the one in row 0.
    const Json newest = p.replays()[0]["replayId"];
    const Json second = p.replays()[1]["replayId"];
    // The record held before: a second play asks the server for the replay only.
    ClubRecordController::getInstance().getRecord({{"clubId", kClub}, {"recordId", "cr012"}}, nullptr);
    // This first request fills the held record. The play below must leave the count at 1.
    ASSERT_TRUE(pumpUntil([this] { return asks("club.getRecord").size() == 1; }));
    settle();
    const char* tag = "ClubReplayListTest";
    Json replay;
    EventUtils::registeEventListener(tag, phz::eventIdx::PHZ_EVENT_REPLAY, [&replay](Json& event) { replay = event; });
    tap(row(p, 1)->part("btnPlay"));
    ASSERT_TRUE(pumpUntil([&replay] { return !replay.is_null(); }));
    EventUtils::removeAllListeners(tag);
    EXPECT_EQ(asks("club.getRecord").size(), 1u) << "the record is held";
    // The replay is still asked for, with the id of the tapped row.
    EXPECT_EQ(asks("room.getReplay")[0]["replayId"], second);
    EXPECT_EQ(replay["data"]["nextReplay"], newest) << "the record's next round is reachable";
}

}  // namespace
