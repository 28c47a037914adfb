// Dismissal votes, told dismissals and kicks of the private-room controller, fed through the
// real message routes.
#include "LobbyRoomBed.h"
#include "core/util/TimeUtils.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "sdk/utils/code2uid.h"

namespace {

namespace L = LobbyEventConfig;
namespace V = LobbyEnums::VoteType;

// Places the player straight into a room, without the join, so no template fetch or room panel
// gets in the way. Votes are then pushed as whole rooms with a `vote` entry, the form the server
// uses.
class LobbyRoomDismissTest : public LobbyRoomBed {
protected:
    // Three players at a table in play: "1" created it, the local player sits second.
    Json tableRoom() {
        Json room = waitingRoom(123456, {"1", kMe, "3"}, "1");
        room["playingState"] = 2;
        room["round"] = 1;
        return room;
    }
    void sitAtTable() { rooms().setCurRoom(std::make_unique<RoomData>(tableRoom(), kMe)); }
    Json votePush(const std::string& proponent, const Json& ideas, int64_t endTime) {
        Json room = tableRoom();
        Json players = Json::array();
        // Turns the short guid-to-idea form into the list in the message: {"1": AGREE} becomes one
        // entry with guid "1" and idea AGREE.
        for (const auto& [guid, idea] : ideas.items()) players.push_back({{"guid", guid}, {"idea", idea}});
        room["vote"] = {{"proponent", proponent}, {"endTime", endTime}, {"players", players}};
        return {{"room", room}};
    }
};

TEST_F(LobbyRoomDismissTest, TheVoteShowsTheProposerItsPanelAndTheUndecidedTheAlert) {
    sitAtTable();
    // Thirty seconds ahead, so the vote does not run out while the cases are played.
    const int64_t end = TimeUtils::getServerTime() + 30;
    struct Case {
        const char* what;
        std::string proponent;
        Json ideas;
        bool alert;
        bool panel;
    };
    // The cases run in order over the same dialogs, with nothing closed in between. The second
    // therefore shows the alert closing once the player has agreed, and the fourth shows the
    // proposer's panel closing once nobody is undecided, a refusal counting as decided.
    const Case cases[] = {
        {"another proposed, I think", "1", {{"1", V::AGREE}, {kMe, V::THINKING}, {"3", V::THINKING}}, true, false},
        {"another proposed, I agreed", "1", {{"1", V::AGREE}, {kMe, V::AGREE}, {"3", V::THINKING}}, false, false},
        {"I proposed", kMe, {{"1", V::THINKING}, {kMe, V::AGREE}, {"3", V::THINKING}}, false, true},
        {"everyone decided", kMe, {{"1", V::AGREE}, {kMe, V::AGREE}, {"3", V::DISAGREE}}, false, false},
    };
    for (const Case& c : cases) {
        push("room.vote", votePush(c.proponent, c.ideas, end));
        settle();
        EXPECT_EQ(isOpen("DismissPanel"), c.alert) << c.what;
        EXPECT_EQ(isOpen("DismissVotePanel"), c.panel) << c.what;
    }
    // A vote of another room closes what is open.
    push("room.vote", votePush("1", {{"1", V::AGREE}, {kMe, V::THINKING}}, end));
    settle();
    // The last case left both dialogs closed, so this makes sure there is one for the other room's
    // vote to close.
    ASSERT_TRUE(isOpen("DismissPanel"));
    Json other = votePush("1", {{"1", V::AGREE}}, end);
    other["room"]["code"] = 999999;
    push("room.vote", other);
    settle();
    EXPECT_FALSE(isOpen("DismissPanel"));
}

TEST_F(LobbyRoomDismissTest, AVoteEndInMillisecondsOrSecondsGivesTheSameCountdown) {
    sitAtTable();
    const int64_t end = TimeUtils::getServerTime() + 42;
    rooms().processVote(votePush("1", {{"1", V::AGREE}, {kMe, V::THINKING}}, end));
    const int64_t inSeconds = rooms().getVoteLeftTime();
    // The extra 999 ms must be cut off, not rounded up: an end of 1700000042 becomes 1700000042999
    // and has to read as 1700000042 again, not as 43.
    rooms().processVote(votePush("1", {{"1", V::AGREE}, {kMe, V::THINKING}}, end * 1000 + 999));
    EXPECT_EQ(rooms().getVoteLeftTime(), inSeconds);
    // One second of slack, as the clock may tick between taking `end` and reading the countdown.
    EXPECT_GE(inSeconds, 41);
    EXPECT_LE(inSeconds, 42);
    rooms().voteDismiss(V::AGREE);
    // The vote names the room by the current room's code; the caller passes only the idea.
    EXPECT_EQ(sent("room.vote").back().body, Json({{"idea", V::AGREE}, {"code", 123456}}));
}

TEST_F(LobbyRoomDismissTest, DismissalsAreToldByKindOnceAndNeverToTheirProposer) {
    const int64_t ownerUid = 4242;
    // The alert shows the manager's code and not the uid, so the expected text is made with the
    // same converter. The proponent is sent as "4242-3", of which the part before the dash is the
    // uid.
    const std::string ownerCode = std::to_string(*code2uid::getInstance().getCodeByUid(ownerUid));
    struct Case {
        const char* what;
        bool atTable;
        Json dismiss;
        std::string told;  // "" when nothing is told
    };
    const Case cases[] = {
        {"a plain dismissal in the waiting room",
         false,
         {{"proponent", "1"}, {"type", LobbyEnums::DismissType::VOTE}},
         "房间已被解散"},
        {"a plain dismissal at a table in play",
         true,
         {{"proponent", "1"}, {"type", LobbyEnums::DismissType::VOTE}},
         ""},
        {"the system's, at a table",
         true,
         {{"proponent", "1"}, {"type", LobbyEnums::DismissType::SYSDISMISS}},
         "房间已被系统解散"},
        {"a club manager's, at a table",
         true,
         {{"proponent", std::to_string(ownerUid) + "-3"},
          {"type", LobbyEnums::DismissType::CLUBDISMISS},
          {"proponentNickname", "老王"}},
         "ID：" + ownerCode},
        {"my own", false, {{"proponent", kMe}, {"type", LobbyEnums::DismissType::SYSDISMISS}}, ""},
    };
    for (const Case& c : cases) {
        // Alerts from the previous case would still be counted, so they are closed and given
        // frames to go.
        PanelManager::getInstance().closeAllPanel();
        settle();
        Json room = c.atTable ? tableRoom() : waitingRoom(123456, {"1", kMe}, "1");
        rooms().setCurRoom(std::make_unique<RoomData>(room, kMe));
        // Added after the room was set, so the controller's room knows of no dismissal until
        // `processDismiss` brings it.
        room["dismiss"] = c.dismiss;
        rooms().processDismiss(room, true);
        settle();
        const std::vector<std::string> alerts = alertTexts();
        if (c.told.empty()) {
            EXPECT_TRUE(alerts.empty()) << c.what;
        } else {
            ASSERT_EQ(alerts.size(), 1u) << c.what;
            // Searched as a part of the text, since an alert may say more than the piece that
            // matters here, such as who dismissed the room.
            EXPECT_NE(alerts[0].find(c.told), std::string::npos) << c.what << ": " << alerts[0];
        }
        // A dismissal of one's own is not this player's news at all.
        EXPECT_EQ(rooms().getCurRoom() == nullptr, c.dismiss["proponent"] != kMe) << c.what;
    }
}

// A club room the system dismissed while its players wait: the leave push tells it, and the
// waiting room closing afterwards does not tell it again.
TEST_F(LobbyRoomDismissTest, ASystemDismissalOfAWaitingRoomIsToldOnce) {
    Json room = waitingRoom(123456, {"1", kMe}, "1");
    room["clubInfo"] = {{"clubId", 88}, {"playWayId", 5}};
    rooms().setCurRoom(std::make_unique<RoomData>(room, kMe));
    Json gone = waitingRoom(123456, {}, "1");
    gone["dismiss"] = {{"proponent", "1"}, {"type", LobbyEnums::DismissType::SYSDISMISS}};
    push("room.leave", {{"room", gone}});
    settle();
    // Comparing the whole list also rules out a kick alert, although the player is missing from
    // the pushed seats just as in a kick.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"房间已被系统解散"});
    // Sent without data, so the controller can only look at what it still has pending; a dismissal
    // already told must not come up again.
    EventUtils::dispatchEvent(L::LOBBY_EVT_GAME_CHECK_DISMISS);
    settle();
    EXPECT_EQ(alertTexts().size(), 1u);

    // The reconnect controller's check with data keeps a pending dismissal that was not told.
    PanelManager::getInstance().closeAllPanel();
    settle();
    rooms().setCurRoom(std::make_unique<RoomData>(tableRoom(), kMe));
    Json finished = tableRoom();
    finished["dismiss"] = {{"proponent", "1"}, {"type", LobbyEnums::DismissType::VOTE}};
    push("room.finish", {{"room", finished}});
    settle();
    ASSERT_TRUE(rooms().getPendingDismiss().has_value());
    // This time the check brings the dismissed room along. It must neither raise an alert nor use
    // up the pending entry, which the result screens still need.
    EventUtils::dispatchEvent(L::LOBBY_EVT_GAME_CHECK_DISMISS, {{"dismiss", finished}});
    settle();
    EXPECT_TRUE(alertTexts().empty()) << "a plain dismissal at the table is the result screens' to show";
    EXPECT_TRUE(rooms().getPendingDismiss().has_value());
}

TEST_F(LobbyRoomDismissTest, OnlyTheCreatorKicks) {
    // The creator is "1", so the local player's attempt must stop at the toast before any request
    // is sent.
    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {"1", kMe}, "1"), kMe));
    rooms().kickPlayer(*rooms().getCurRoom()->getPlayerByUid("1"));
    settle();
    EXPECT_TRUE(sent("room.kick").empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"不是房主，无法踢人"});

    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {kMe, "2"}, kMe), kMe));
    rooms().kickPlayer(*rooms().getCurRoom()->getPlayerByUid("2"));
    // Exactly one request shows that the refused kick was not sent late; its body names the room
    // and the player to remove.
    ASSERT_EQ(sent("room.kick").size(), 1u);
    EXPECT_EQ(sent("room.kick")[0].body, Json({{"code", 123456}, {"guid", "2"}}));
}

}  // namespace
