// The private-room controller over the real message center and the lobby's routes: joins,
// syncs, seats, leaves, kicks, finishes and the way back to a club.
#include "LobbyRoomBed.h"
#include "club/config/ClubEventConfig.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/ReconnectController.h"
#include "config/CoreEventDefines.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"

namespace {

namespace L = LobbyEventConfig;

// Runs on the started lobby of the base fixture and adds the list of events the tests count. The
// base constructor has finished by the time recording begins, so events raised while the lobby
// starts are not in the counts. The listeners use the base's tag, which the base destructor
// clears.
class LobbyRoomControllerTest : public LobbyRoomBed {
protected:
    LobbyRoomControllerTest() {
        record({L::LOBBY_EVT_ENTERLOBBY, L::PLAYER_LEAVE, L::PLAYER_JOIN, L::PLAYER_READY_STATUS,
                L::LOBBY_EVT_LEAVEROOM_NOT_CREATOR, L::LOBBY_EVT_ROOMDISMISS, L::LOBBY_EVT_GAME_INIT,
                CLUB_EVENT_OPEN_JOIN_ROOM, CLUB_EVENT_REQUEST_ENTER_CLUB, phz::eventIdx::PHZ_EVENT_COMEBACK,
                CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO});
    }

    // The club's join of a room: its reply handed to the lobby, then the template answered and
    // the lobby entered, up to the waiting room.
    void joinWaitingRoom(const Json& room) {
        // The join enters as an event holding the server's reply, so no join request goes out; the
        // first message to answer is the template fetch.
        EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM, Json{{"statusCode", 0}, {"room", room}});
        settle();
        // A room with `clubInfo` fetches its templates over the club's path, and `reply` fails if
        // the path it is given was never requested.
        const char* fetch = room.contains("clubInfo") ? "club.getConfigTemplates" : "room.getConfigTemplates";
        reply(fetch, {{"templates", Json::array({{{"_id", "t1"}, {"name", "三人八局"}}})}});
        // A failed assertion here leaves this helper only; the calling test goes on, which is why
        // tests check the room pointer again before using it.
        ASSERT_TRUE(headless.pumpUntil([] { return isOpen("RoomPanel"); }));
    }
    // The scene counts as shown once nothing is being prepared and a running scene exists; the
    // null check has to come before its class name is read.
    bool lobbyShown() {
        return headless.pumpUntil([] {
            SceneManager& scenes = SceneManager::getInstance();
            return !scenes.isPreparing() && scenes.getRunScene() && scenes.getRunScene()->getClsName() == "LobbyScene";
        });
    }
};

TEST_F(LobbyRoomControllerTest, AJoinHandedOverOpensTheWaitingRoomWithTheFetchedRuleName) {
    joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
    // The reconnect controller learned of the room as well.
    const Json* known = ReconnectController::getInstance().getCurRoom();
    ASSERT_NE(known, nullptr);
    EXPECT_EQ((*known)["code"], 123456);
    EXPECT_EQ(sent("room.getConfigTemplates").back().body, Json({{"templateIds", {"t1"}}}));
    RoomData* room = rooms().getCurRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getRuleName(), "三人八局");
    // Views are counted from the player's own seat: seat 2 is view 1, seat 3 would be view 2, and
    // seat 1 comes round to view 3.
    EXPECT_EQ(room->getMyPlayer()->getViewId(), 1);
    EXPECT_EQ(room->getPlayerByUid("1")->getViewId(), 3) << "seat 1 seen from seat 2 of three";
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "LobbyScene");
    EXPECT_EQ(openedCount(LobbyRoomController::ROOM_PANEL), 1);
    // The rule line uses the fetched template name, and the round count of 8 comes from
    // `totalRound` in the config. The config names no payment mode, yet the text still ends with
    // one.
    EXPECT_EQ(rooms().getRoomShareText(), "房间号：123456\n游戏：跑胡子\n规则：三人八局\n局数：8\n模式：AA支付");
}

TEST_F(LobbyRoomControllerTest, SeatPushesChangeOnlyTheCurrentRoom) {
    joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
    push("room.sitDown", {{"room", waitingRoom(123456, {"1", kMe, "3"}, "1")}});
    // Player "1" also sits in the current room, so a handler that matched by guid alone would
    // wrongly mark them ready.
    push("room.ready", {{"room", {{"code", 654321}, {"players", {{{"guid", "1"}, {"ready", true}}}}}}});
    // The code arrives as text here while the room was joined with a number; both forms have to
    // match as the same room.
    push("room.ready", {{"room", {{"code", "123456"}, {"players", {{{"guid", "3"}, {"ready", true}}}}}}});
    settle();
    const std::vector<Json> joins = eventsNamed(L::PLAYER_JOIN);
    ASSERT_EQ(joins.size(), 1u);
    // The push lists all three players, but the event names just the one who was not seated
    // before.
    ASSERT_EQ(joins[0].size(), 1u);
    EXPECT_EQ(joins[0][0]["guid"], "3");
    EXPECT_EQ(joins[0][0]["viewId"], 2);
    const std::vector<Json> ready = eventsNamed(L::PLAYER_READY_STATUS);
    ASSERT_EQ(ready.size(), 1u) << "the push of another room changes nothing";
    EXPECT_EQ(ready[0]["guid"], "3");
    EXPECT_TRUE(rooms().getCurRoom()->getPlayerByUid("3")->isReady());
    EXPECT_FALSE(rooms().getCurRoom()->getPlayerByUid("1")->isReady());
}

