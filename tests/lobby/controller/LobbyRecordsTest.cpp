// The player's records and replays against the peer over the real stream: the day's query and
// its pages, the playback list's search by replay code, replays with their neighbouring rounds,
// and replies filed under the request they answer.
#include "RecordsBed.h"
#include "core/message/GrpcClient.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/LobbyRoomController.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

namespace {

using R = LobbyRecordController;
constexpr const char* kMe = "100234-3";

// Adds to the records bed what these tests share: the expected time window of a day, the replay
// events heard so far and a replay request that waits for its answer.
class LobbyRecordsTest : public RecordsBed {
protected:
    // The log entry that replay() counts to learn that a reply has been processed.
    static constexpr const char* kReplayTaken = "LobbyRecordController.processReplayGame";

    // The window of today in local milliseconds, worked out apart from the controller.
    static std::pair<int64_t, int64_t> todayWindow() {
        std::time_t now = TimeUtils::getServerTime();
        // The result is copied because localtime returns a pointer to storage that a later call
        // may overwrite.
        std::tm day = *std::localtime(&now);
        day.tm_hour = day.tm_min = day.tm_sec = 0;
        const int64_t start = static_cast<int64_t>(std::mktime(&day));
        // The end is the day's last whole second: 86399 seconds after midnight is 23:59:59. Both
        // bounds are then turned into milliseconds.
        return {start * 1000, (start + 86399) * 1000};
    }
    std::vector<Json> replays() const {
        std::vector<Json> out;
        for (const Event& e : eventsNamed(phz::eventIdx::PHZ_EVENT_REPLAY)) out.push_back(e.data);
        return out;
    }
    void replay(const Json& code) {
        // The count is taken before the request goes out, so an earlier reply cannot end the wait.
        // Waiting for the log entry and not for the replay event also covers replies that raise no
        // event, such as an error status.
        const int taken = log.count(kReplayTaken);
        records().sendReplayGame(code);
        ASSERT_TRUE(pumpUntil([&] { return log.count(kReplayTaken) > taken; })) << code.dump();
    }
};

TEST_F(LobbyRecordsTest, TheDaysRecordsComeInTwoPagesThenOnlyTheToastThenNothing) {
    records().openLobbyRecord();
    ASSERT_TRUE(answered(1));
    const Json first = recordRequests()[0];
    EXPECT_EQ(first["games"], (Json{"tosk", "phz", "pdk", "vxhzmj", "vxzzmj", "csmj", "xq"}));
    EXPECT_EQ(first["skip"], 0);
    EXPECT_EQ(first["count"], 30);
    EXPECT_EQ(first["configType"], 0);
    EXPECT_EQ(first["roomType"], LobbyEnums::RoomType::PRIVATE);
    const auto [start, end] = todayWindow();
    EXPECT_EQ(first["startTime"], start);
    EXPECT_EQ(first["endTime"], end);
    // Filters that were not chosen are left out of the request altogether, not sent as empty
    // values.
    EXPECT_FALSE(first.contains("code") || first.contains("guids") || first.contains("replayId"));
    EXPECT_EQ(records().getRecordList().size(), 30u);
    ASSERT_EQ(recordPanelQueries.size(), 1u) << "the first reply opens the record list";
    EXPECT_TRUE(R::isSameQueryMode(recordPanelQueries[0], R::defaultQuery()));

    // The list scrolls to its bottom: the next page.
    records().sendGetLobbyRecord(recordPanelQueries[0], R::QUREY_TYPE::RESULT, true);
    ASSERT_TRUE(answered(2));
    // Page 1 brought 30 records, so page 2 starts at 30. Its 15 records are added to the list,
    // which makes the 45 that the server gave as its total.
    EXPECT_EQ(recordRequests()[1]["skip"], 30) << "records received, not rounds";
    EXPECT_EQ(records().getRecordList().size(), 45u);
    EXPECT_EQ(records().getTotalCount(R::QUREY_TYPE::RESULT), 45);
    EXPECT_EQ(redraws, 1) << "the second page redraws the list that the first one opened";
    EXPECT_EQ(recordPanelQueries.size(), 1u);

    // With 45 of 45 records received there is nothing left to ask for, so this call ends in the
    // toast and sends no request.
    records().sendGetLobbyRecord(recordPanelQueries[0]);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{R::ALL_RECEIVED_TEXT});
    // Lets the toast above disappear, so that the check after the quiet call can only find a new
    // one.
    advance(3);
    records().sendGetLobbyRecord(recordPanelQueries[0], R::QUREY_TYPE::RESULT, true);
    advance(0.3);
    EXPECT_TRUE(toastTexts().empty()) << "a quiet scroll shows nothing";
    EXPECT_EQ(recordRequests().size(), 2u);

