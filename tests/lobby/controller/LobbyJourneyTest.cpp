// The private-room journey against the peer over the real stream: after the login the player
// joins a room by its six digits (the club's join hands the reply to the lobby), waits in the
// waiting room while the seats fill, readies, and the round's deal reaches the round engine,
// which enters the table.
#include "club/config/ClubEventConfig.h"
#include "club/run.h"
#include "core/message/GrpcDefines.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/LobbyRoomController.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "phz/run.h"
#include "support/LoginTestBed.h"

namespace {

namespace L = LobbyEventConfig;

// Two other players, with no stream of their own: the test acts for them on the peer.
constexpr const char* kHost = "500001";
constexpr const char* kThird = "500002";

class LobbyJourneyTest : public LoginTestBed {
protected:
    void SetUp() override {
        peer = std::make_unique<peer::PeerServer>();
        // No robots: the seats fill with the players the test acts for.
        ASSERT_TRUE(peer->addScenario(Json{{"rules", Json::array()}, {"rooms", {{"robotDelayMs", -1}}}}));
        ASSERT_TRUE(peer->addScenario(scenarioFile("login.json")));
        ASSERT_TRUE(peer->start());
        boot();
        ViewRegistry::registerModule("phz.run", &phz::run);
        // Started by the login: the club's message layer carries the rule-template fetches.
        ViewRegistry::registerModule("club.run", &club::run);
        phz::run();
        PanelManager::createPanelClass(LobbyRoomController::ROOM_PANEL, [this](const Json&) {
            ++roomPanels;
            return std::make_unique<BasePanel>("RoomPanel");
        });
        for (const char* name : {L::PLAYER_JOIN, L::PLAYER_READY_STATUS, L::LOBBY_EVT_GAME_INIT, L::PLAYER_LEAVE,
                                 CLUB_EVENT_OPEN_JOIN_ROOM}) {
            const std::string n = name;
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
        // The club's part of a join: its reply goes to the lobby as it is.
        MessageCenter::getInstance().registerHandler("club", &GrpcDefines::room_join,
                                                     [](int, const Json& reply, const Json&, const std::string&) {
                                                         EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM, reply);
                                                     });
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
    }

    int hostRoom(int players) {
        const peer::PeerRoomHost::Reply created = peer->actAs(
            kHost, "room.create", {{"config", {{"game", "phz"}, {"maxPlayers", players}, {"totalRound", 1}}}});
        EXPECT_EQ(created.status, 0) << created.error;
        return created.body["room"]["code"].get<int>();
    }
    void join(int code) {
        MessageCenter::getInstance().sendMsg(&GrpcDefines::room_join, {{"code", std::to_string(code)}});
    }
    static bool panelOpen() {
        BasePanel* p = PanelManager::getInstance().getPanel("RoomPanel");
        return p && !p->isClosing();
    }
    LobbyRoomController& rooms() { return LobbyRoomController::getInstance(); }

    int roomPanels = 0;
};

TEST_F(LobbyJourneyTest, JoinWaitReadyAndTheDealReachesTheTable) {
    const int code = hostRoom(3);
    join(code);
    ASSERT_TRUE(pumpUntil([] { return panelOpen(); })) << "the waiting room opens once the rule template came";
    RoomData* room = rooms().getCurRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getRoomCode(), std::to_string(code));
    EXPECT_EQ(room->getRuleName(), "3人1局");
    EXPECT_EQ(room->getPlayerList().size(), 2u);
    ASSERT_NE(room->getMyPlayer(), nullptr) << "the peer seats the player under its login";
    EXPECT_EQ(room->getPlayerByUid(kHost)->getViewId(), 3) << "seat 1 seen from seat 2 of three";

    peer->actAs(kThird, "room.join", {{"code", code}});
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(L::PLAYER_JOIN).empty(); }));
    EXPECT_EQ(eventsNamed(L::PLAYER_JOIN)[0].data[0]["guid"], kThird);
    EXPECT_EQ(room->getPlayerList().size(), 3u);

    peer->actAs(kHost, "room.ready", {{"code", code}, {"ready", true}});
    peer->actAs(kThird, "room.ready", {{"code", code}, {"ready", true}});
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(L::PLAYER_READY_STATUS).size() >= 2; }));
    EXPECT_TRUE(room->getPlayerByUid(kHost)->isReady());

    EventUtils::dispatchEvent(L::LOBBY_EVT_READYGAME, true);
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(L::LOBBY_EVT_GAME_INIT).empty(); }))
        << "the deal enters the table";
    EXPECT_EQ(SceneManager::getInstance().getRunScene()->getClsName(), "PHZGameScene");
    EXPECT_FALSE(panelOpen());
    ASSERT_NE(rooms().getCurRoom(), nullptr);
    EXPECT_FALSE(rooms().getCurRoom()->isCanLeave()) << "the room is in play";
}

TEST_F(LobbyJourneyTest, AKickedPlayersJoinButtonOpensTheClubsJoin) {
    const int code = hostRoom(3);
    join(code);
    ASSERT_TRUE(pumpUntil([] { return panelOpen(); }));
    // Only the creator, as the peer knows it by the stream, may kick: a body naming the creator
    // is not enough.
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_kick, {{"code", code}, {"guid", kHost}});
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.kick").empty(); }));
    advance(0.5);
    EXPECT_TRUE(eventsNamed(L::PLAYER_LEAVE).empty()) << "the peer refused a kick by someone else";

    const peer::PeerRoomHost::Reply kicked = peer->actAs(kHost, "room.kick", {{"code", code}, {"guid", kUserId}});
    ASSERT_EQ(kicked.status, 0) << kicked.error;
    ASSERT_TRUE(pumpUntil([this] { return alertShown(LobbyRoomController::KICKED_TEXT); }));
    rooms().enterRoom(LobbyEnums::EnterRoomType::JOIN);
    EXPECT_EQ(eventsNamed(CLUB_EVENT_OPEN_JOIN_ROOM).size(), 1u);
}

TEST_F(LobbyJourneyTest, TheOwnLeaveOfAVanishedRoomIsStillALeave) {
    const int code = hostRoom(3);
    join(code);
    ASSERT_TRUE(pumpUntil([] { return panelOpen(); }));
    // The room is gone on the server: the host closed it while this player's leave was on its way.
    rooms().setCurRoom(std::make_unique<RoomData>(
        [&] {
            Json r = rooms().getCurRoom()->serverData();
            r["code"] = 999999;
            return r;
        }(),
        kUserId));
    rooms().leaveRoom();
    ASSERT_TRUE(pumpUntil([this] { return rooms().getCurRoom() == nullptr; })) << "1136 counts as left";
    EXPECT_FALSE(panelOpen());
}

}  // namespace
