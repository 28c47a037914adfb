// Club desks against the peer: who may open one and take a seat at it, the seated check before
// opening another, and invitations into a desk's room pushed to a member.
#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubManagerClubController.h"
#include "lobby/controller/LobbyRoomController.h"

namespace {

constexpr const char* kThird = "300555-2";

class ClubDeskStreamTest : public ClubFlowBed {
protected:
    ClubManagerClubController& clubs() { return ClubManagerClubController::getInstance(); }
    // This login asks for a seat at the desk, as a tap on it or an accepted invitation does.
    void takeSeat(const std::string& code) { ClubJoinClubController::getInstance().sendJoin(code); }
    // A member of the club besides the two logins.
    void thirdJoins(int64_t clubId) {
        peer->clubRequestAs(kThird, "club.joinClub", {{"clubId", clubId}});
        const Json asks = otherAsks("club.getApproveList", {{"clubId", clubId}})["joinAsks"];
        for (const Json& ask : asks)
            if (ask["guid"] == kThird)
                otherAsks("club.approveJoinClub", {{"clubId", clubId}, {"code", ask["code"]}, {"agree", true}});
    }
    Json ownerAsks(const std::string& path, const Json& body) {
        return peer->club().request(-1, kUserId, path, body, peerClubConfig).reply.body;
    }
};

TEST_F(ClubDeskStreamTest, ASeatAtADeskIsRefusedAsTheClubSaysOfTheLogin) {
    startClub(clubScenario(Json::array()));
    const TheirDesk desk = theirDesk(false);
    ASSERT_FALSE(desk.code.empty());

    // Outside the club: refused whatever the body claims.
    takeSeat(desk.code);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("您不是该竞技馆成员"); }));
    EXPECT_EQ(peer->actAs(kUserId, "room.join", {{"code", desk.code}, {"guid", kOther}, {"userId", kOther}}).status,
              1137);

    // A member banned from the club's games.
    ownerAsks("club.joinClub", {{"clubId", desk.clubId}});
    otherAsks("club.approveJoinClub", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"agree", true}});
    ASSERT_EQ(otherAsks("club.banOrUnBanGame", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"switchState", true}})
                  .value("result", -1),
              0);
    takeSeat(desk.code);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("您被禁止参加竞技馆牌局"); }));

    // The ban lifted, a third member takes the last seat first.
    otherAsks("club.banOrUnBanGame", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"switchState", false}});
    thirdJoins(desk.clubId);
    ASSERT_EQ(peer->actAs(kThird, "room.join", {{"code", desk.code}}).status, 0);
    takeSeat(desk.code);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("房间人数已满"); }));

    // A desk number no room has.
    takeSeat("999999");
    ASSERT_TRUE(pumpUntil([this] { return alertShown("房间不存在"); }));
    EXPECT_EQ(LobbyRoomController::getInstance().getCurRoom(), nullptr) << "no refusal seats the player";
    EXPECT_FALSE(roomPanelOpen());
}

TEST_F(ClubDeskStreamTest, OpeningADeskNeedsAPlayingMemberAndARuleSetOfThatFloor) {
    startClub(clubScenario(Json::array()));
    const TheirDesk desk = theirDesk(false);
    const Json order{{"clubId", desk.clubId}, {"playWayId", desk.playWayId}, {"configId", desk.configId}};
    EXPECT_EQ(ownerAsks("club.createDesk", order)["msg"], "您不是该竞技馆成员");

    ownerAsks("club.joinClub", {{"clubId", desk.clubId}});
    otherAsks("club.approveJoinClub", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"agree", true}});
    // A plain member files no rule set, whatever the body says.
    const auto filed = peer->club().request(
        -1, kUserId, "club.createCustomConfig",
        {{"clubId", desk.clubId}, {"playWayId", desk.playWayId}, {"customConfig", ruleSet("x")}, {"guid", kOther}},
        peerClubConfig);
    EXPECT_EQ(filed.reply.status, peer::PeerClubHost::kStatusNoRight);

    Json otherFloor = order;
    otherFloor["playWayId"] = "pw-none";
    Json otherRule = order;
    otherRule["configId"] = 424242;
    EXPECT_EQ(ownerAsks("club.createDesk", otherFloor)["msg"], "楼层不存在");
    EXPECT_EQ(ownerAsks("club.createDesk", otherRule)["msg"], "规则不存在");

    // Through the client: a banned member is told why; once the ban is lifted the desk opens
    // and the player sits in its waiting room.
    otherAsks("club.banOrUnBanGame", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"switchState", true}});
    clubs().sendCreateDesk(order);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("您被禁止参加竞技馆牌局"); }));
    otherAsks("club.banOrUnBanGame", {{"clubId", desk.clubId}, {"code", kOwnerCode}, {"switchState", false}});
    clubs().sendCreateDesk(order);
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    RoomData* room = LobbyRoomController::getInstance().getCurRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getClubName(), "他馆");
    EXPECT_NE(room->getRoomCode(), desk.code) << "a desk of its own";
    EXPECT_EQ(room->getMaxPlayerNum(), 2);
    // The floor's new desk, after its 25 seeded ones, names its rule and seats its opener where
    // the room put them.
    Json page = Json::array();
    for (const int after : {-1, 19}) {
        const Json part =
            otherAsks("club.getDeskInfos",
                      {{"clubId", desk.clubId}, {"playWayId", desk.playWayId}, {"index", after}, {"num", 20}});
        for (const Json& d : part.value("deskInfos", Json::array())) page.push_back(d);
    }
    const Json* opened = nullptr;
    for (const Json& d : page)
        if (d.value("code", Json()) == Json(room->getRoomCode())) opened = &d;
    ASSERT_NE(opened, nullptr) << page.dump();
    EXPECT_FALSE(opened->value("configName", "").empty());
    EXPECT_EQ(opened->value("configName", ""), opened->value("customConfigName", ""));
    ASSERT_EQ((*opened)["deskPlayers"].size(), 1u);
    EXPECT_EQ((*opened)["deskPlayers"][0]["seat"], 0);
}