    // Closing the list forgets its query: the next opening starts on page 1 again.
    records().resetResultQueryMode();
    records().sendGetLobbyRecord(recordPanelQueries[0]);
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(recordRequests()[2]["skip"], 0);
    // The new page 1 replaces the old list; added to it, it would give 75.
    EXPECT_EQ(records().getRecordList().size(), 30u);
}

TEST_F(LobbyRecordsTest, AChangedRoomCodeStartsAgainOnPageOneWithTheNewCode) {
    const Json byPlayer = query({{"selUids", {kMe}}});
    records().sendGetLobbyRecord(byPlayer);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(recordRequests()[0]["guids"], Json{kMe});
    EXPECT_EQ(records().getRecordList().size(), 2u);

    // Differs from the first query in the room code alone. That is enough to make it a new query:
    // paging restarts at 0, the list is replaced, and the player filter still goes along.
    Json byRoom = byPlayer;
    byRoom["selRoomCode"] = "654321";
    EXPECT_FALSE(R::isSameQueryMode(byPlayer, byRoom));
    records().sendGetLobbyRecord(byRoom);
    ASSERT_TRUE(answered(2));
    const Json second = recordRequests()[1];
    EXPECT_EQ(second["skip"], 0);
    EXPECT_EQ(second["code"], "654321");
    EXPECT_EQ(second["guids"], Json{kMe});
    ASSERT_EQ(records().getRecordList().size(), 1u);
    EXPECT_EQ(records().getRecordList()[0]->getRoomCode(), "654321");
}

// The scenario's server answers the day asked for: the test server's today (28 December 2025)
// has its rooms, the day before and a day of another year have none, also for a room code.
TEST_F(LobbyRecordsTest, EachDayGetsItsOwnRecords) {
    const DateTable today = TimeUtils::getServerTimeObj();
    // Folds the date into one number, 2025 * 10000 + 12 * 100 + 28 = 20251228. The rows below are
    // tied to this day, so with another clock the test stops here with a clear message.
    ASSERT_EQ(today.year * 10000 + today.month * 100 + today.day, 20251228) << "the scenario's clock";
    struct Case {
        Json day;
        Json extra;
        std::size_t records;
    };
    // The third row has the same month and day as the first but another year, so a query that
    // dropped the year would get 30 records in place of none.
    const Case cases[] = {
        {{{"year", 2025}, {"month", 12}, {"day", 28}}, Json::object(), 30},
        {{{"year", 2025}, {"month", 12}, {"day", 27}}, Json::object(), 0},
        {{{"year", 2024}, {"month", 12}, {"day", 28}}, Json::object(), 0},
        {{{"year", 2025}, {"month", 12}, {"day", 28}}, {{"selRoomCode", "654321"}}, 1},
        {{{"year", 2025}, {"month", 12}, {"day", 27}}, {{"selRoomCode", "654321"}}, 0},
    };
    int replies = 0;
    for (const Case& c : cases) {
        Json extra = c.extra;
        extra["selTimeObj"] = c.day;
        // The quiet form is used, as in a scroll. The day or the room code changes from row to
        // row, so each query starts on its first page.
        records().sendGetLobbyRecord(query(extra), R::QUREY_TYPE::RESULT, true);
        // answered() takes the number of replies since the start of the test, so the counter goes
        // up by one with each row.
        ASSERT_TRUE(answered(++replies)) << c.day.dump();
        EXPECT_EQ(records().getRecordList().size(), c.records) << c.day.dump() << " " << c.extra.dump();
        for (const auto& record : records().getRecordList()) {
            // The end time is held against the window of the request just sent. A row without
            // records skips this loop and rests on the size check above.
            const int64_t end = record->getEndTime();
            EXPECT_GE(end, recordRequests().back()["startTime"].get<int64_t>()) << record->getRoomCode();
            EXPECT_LE(end, recordRequests().back()["endTime"].get<int64_t>()) << record->getRoomCode();
        }
    }
}

