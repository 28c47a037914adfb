// Where the player goes after a login, and how the last room is followed, against the peer.
#include "common/config/CMNEnums.h"
#include "common/controller/ReconnectController.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "core/event/EventCallbacks.h"
#include "support/LoginTestBed.h"

namespace {

using namespace CMNEventConfig;
namespace RoomType = CMNEnums::RoomType;
namespace RoomState = CMNEnums::RoomState;

// routed() drops an event whose name is missing from this list, so a routing event left out of it
// would let the "nothing raised" cases pass unseen.
const char* const kRouting[] = {LOBBY_EVT_REQUEST_ROOM_SYNC, LOBBY_EVT_ENTER_LOBBY_AUTO, LOBBY_EVT_GAME_BACK_TOLOBBY,
                                MATCH_EVT_BACK_RATE_FROM_GAME, MATCH_EVT_CHECK_TIMERINFO};

// Runs the login of LoginTestBed and then feeds the room controller by hand. rooms() is one shared
// instance, so a room left by one step is still known in the next until a finish, a leave or a
// callback drops it.
class ReconnectControllerTest : public LoginTestBed {
protected:
    ReconnectController& rooms() { return ReconnectController::getInstance(); }
    // The routing events raised since the last call.
    std::vector<Event> routed() {
        std::vector<Event> out;
        for (const Event& e : events) {
            for (const char* name : kRouting) {
                if (e.name == name) out.push_back(e);
            }
        }
        // The whole record goes, not just the matches, so a test that also wants events of other
        // names must read them before calling routed().
        events.clear();
        return out;
    }
    // A later login of the run, as the login controller announces it.
    void laterLogin() {
        // Counted before the event is raised, because the first login may already have asked; the
        // wait is for one question more than that, not for the first one.
        const size_t asked = receivedOn("room.getPlayingRooms").size();
        EventUtils::dispatchEvent(CMN_EVT_LOGINSUCESS, {{"isFirst", false}});
        ASSERT_TRUE(pumpUntil([&] { return receivedOn("room.getPlayingRooms").size() > asked; }));
        // Replies come in order on the one stream: once a second question is answered, the
        // first was handled.
        bool answered = false;
        rooms().checkPlayingRoom([&answered](const Json&) { answered = true; });
        ASSERT_TRUE(pumpUntil([&] { return answered; }));
    }
    // The entry into the lobby is itself one of kRouting, so it is awaited and then cleared;
    // otherwise the first routed() of a test would return it.
    void loggedIn() {
        loginByAccount();
        ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(LOBBY_EVT_ENTER_LOBBY_AUTO).empty(); }));
        events.clear();
    }
    // The match type sits in config.type, apart from the room's own type, so a gold table is a MIX
    // room whose config says GOLD. The name in rateRoomInfo is the one the gold table case expects
    // back in its event.
    static Json room(int type, int state, int matchType = 0) {
        return {{"code", 123456},
                {"type", type},
                {"playingState", state},
                {"config", {{"type", matchType}}},
                {"rateRoomInfo", {{"name", "富豪场"}}}};
    }
};

// Each round forgets the old room, sets the new one if there is one, logs in again and compares
// the routing events raised. The private room should thus give one LOBBY_EVT_GAME_BACK_TOLOBBY,
// and the unknown room type 9 nothing.
TEST_F(ReconnectControllerTest, ALaterLoginWithoutRoomsReturnsToTheKindOfTheLastRoom) {
    startPeer();
    boot();
    loggedIn();
    // What the reconnect controller raises, without the lobby's answers: the lobby entry that
    // follows a return raises a timed-match check of its own and runs the callback itself.
    EventUtils::removeAllListeners("LOBBY_CUSTOM_EVENT");
    struct Case {
        const char* what;
        Json lastRoom;      // null: none known
        const char* event;  // nullptr: nothing raised
    };
    const Case cases[] = {
        {"private room", room(RoomType::PRIVATE, RoomState::PLAYING), LOBBY_EVT_GAME_BACK_TOLOBBY},
        {"gold table", room(RoomType::MIX, RoomState::PLAYING, CMNEnums::MatchType::GOLD),
         MATCH_EVT_BACK_RATE_FROM_GAME},
        {"other mixed room", room(RoomType::MIX, RoomState::PLAYING, CMNEnums::MatchType::TIMER), nullptr},
        {"timed match", room(RoomType::MATCH, RoomState::PLAYING, CMNEnums::MatchType::TIMER),
         MATCH_EVT_CHECK_TIMERINFO},
        {"other room", room(9, RoomState::PLAYING), nullptr},
        {"no room known", nullptr, MATCH_EVT_CHECK_TIMERINFO},
    };
    for (const Case& c : cases) {
        // Cases that raise nothing leave their room in place, since no callback runs for them, so
        // every round starts by finishing whatever room the last one left.
        rooms().processRoomFinish({{"room", {{"playingState", RoomState::GAMEOVER}}}});
        ASSERT_FALSE(rooms().isHasRoom());
        if (!c.lastRoom.is_null()) rooms().processRoomInit({{"room", c.lastRoom}});
        laterLogin();
        const auto got = routed();
        if (!c.event) {
            EXPECT_TRUE(got.empty()) << c.what;
            continue;
        }
        // Exactly one event is required, so a login that raised both a return and a timed-match
        // check would fail here.
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].name, c.event) << c.what;
        // An event that carries no callback ends its case here, as there is then no answer to give
        // and no room to forget.
        if (got[0].data.is_object() && got[0].data.contains("callback")) {
            if (std::string(c.event) == MATCH_EVT_BACK_RATE_FROM_GAME) {
                EXPECT_EQ(got[0].data["data"]["name"], "富豪场");
            }
            EXPECT_TRUE(rooms().isHasRoom());
            // This call stands in for the lobby's answer, as its listeners were removed above. The
            // room has to be known before it and gone after it: raising the event alone must not
            // drop it.
            EXPECT_TRUE(EventCallbacks::getInstance().call(got[0].data["callback"]));
            EXPECT_FALSE(rooms().isHasRoom()) << c.what << ": back in the lobby, the room is forgotten";
        }
    }
}