TEST_F(LobbyRoomControllerTest, AKickedPlayerIsToldAndTheRoomNoLongerCountsAsTheirs) {
    joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
    // Nothing in the push says "kicked": the local player is missing from the seats while "1" is
    // still there, and that is what makes it a kick.
    push("room.leave", {{"room", waitingRoom(123456, {"1"}, "1")}});
    settle();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{LobbyRoomController::KICKED_TEXT});
    ASSERT_EQ(eventsNamed(L::PLAYER_LEAVE).size(), 1u);
    EXPECT_EQ(eventsNamed(L::PLAYER_LEAVE)[0]["guid"], kMe);
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_LEAVEROOM_NOT_CREATOR).size(), 1u);
    EXPECT_TRUE(eventsNamed(L::LOBBY_EVT_ROOMDISMISS).empty());
    headless.pumpUntil([] { return !isOpen("RoomPanel"); });
    EXPECT_FALSE(isOpen("RoomPanel"));

    // The join button leads to the club's join dialog, not back into the room.
    rooms().enterRoom(LobbyEnums::EnterRoomType::JOIN);
    // The room panel may still be reachable after a kick, so a ready call must send nothing for a
    // room that is no longer the player's.
    rooms().readyGame(true);
    settle();
    EXPECT_EQ(eventsNamed(CLUB_EVENT_OPEN_JOIN_ROOM).size(), 1u);
    EXPECT_EQ(openedCount(LobbyRoomController::ROOM_PANEL), 1);
    EXPECT_TRUE(sent("room.ready").empty());
    EXPECT_EQ(rooms().getRoomShareText(), "");

    // Joining the same room again makes it the player's room afresh.
    joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
    EXPECT_NE(rooms().getOwnRoom(), nullptr);
    // Two players show that the room was rebuilt from the new join, as the kick had left a list
    // holding "1" alone.
    EXPECT_EQ(rooms().getOwnRoom()->getPlayerList().size(), 2u);
}

TEST_F(LobbyRoomControllerTest, LeavePushesTellOthersLeavingAndTheLastOneEndingTheRoom) {
    joinWaitingRoom(waitingRoom(123456, {"1", kMe, "3"}, "1"));
    // Only "3" is gone and the local player is still seated, so this is another's leave and raises
    // no alert.
    push("room.leave", {{"room", waitingRoom(123456, {"1", kMe}, "1")}});
    settle();
    EXPECT_EQ(eventsNamed(L::PLAYER_LEAVE).size(), 1u);
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_LEAVEROOM_NOT_CREATOR).size(), 1u);
    EXPECT_TRUE(alertTexts().empty());

    Json empty = waitingRoom(123456, {}, "1");
    push("room.leave", {{"room", empty}});
    settle();
    // One leave from the first push plus one each for "1" and "7" in the second makes three.
    EXPECT_EQ(eventsNamed(L::PLAYER_LEAVE).size(), 3u);
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_LEAVEROOM_NOT_CREATOR).size(), 1u) << "an ending room is no leave";
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_ROOMDISMISS).size(), 1u);
    EXPECT_TRUE(rooms().getPendingDismiss().has_value());
}

TEST_F(LobbyRoomControllerTest, TheOwnLeaveAnsweredAsGoneIsALeave) {
    // Status 1136 has to end in the same state as 0: no current room and a closed panel. The
    // second pass joins again, so it also shows that the first leave did not block a new join.
    for (int status : {0, 1136}) {
        joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
        rooms().leaveRoom();
        ASSERT_EQ(sent("room.leave").back().body, Json({{"code", 123456}}));
        // `reply` answers the latest request on that path, so the second pass does not answer the
        // first pass's leave again.
        reply("room.leave", {{"statusCode", status}});
        settle();
        EXPECT_EQ(rooms().getCurRoom(), nullptr) << status;
        headless.pumpUntil([] { return !isOpen("RoomPanel"); });
        EXPECT_FALSE(isOpen("RoomPanel")) << status;
    }
}