// Needs no fixture: the comparison works on the two queries alone, without a server or an engine.
TEST(LobbyRecordQueries, QueriesCompareFieldByFieldAndListsWithoutOrder) {
    const Json base = {{"selTimeObj", {{"year", 2026}, {"month", 12}, {"day", 28}}},
                       {"selShowType", R::SHOW_TYPE()[1]},
                       {"selUids", {"1", "2"}},
                       {"selRoomCode", "123456"}};
    struct Case {
        const char* what;
        Json change;
        bool same;
    };
    // Each row changes one field of base, and a null value removes that field. The second row also
    // renames the filter to "x" and still counts as the same, so the games decide and not the
    // name.
    const Case cases[] = {
        {"another day", {{"selTimeObj", {{"year", 2026}, {"month", 12}, {"day", 27}}}}, false},
        {"the same games in another order", {{"selShowType", {{"name", "x"}, {"games", {"tosk", "phz"}}}}}, true},
        {"another filter", {{"selShowType", R::SHOW_TYPE()[2]}}, false},
        {"the same players in another order", {{"selUids", {"2", "1"}}}, true},
        {"fewer players", {{"selUids", {"1"}}}, false},
        {"no players", {{"selUids", nullptr}}, false},
        {"nicknames on one side only", {{"selNickNames", {"a"}}}, false},
        {"the room code as a number", {{"selRoomCode", 123456}}, true},
        {"another room code", {{"selRoomCode", "654321"}}, false},
        {"a replay code on one side only", {{"selReplayCode", 1735000000012}}, false},
    };
    for (const Case& c : cases) {
        Json other = base;
        for (const auto& [key, value] : c.change.items()) {
            if (value.is_null()) {
                other.erase(key);
            } else {
                other[key] = value;
            }
        }
        EXPECT_EQ(R::isSameQueryMode(base, other), c.same) << c.what;
    }
    Json typed = base;
    typed["selReplayCode"] = "1735000000012";
    Json entered = base;
    // A double holds whole numbers exactly up to 2^53, about 9 * 10^15, so these 13 digits are all
    // there. The comparison must not go through a shortened form such as 1.735e+12, which would
    // lose the final 12.
    entered["selReplayCode"] = 1735000000012.0;
    EXPECT_TRUE(R::isSameQueryMode(typed, entered)) << "a code entered as a number keeps its 13 digits";
}

TEST_F(LobbyRecordsTest, APlaybackSearchByReplayCodeKeepsOnlyThatRound) {
    // Opened with an empty list of rounds, so a round that shows up later can only come from the
    // search.
    records().openPlaybackPanel(R::RoundList{});
    // The list is open, with the rounds it was opened with, before the search goes out: they
    // are handed over a frame after the panel turns active.
    ASSERT_TRUE(pumpUntil([this] { return !playbackLists.empty(); })) << "the list is open before the search";
    records().sendGetLobbyRecord(query({{"selReplayCode", 1735000000012}}), R::QUREY_TYPE::PLAYBACK);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(recordRequests()[0]["replayId"], 1735000000012);
    // The server answers with the whole record; the controller keeps the one round whose replay
    // code was asked for. The paging count still goes by records, so it is 1 and not 3.
    ASSERT_EQ(records().getPlaybackList().size(), 1u) << "the record holds three rounds";
    EXPECT_EQ(Record::asId(records().getPlaybackList()[0]->getReplayId()), "1735000000012");
    EXPECT_EQ(records().getCount(R::QUREY_TYPE::PLAYBACK), 1) << "records are counted, not rounds";
    ASSERT_FALSE(playbackLists.empty());
    EXPECT_EQ(playbackLists.back().size(), 1u) << "the open playback list got the round";
    EXPECT_TRUE(records().getRecordList().empty()) << "the record list is not touched";
}

TEST_F(LobbyRecordsTest, ALateReplyOfTheOtherKindIsFiledUnderTheRequestItAnswers) {
    // The record list's page is slow; the playback search goes out before it is answered.
    peer->replaceScenario(
        Json{{"rules",
              {{{"path", "room.getRecords"},
                {"match", {{"code", "777777"}}},
                {"reply",
                 {{"delayMs", 300},
                  {"body", {{"statusCode", 0}, {"totalCount", 1}, {"records", {{{"code", "777777"}}}}}}}}}}}});
    // The scenario files are added again after the replacement, so the other requests keep their
    // usual answers beside the slow rule.
    ASSERT_TRUE(peer->addScenario(scenarioFile("records.json")));
    ASSERT_TRUE(peer->addScenario(scenarioFile("login.json")));
    records().sendGetLobbyRecord(query({{"selRoomCode", "777777"}}));
    records().sendGetLobbyRecord(query({{"selReplayCode", 1735000000012}}), R::QUREY_TYPE::PLAYBACK);
    // Waits for both replies, the delayed one included, before looking at where they were filed.
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(records().getRecordList()[0]->getRoomCode(), "777777");
    // Had the late page been filed under the kind asked for last, the playback count would have
    // moved on to 2 and the record list would lack room 777777.
    EXPECT_EQ(records().getCount(R::QUREY_TYPE::RESULT), 1);
    EXPECT_EQ(records().getCount(R::QUREY_TYPE::PLAYBACK), 1) << "the late page did not shift the playback paging";
    EXPECT_EQ(records().getPlaybackList().size(), 1u);

    // A reply that answers no request of ours is dropped.
    peer->push("room.getRecords", Json{{"statusCode", 0}, {"totalCount", 9}, {"records", {{{"code", "1"}}}}}.dump());
    // A dropped reply leaves no sign to wait for, so the test gives it half a second to arrive. If
    // it were taken, its total of 9 would show below.
    advance(0.5);
    EXPECT_EQ(records().getRecordList().size(), 1u);
    EXPECT_EQ(records().getTotalCount(R::QUREY_TYPE::RESULT), 1);
}