TEST_F(ClubDeskStreamTest, StillSeatedTheNextDeskOffersTheWayBackInstead) {
    startClub(clubScenario(Json::array()));
    const TheirDesk desk = theirDesk();
    takeSeat(desk.code);
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    clubClosePanel("RoomPanel");
    ASSERT_TRUE(pumpUntil([] { return !roomPanelOpen(); }));

    const std::size_t opens = receivedOn("club.createDesk").size();
    clubs().sendCreateDesk({{"clubId", desk.clubId}, {"playWayId", desk.playWayId}, {"configId", desk.configId}});
    const std::string prompt = "您已在牌桌(" + desk.code + ")中\n是否返回牌桌?";
    ASSERT_TRUE(pumpUntil([&] { return alertShown(prompt); }));
    EXPECT_EQ(receivedOn("club.createDesk").size(), opens);
    press(prompt);
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.sync").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.sync")[0])["code"], std::stoi(desk.code));
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); })) << "the sync brings the player back to the table";
}

TEST_F(ClubDeskStreamTest, AnInvitationReachesTheMemberWithTheDesksRoom) {
    startClub(clubScenario(Json::array()));
    const TheirDesk desk = theirDesk();
    const Json invite{{"appId", 2}, {"clubId", desk.clubId}, {"code", desk.code}, {"ucode", kOwnerCode}};

    // Refused: the inviter does not sit there, the room is no number, the invitee is no member.
    Json notANumber = invite;
    notANumber["code"] = "12a";
    Json stranger = invite;
    stranger["ucode"] = 31415926;
    Json self = invite;
    self["ucode"] = kOtherCode;
    const struct {
        const char* name;
        std::string guid;
        Json body;
    } refused[] = {
        {"an inviter not in the room", kUserId,
         Json{{"clubId", desk.clubId}, {"code", desk.code}, {"ucode", kOtherCode}}},
        {"a room code that is no number", kOther, notANumber},
        {"a player outside the club", kOther, stranger},
        {"the inviter itself", kOther, self},
    };
    for (const auto& r : refused)
        EXPECT_EQ(peer->clubRequestAs(r.guid, "club.inviteGame", r.body).body.value("result", -1), 1) << r.name;

    ASSERT_EQ(otherAsks("club.inviteGame", invite).value("result", -1), 0);
    ASSERT_TRUE(pumpUntil([this] { return openedAs("ClubPushInviteJoinRoomPanel").size() == 1; }));
    const Json first = openedAs("ClubPushInviteJoinRoomPanel")[0].params;
    EXPECT_EQ(first["isGaming"], false);
    const Json pushed = first["pushInviteGame"];
    EXPECT_EQ(pushed["roomInfo"]["code"], desk.code);
    EXPECT_EQ(pushed["roomInfo"]["ruleName"], "二人一局");
    EXPECT_EQ(pushed["roomInfo"]["round"], 1);
    EXPECT_EQ(pushed["roomInfo"]["paymentType"], 30);
    EXPECT_EQ(pushed["clubInfo"], (Json{{"clubName", "他馆"}, {"clubId", desk.clubId}}));
    EXPECT_FALSE(pushed["userInfo"]["nickName"].get<std::string>().empty());

    // Joining from it seats the player; a second invitation then offers only the acknowledgement.
    takeSeat(pushed["roomInfo"]["code"].get<std::string>());
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    ASSERT_EQ(otherAsks("club.inviteGame", invite).value("result", -1), 0);
    ASSERT_TRUE(pumpUntil([this] { return openedAs("ClubPushInviteJoinRoomPanel").size() == 2; }));
    EXPECT_EQ(openedAs("ClubPushInviteJoinRoomPanel")[1].params["isGaming"], true);
}

}  // namespace