TEST_F(LobbyRoomControllerTest, ARoundsFinishKeepsTheRoomAndTheLastOneStoresIt) {
    joinWaitingRoom(waitingRoom(123456, {"1", kMe}, "1"));
    Json room = waitingRoom(123456, {"1", kMe}, "1");
    // Round 1 of 8, with the state unchanged and no `finalInfo`: the room goes on, so nothing is
    // stored as a backup.
    room["round"] = 1;
    push("room.finish", {{"room", room}});
    settle();
    ASSERT_NE(rooms().getCurRoom(), nullptr);
    EXPECT_FALSE(rooms().getRoomBackUp().has_value());

    // The finish now carries state 5 together with `finalInfo`. The current room is cleared, and
    // its data must live on in the backup for whoever shows the results.
    room["playingState"] = 5;
    room["finalInfo"] = {{"roomInfo", "{}"}};
    push("room.finish", {{"room", room}});
    settle();
    EXPECT_EQ(rooms().getCurRoom(), nullptr);
    ASSERT_TRUE(rooms().getRoomBackUp().has_value());
    EXPECT_EQ((*rooms().getRoomBackUp())["code"], 123456);

    // GAMEOVER alone ends the room too.
    joinWaitingRoom(waitingRoom(222222, {"1", kMe}, "1"));
    // No `finalInfo` this time. The different code, 222222, shows that the backup was replaced and
    // is not left from the first room.
    Json over = waitingRoom(222222, {"1", kMe}, "1");
    over["playingState"] = LobbyEnums::RoomState::GAMEOVER;
    push("room.finish", {{"room", over}});
    settle();
    EXPECT_EQ(rooms().getCurRoom(), nullptr);
    EXPECT_EQ((*rooms().getRoomBackUp())["code"], 222222);
}

TEST_F(LobbyRoomControllerTest, SyncRepliesFollowTheRoomsStateAndWhoAsked) {
    rooms().enterLobby();
    ASSERT_TRUE(lobbyShown());
    settle();
    // Entering the lobby has already raised this event, so later checks compare with this count
    // and not with zero.
    const std::size_t entries = eventsNamed(L::LOBBY_EVT_ENTERLOBBY).size();

    // Asked by the player's own resync: the waiting room does not open by itself.
    rooms().sendRoomSync(123456);
    Json waiting = waitingRoom(123456, {"1", kMe}, "1");
    waiting["statusCode"] = 0;
    // This answers the request just sent, which lets the controller tell its own resync from the
    // push of the same data below.
    reply("room.sync", waiting);
    settle(20);
    EXPECT_EQ(openedCount(LobbyRoomController::ROOM_PANEL), 0);
    EXPECT_NE(rooms().getCurRoom(), nullptr);
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_ENTERLOBBY).size(), entries);

    // The same reply to a sync someone else asked for opens it.
    push("room.sync", waiting);
    settle();
    // An empty template list must not hold the room back: the panel opens without a fetched rule
    // name.
    reply("room.getConfigTemplates", {{"templates", Json::array()}});
    ASSERT_TRUE(headless.pumpUntil([] { return isOpen("RoomPanel"); }));

    // A Paohuzi room in play comes back at the table; a pdk one enters the lobby instead.
    Json playing = waiting;
    playing["playingState"] = 2;
    push("room.sync", playing);
    settle();
    ASSERT_EQ(eventsNamed(phz::eventIdx::PHZ_EVENT_COMEBACK).size(), 1u);
    // The room sits one level further down, in a `data` entry of the event's own data.
    EXPECT_EQ(eventsNamed(phz::eventIdx::PHZ_EVENT_COMEBACK)[0]["data"]["code"], 123456);
    // `playing` is changed in place, so the push differs from the previous one in game, round and
    // state together. The comeback count has to stay at 1 while the lobby entries rise above the
    // baseline.
    playing["config"]["game"] = "pdk";
    playing["round"] = 2;
    playing["playingState"] = LobbyEnums::RoomState::WAIT;
    push("room.sync", playing);
    settle();
    EXPECT_EQ(eventsNamed(phz::eventIdx::PHZ_EVENT_COMEBACK).size(), 1u);
    EXPECT_GT(eventsNamed(L::LOBBY_EVT_ENTERLOBBY).size(), entries);

    // A gold table in play comes back too, and the private room is forgotten.
    Json gold = playing;
    // Copied after the pdk changes, so this room still has round 2 and state WAIT; type and game
    // are the only differences, and a comeback is expected all the same.
    gold["type"] = LobbyEnums::RoomType::GOLD;
    gold["config"]["game"] = "phz";
    push("room.sync", gold);
    settle();
    EXPECT_EQ(eventsNamed(phz::eventIdx::PHZ_EVENT_COMEBACK).size(), 2u);
    EXPECT_EQ(rooms().getCurRoom(), nullptr);
}