TEST_F(LobbyRecordsTest, AReplayGetsTheCodesOfItsNeighbouringRounds) {
    // The record list is loaded first, because the neighbouring codes come from the rounds of its
    // records and the replay is asked for by its code alone.
    records().openLobbyRecord();
    ASSERT_TRUE(answered(1));
    // Record 2 of the page has the rounds ...21, ...22 and ...23.
    replay(1735000000021);
    // This code is passed as text and the one before as a number; both must find their round.
    replay("1735000000023");
    const std::vector<Json> got = replays();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["nextReplay"], 1735000000022);
    EXPECT_FALSE(got[0].contains("preReplay")) << "round 1 has no previous round";
    EXPECT_EQ(got[1]["preReplay"], 1735000000022);
    EXPECT_FALSE(got[1].contains("nextReplay")) << "round 3 of three has no next round";
    EXPECT_EQ(got[0]["data"]["data"].size(), 3u) << "the whole log reaches the game";
    // Once the replays have been handed over, the controller no longer holds a round as the
    // current one.
    EXPECT_EQ(records().currentReplayRound(), nullptr);
}

TEST_F(LobbyRecordsTest, RepliesWithoutAReplayOfThisClientEndQuietlyOrWithTheirToast) {
    // An empty code is stopped on the client: the toast appears and no request reaches the peer.
    records().sendReplayGame("");
    EXPECT_EQ(toastTexts(), std::vector<std::string>{R::EMPTY_CODE_TEXT});
    EXPECT_TRUE(receivedOn("room.getReplay").empty());
    advance(3);

    // replay() returns after the reply has been processed, so the empty lists below mean that it
    // was ignored and not that it is still on its way.
    replay(1735000000022);  // a "pdk" round
    replay("500");          // an error status
    EXPECT_TRUE(replays().empty());
    EXPECT_TRUE(toastTexts().empty());
    // Unlike the error status above, a successful answer without data tells the player that there
    // is no such replay.
    replay("404");  // empty data
    EXPECT_EQ(toastTexts(), std::vector<std::string>{R::NOT_FOUND_TEXT});
    EXPECT_TRUE(replays().empty());
}

TEST_F(LobbyRecordsTest, FromTheLobbyTheMaskStaysUntilTheNextSceneFromElsewhereItGoesFirst) {
    LobbyRoomController::getInstance().enterLobby();
    ASSERT_TRUE(pumpUntil([] { return SceneManager::getInstance().getRunScene()->getClsName() == "LobbyScene"; }));
    // The login's item configuration and activity list are answered first: their replies hide
    // the mask too.
    ASSERT_TRUE(pumpUntil([] {
        // Waits until neither request is among the stream's unanswered ones. A reply arriving
        // later could hide the mask and make the checks below fail for a reason that has nothing
        // to do with the replay. Without a stream the wait goes on.
        GrpcClient* stream = MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC);
        if (!stream) return false;
        for (const auto& [id, entry] : stream->getPending()) {
            const std::string& path = entry.protoName.k8sPath;
            if (path == "item.synItemConf" || path == "player.getActivityConf") return false;
        }
        return true;
    }));
    records().sendReplayGame(1735000000021);
    ASSERT_TRUE(pumpUntil([this] { return !replays().empty(); }));
    EXPECT_TRUE(maskAtReplay.back()) << "the lobby keeps the mask up while the replay's scene comes";
    // The mask must outlast the event itself, so it is looked at again a second later.
    advance(1);
    EXPECT_TRUE(maskShown());
    LobbyRoomController::getInstance().enterGoldLobby();
    ASSERT_TRUE(pumpUntil([] { return !maskShown(); })) << "the next scene's entry hides it";
    ASSERT_TRUE(waitForLobby());

    records().sendReplayGame(1735000000021);
    // The first replay is still in the list of events, so the second one brings the size to 2.
    ASSERT_TRUE(pumpUntil([this] { return replays().size() == 2; }));
    EXPECT_FALSE(maskAtReplay.back()) << "outside the private lobby the mask goes before the event";
}

}  // namespace