TEST_F(ReconnectControllerTest, TheFirstLoginEntersTheLobbyEvenWithARoomKnown) {
    startPeer();
    boot();
    // The room is set before the login, so the controller does have somewhere to return to; the
    // test shows that a first login goes to the lobby all the same.
    rooms().processRoomInit(room(RoomType::PRIVATE, RoomState::WAIT));
    loginByAccount();
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(LOBBY_EVT_ENTER_LOBBY_AUTO).empty(); }));
    EXPECT_TRUE(eventsNamed(LOBBY_EVT_GAME_BACK_TOLOBBY).empty());
}

TEST_F(ReconnectControllerTest, ARefusedOrUnansweredPlayingRoomsQuestionStillLeadsOn) {
    // The first rule answers with status 500, the second has no reply at all. Both must still end
    // in the lobby entry, so the way on can't depend on a good answer.
    for (const Json& rule : {Json::parse(R"({"path": "room.getPlayingRooms", "reply": {"body": {"statusCode": 500}}})"),
                             Json::parse(R"({"path": "room.getPlayingRooms"})")}) {
        startPeer(Json::array({rule}));
        boot();
        loginByAccount();
        ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(LOBBY_EVT_ENTER_LOBBY_AUTO).empty(); })) << rule;
        // A loading node that was never made passes as well as one that exists but is hidden.
        EXPECT_TRUE(!LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible())
            << rule << ": no mask left over the start scene";
        peer->stop();
        // Without this the lobby entry of the first round would satisfy the wait of the second at
        // once.
        events.clear();
    }
}

TEST_F(ReconnectControllerTest, ACallerOfTheCheckGetsTheReplyAndNothingIsRouted) {
    startPeer();
    boot();
    loggedIn();
    std::vector<Json> answers;
    // Events carry Json, which can't hold a function, so the callback is stashed and its number
    // travels in the event instead.
    const int64_t token = EventCallbacks::getInstance().stash([&](const Json& reply) { answers.push_back(reply); });
    EventUtils::dispatchEvent(CMN_EVT_CHECK_ROOM, {{"callback", token}});
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0]["playingRooms"], Json::array());
    // Half a second is left for a routing event to turn up late; checking straight after the reply
    // would prove less.
    advance(0.5);
    EXPECT_TRUE(routed().empty());
}

TEST_F(ReconnectControllerTest, TheLastRoomFollowsSyncFinishAndLeave) {
    startPeer();
    boot();
    loggedIn();
    const std::string me = kUserId;
    rooms().processRoomSync({{"room", room(RoomType::PRIVATE, RoomState::GAMEOVER)}});
    EXPECT_FALSE(rooms().isHasRoom()) << "a room that is over is not taken";
    rooms().processRoomSync({{"room", room(RoomType::PRIVATE, RoomState::PLAYING)}});
    EXPECT_TRUE(rooms().isInGame());
    // This finish message has no playingState, only finalInfo, and still ends the room; the table
    // test above ends it with GAMEOVER instead.
    rooms().processRoomFinish({{"room", {{"finalInfo", {{"roomInfo", {{"code", 1}}}}}}}});
    EXPECT_FALSE(rooms().isHasRoom());

    struct Leave {
        const char* what;
        int state;
        Json reply;
        bool kept;
    };
    // A player list decides first, whether it lies under room or at the top level: the room is
    // kept only if my own guid is in it. With no list the state decides, so a WAIT room is dropped
    // and a PLAYING one kept.
    const Leave leaves[] = {
        {"others remain", RoomState::PLAYING, {{"room", {{"players", {{{"guid", "9-3"}}}}}}}, false},
        {"I remain", RoomState::PLAYING, {{"players", {{{"guid", "9-3"}}, {{"guid", me}}}}}, true},
        {"no list, waiting", RoomState::WAIT, {{"room", {{"code", 1}}}}, false},
        {"no list, in play", RoomState::PLAYING, {{"room", {{"code", 1}}}}, true},
    };
    for (const Leave& l : leaves) {
        // The room is passed bare here, while the table test wraps it under "room"; both forms
        // have to be taken.
        rooms().processRoomInit(room(RoomType::PRIVATE, l.state));
        rooms().processLeaveRoom(l.reply, "");
        EXPECT_EQ(rooms().isHasRoom(), l.kept) << l.what;
    }
    rooms().processRoomInit(room(RoomType::PRIVATE, RoomState::PLAYING));
    rooms().processLeaveRoom({{"room", {{"dismiss", {{"by", 1}}}, {"players", {{{"guid", me}}}}}}}, "");
    const auto dismissed = eventsNamed(LOBBY_EVT_GAME_CHECK_DISMISS);
    ASSERT_EQ(dismissed.size(), 1u);
    // The doubled key is meant: the event's dismiss field holds an object that has a dismiss of
    // its own.
    EXPECT_EQ(dismissed[0].data["dismiss"]["dismiss"]["by"], 1);
}

TEST_F(ReconnectControllerTest, ComingBackLateOnTheDesktopChangesNothing) {
    startPeer();
    boot();
    loggedIn();
    EventUtils::dispatchEvent(CORE_BACK_TIMEOVER);
    advance(0.5);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_NE(MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC), nullptr);
}

}  // namespace