TEST_F(LobbyRoomControllerTest, BackFromAClubTableGoesToTheClubOnlyWhenNoRoomIsInPlay) {
    Json room = waitingRoom(123456, {"1", kMe}, "1");
    room["clubInfo"] = {{"clubId", 88}, {"playWayId", 5}, {"clubName", "馆"}};
    joinWaitingRoom(room);
    EventUtils::dispatchEvent(L::LOBBY_EVT_GAME_BACK_TOLOBBY);
    EXPECT_TRUE(eventsNamed(CLUB_EVENT_REQUEST_ENTER_CLUB).empty()) << "the reconnect controller holds the room";
    // The private room is let go on the way back even when the club is not entered.
    EXPECT_EQ(rooms().getCurRoom(), nullptr);

    joinWaitingRoom(room);
    // Called directly on the reconnect controller, so it alone hears of the finish and gives up
    // the room. The lobby controller still holds its own copy, which supplies the club to return
    // to.
    ReconnectController::getInstance().processRoomFinish({{"room", {{"code", 123456}, {"playingState", 4}}}});
    ASSERT_FALSE(ReconnectController::getInstance().isHasRoom());
    EventUtils::dispatchEvent(L::LOBBY_EVT_GAME_BACK_TOLOBBY);
    const std::vector<Json> enters = eventsNamed(CLUB_EVENT_REQUEST_ENTER_CLUB);
    // Exactly one request over both ways back: the first, with a room still held, added none.
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0]["clubId"], 88);
    EXPECT_EQ(enters[0]["playWayId"], 5);
}

TEST_F(LobbyRoomControllerTest, TheWayBackToTheClubIsReleasedWhenTheClubNeverAnswers) {
    Json room = waitingRoom(123456, {"1", kMe}, "1");
    room["clubInfo"] = {{"clubId", 88}, {"playWayId", 5}};
    // The return is a pending state that must end even without an answer, either on a network
    // error or when its time runs out. The second pass also proves that a released return can
    // start again.
    for (const bool byNetError : {true, false}) {
        joinWaitingRoom(room);
        // Dropping the local player is a kick, which starts the way back. The pushed room has no
        // `clubInfo`, so the club has to come from the room that was joined.
        push("room.leave", {{"room", waitingRoom(123456, {"1"}, "1")}});
        settle();
        ASSERT_TRUE(rooms().isReturningToClub());
        if (byNetError) {
            EventUtils::dispatchEvent(CORE_NET_ERROR);
        } else {
            // Half a second past the limit, so the timer has surely fired whatever the frame steps
            // are.
            headless.advance(LobbyRoomController::kClubReturnTimeout + 0.5);
        }
        EXPECT_FALSE(rooms().isReturningToClub()) << byNetError;
    }
    // One request per pass: neither the error nor the timeout makes the controller ask the club
    // again.
    EXPECT_EQ(eventsNamed(CLUB_EVENT_REQUEST_ENTER_CLUB).size(), 2u);
}

// After the run's first login a resync of a waiting room enters the lobby and opens it; the
// first-login pop-ups wait for the first automatic lobby entry.
TEST_F(LobbyRoomControllerTest, TheFirstLoginsResyncOpensTheWaitingRoomAndKeepsTheFirstLoginNews) {
    record({CMNEventConfig::CMN_EVT_FIRSTLOGIN});
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_LOGINSUCESS, {{"isFirst", true}});
    EventUtils::dispatchEvent(L::LOBBY_EVT_REQUEST_ROOM_SYNC, {{"code", 123456}});
    Json waiting = waitingRoom(123456, {"1", kMe}, "1");
    waiting["statusCode"] = 0;
    reply("room.sync", waiting);
    // The lobby first, then the waiting room with its rules.
    ASSERT_TRUE(headless.pumpUntil([this] { return !sent("room.getConfigTemplates").empty(); }));
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "LobbyScene");
    reply("room.getConfigTemplates", {{"templates", Json::array()}});
    ASSERT_TRUE(headless.pumpUntil([] { return isOpen("RoomPanel"); }));
    // The lobby was entered because of the resync, and such an entry must not use up the
    // first-login news.
    EXPECT_TRUE(eventsNamed(CMNEventConfig::CMN_EVT_FIRSTLOGIN).empty());
    rooms().enterLobbyAuto();
    ASSERT_TRUE(headless.pumpUntil([this] { return !eventsNamed(CMNEventConfig::CMN_EVT_FIRSTLOGIN).empty(); }));
    rooms().enterLobbyAuto();
    // Gives a second event the frames it would need to arrive; counting at once could miss it.
    settle();
    EXPECT_EQ(eventsNamed(CMNEventConfig::CMN_EVT_FIRSTLOGIN).size(), 1u) << "told once per run";
}

}  // namespace
