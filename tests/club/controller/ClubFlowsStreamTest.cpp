// The club flows against the peer's club store: creating, joining by request, entering,
// floors, desk pages, taking a desk and playing its round, and managing, with a second login
// asking to join and filling the desk's other seat.
#include "club/ClubEventsRegister.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubCreateClubController.h"
#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "core/event/EventCallbacks.h"
#include "core/message/MessageLogMask.h"
#include "lobby/controller/LobbyRoomController.h"
#include "names/LobbyEventConfig.h"

namespace {

class ClubFlowsStreamTest : public ClubFlowBed {
protected:
    ClubManagerClubController& clubs() { return ClubManagerClubController::getInstance(); }
    ClubManager& manager() { return ClubManager::getInstance(); }
    std::vector<Json> raised(const std::string& name) {
        std::vector<Json> out;
        for (const Event& e : clubEvents)
            if (e.name == name) out.push_back(e.data);
        return out;
    }
    void listen(const std::string& name) {
        EventUtils::registeEventListener("ClubFlowsStreamTest", name, [this, name](Json& e) {
            clubEvents.push_back({name, e.value("data", Json())});
        });
    }
    // Enters a club through the event the lobby raises, and waits for the entry's outcome.
    std::optional<bool> enter(const Json& payload = nullptr) {
        std::optional<bool> outcome;
        const int64_t token =
            EventCallbacks::getInstance().stash([&outcome](const Json& r) { outcome = r.get<bool>(); });
        Json data = payload.is_object() ? payload : Json::object();
        data["enterClubCallback"] = token;
        EventUtils::dispatchEvent(CLUB_EVENT_REQUEST_ENTER_CLUB, data);
        EXPECT_TRUE(pumpUntil([&outcome] { return outcome.has_value(); }));
        return outcome;
    }
    std::vector<Event> clubEvents;
};

TEST_F(ClubFlowsStreamTest, JourneyFromCreatingTheClubToTheRoundAndBackToTheFloor) {
    startClub(clubScenario(Json::array({card("ug-1")})));
    for (const char* n : {CLUB_EVENT_SHOW_LOBBY_RED_POINT, clubEventConfig::GET_DESK_INFOS, CLUB_EVENT_GET_CLUB_INFO})
        listen(n);

    // Both modes are allowed: the mode alert, then the month-card dialog with the one card.
    ClubCreateClubController::getInstance().openCreateClub();
    ASSERT_TRUE(pumpUntil([this] { return alertWith("请选择竞技馆模式") != nullptr; }));
    press("请选择竞技馆模式");
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubCreateClubPanel").empty(); }));
    const Json offered = openedAs("ClubCreateClubPanel")[0].params;
    EXPECT_EQ(offered["operationMode"], 2);
    ASSERT_EQ(offered["monthCards"].size(), 1u);

    ClubCreateClubController::getInstance().sendCreate({{"clubName", "湘江馆"}, {"operationMode", 2}},
                                                       offered["monthCards"]);
    ASSERT_TRUE(pumpUntil([this] { return !alertTexts().empty() && alertTexts().back().rfind("创建成功！", 0) == 0; }));
    const std::string success = alertTexts().back();
    EXPECT_NE(success.find("湘江馆(ID: 1000001)"), std::string::npos) << success;
    EXPECT_NE(success.find("当前装备月卡：初级月卡"), std::string::npos) << success;
    ASSERT_EQ(receivedOn("club.useMonthCard").size(), 1u);
    EXPECT_EQ(bodyOf(receivedOn("club.useMonthCard")[0])["userGoodsId"], "ug-1");
    press(success);
    EXPECT_FALSE(isOpen("ClubCreateClubPanel"));
    ASSERT_TRUE(pumpUntil([this] { return !raised(CLUB_EVENT_GET_CLUB_INFO).empty(); }));
    EXPECT_TRUE(openedAs("ClubLobbyPanel").empty()) << "no entry was asked, so no lobby opens";

    // The other login asks to join; the owner's club button hears of it.
    EXPECT_EQ(otherAsks("club.joinClub", {{"clubId", "1000001"}})["result"], 0);
    ASSERT_TRUE(pumpUntil([this] { return !raised(CLUB_EVENT_SHOW_LOBBY_RED_POINT).empty(); }));
    EXPECT_EQ(otherAsks("club.getClubInfo", {{"clubId", 1000001}})["result"], 1) << "not a member before approval";

    // Entering: seven subscriptions, the data, the lobby and the join requests.
    EXPECT_EQ(enter(), std::optional<bool>(true));
    ASSERT_EQ(openedAs("ClubLobbyPanel").size(), 1u);
    EXPECT_EQ(openedAs("ClubLobbyPanel")[0].params["club"]["clubName"], "湘江馆");
    EXPECT_EQ(ClubPushSubjectController::getInstance().subjectClub("joinAsk"), 1000001);
    ASSERT_TRUE(pumpUntil([] { return ClubApproveManager::getInstance().getJoinsList(1000001).size() == 1; }));
    const Json ask = ClubApproveManager::getInstance().getJoinsList(1000001)[0];
    EXPECT_EQ(ask["code"], kOtherCode);

    ClubManagerMemberController::getInstance().sendApproveJoinClub(
        {{"clubId", 1000001}, {"code", ask["code"]}, {"agree", true}});
    ASSERT_TRUE(pumpUntil([this] {
        const auto t = toastTexts();
        return std::find(t.begin(), t.end(), "【加入成功】") != t.end();
    }));
    EXPECT_TRUE(ClubApproveManager::getInstance().getJoinsList(1000001).empty());
    EXPECT_EQ(otherAsks("club.getClubInfo", {{"clubId", 1000001}})["result"], 0) << "a member now";

    // The floor, then two desk pages: 20 and the last 5.
    const auto club = manager().findClub(1000001);
    ASSERT_TRUE(club && club->getDefaultPlayWay());
    ClubLobbyController::getInstance().changePlayWay(*club, *club->getDefaultPlayWay());
    ASSERT_TRUE(pumpUntil([this] { return raised(clubEventConfig::GET_DESK_INFOS).size() == 1; }));
    const Json floorId = club->getDefaultPlayWay()->at("playWayId");
    EXPECT_EQ(manager().findDeskInfos(1000001, floorId).size(), 20u);
    clubs().sendGetDeskInfosWithLastest({{"clubId", 1000001}, {"playWayId", floorId}});
    ASSERT_TRUE(pumpUntil([this] { return raised(clubEventConfig::GET_DESK_INFOS).size() == 2; }));
    EXPECT_EQ(manager().findDeskInfos(1000001, floorId).size(), 25u);
    EXPECT_EQ(bodyOf(receivedOn("club.getDeskInfos").back())["index"], 19);
    EXPECT_EQ(manager().getDefaultPlayWayId(), std::optional<std::string>(floorId.get<std::string>()));

    // A rule set on the floor, then a desk opened with it: the club's room and its waiting room.
    Json configId;
    clubs().sendCreateCustomConfig(
        {{"clubId", 1000001}, {"playWayId", floorId}, {"customConfig", ruleSet("二人一局")}},
        [&configId](const Json&, const Json&, const Json& rule) { configId = rule["configId"]; });
    ASSERT_TRUE(pumpUntil([&configId] { return !configId.is_null(); }));
    clubs().sendCreateDesk({{"clubId", 1000001}, {"playWayId", floorId}, {"configId", configId}});
    ASSERT_TRUE(pumpUntil([] { return roomPanelOpen(); }));
    LobbyRoomController& rooms = LobbyRoomController::getInstance();
    ASSERT_NE(rooms.getCurRoom(), nullptr);
    EXPECT_EQ(rooms.getCurRoom()->getClubId(), std::optional<std::string>("1000001"));
    const std::string code = rooms.getCurRoom()->getRoomCode();
    ASSERT_TRUE(pumpUntil([&] { return manager().findDeskInfos(1000001, floorId).size() == 26; }))
        << "the new desk comes to the floor by its push";
    EXPECT_EQ(manager().findDeskInfos(1000001, floorId).back()["code"], code);

    // The other login takes the second seat; both ready, and the deal enters the table, which
    // leaves the club: every subscription goes at once.
    const std::size_t closes = receivedOn("club.closeMQ").size();
    ASSERT_EQ(peer->actAs(kOther, "room.join", {{"code", code}}).status, 0);
    // The floor's next page shows the desk as its room is now, to every subscriber.
    clubs().sendGetDeskInfosWithLastest({{"clubId", 1000001}, {"playWayId", floorId}});
    ASSERT_TRUE(pumpUntil([&] { return manager().findDeskInfos(1000001, floorId).back()["deskPlayers"].size() == 2; }));
    ASSERT_EQ(peer->actAs(kOther, "room.ready", {{"code", code}, {"ready", true}}).status, 0);
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_READYGAME, true);
    ASSERT_TRUE(pumpUntil([] {
        BaseScene* shown = SceneManager::getInstance().getRunScene();
        return shown && shown->getClsName() == "PHZGameScene";
    })) << "room_init enters the table";
    EXPECT_EQ(receivedOn("club.closeMQ").size(), closes + 1);
    EXPECT_FALSE(isOpen("ClubLobbyPanel"));
    EXPECT_TRUE(peer->club().subscribers("1000001", "deskInfo").empty());

    // Both seats under trustee play the round to the room's end.
    for (const char* who : {kUserId, kOther})
        ASSERT_EQ(peer->actAs(who, "room.takeOver", {{"code", code}, {"takenOver", true}}).status, 0);
    ASSERT_TRUE(pumpUntil([&rooms] { return rooms.getCurRoom() == nullptr && rooms.getRoomBackUp(); }))
        << "the final result ends the room";
    EXPECT_TRUE(peer->rooms()->onlookerRoom(std::stoi(code)).is_null());

    // Leaving the result goes back to the same floor of the club, subscribed again.
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY);
    ASSERT_TRUE(pumpUntil([this] { return openedAs("ClubLobbyPanel").size() == 2; }));
    const Json back = openedAs("ClubLobbyPanel")[1].params;
    EXPECT_EQ(back["club"]["clubId"], 1000001);
    EXPECT_EQ(back["playWayId"], floorId);
    EXPECT_EQ(ClubPushSubjectController::getInstance().subjectClub("deskInfo"), 1000001);
    ASSERT_TRUE(waitForLobby());

    // The desk whose room closed is gone from the floor's pages.
    const std::size_t pages = raised(clubEventConfig::GET_DESK_INFOS).size();
    clubs().sendGetDeskInfosWithFirst({{"clubId", 1000001}, {"playWayId", floorId}});
    ASSERT_TRUE(pumpUntil([&] { return raised(clubEventConfig::GET_DESK_INFOS).size() == pages + 1; }));
    clubs().sendGetDeskInfosWithLastest({{"clubId", 1000001}, {"playWayId", floorId}});
    ASSERT_TRUE(pumpUntil([&] { return raised(clubEventConfig::GET_DESK_INFOS).size() == pages + 2; }));
    const Json desks = manager().findDeskInfos(1000001, floorId);
    EXPECT_EQ(desks.size(), 25u);
    EXPECT_TRUE(std::none_of(desks.begin(), desks.end(), [&code](const Json& d) { return d["code"] == code; }));

    // A lost connection with the lobby open comes back to the same club and floor.
    const std::size_t inits = commands.size();
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([this, inits] {
        return std::any_of(commands.begin() + inits, commands.end(),
                           [](const Command& c) { return c.method == "init"; });
    }));
    const auto init =
        std::find_if(commands.begin() + inits, commands.end(), [](const Command& c) { return c.method == "init"; });
    EXPECT_EQ(init->args["club"]["clubId"], 1000001);
    EXPECT_EQ(init->args["playWayId"], floorId);
}

TEST_F(ClubFlowsStreamTest, EntryOutcomes) {
    startClub(clubScenario(Json::array()));
    // No clubs: the create hint, and the entry ends with false.
    EXPECT_EQ(enter(), std::optional<bool>(false));
    EXPECT_EQ(openedAs("ClubHintCreateClubPanel").size(), 1u);

    const int64_t a = storeClub("甲馆");
    const int64_t b = storeClub("乙馆");
    // An unknown club: alerted as invalid.
    EXPECT_EQ(enter({{"clubId", 42}}), std::optional<bool>(false));
    EXPECT_TRUE(alertShown("无效的竞技馆"));

    // A to B from A's open lobby: B's data refreshes the open lobby in place.
    EXPECT_EQ(enter({{"clubId", a}}), std::optional<bool>(true));
    ASSERT_EQ(openedAs("ClubLobbyPanel").size(), 1u);
    ClubLobbyController::getInstance().changeClub(*manager().findClub(b));
    ASSERT_TRUE(pumpUntil([this] { return !commands.empty(); }));
    EXPECT_EQ(commands.back().method, "init");
    EXPECT_EQ(commands.back().args["club"]["clubId"], b);
    EXPECT_EQ(openedAs("ClubLobbyPanel").size(), 1u);
    EXPECT_EQ(ClubPushSubjectController::getInstance().subjectClub("deskInfo"), b);
}

TEST_F(ClubFlowsStreamTest, ExpiredMonthCardClubs) {
    startClub(clubScenario(Json::array({card("ug-9")})));
    // The owner's month-card club without a card is expired on the store.
    const int64_t own = storeClub("月卡馆", 2);
    listen(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS);
    EXPECT_EQ(enter({{"clubId", own}}), std::optional<bool>(false));
    ASSERT_EQ(raised(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS).size(), 1u);
    EXPECT_EQ(raised(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS)[0]["isEnterClub"], true);
    ASSERT_EQ(openedAs("ClubEquipMonthCardPanel").size(), 1u);
    EXPECT_EQ(openedAs("ClubEquipMonthCardPanel")[0].params["title1"], "还未装备月卡");

    // A member of someone else's expired club: the renewal text, false.
    const Json made =
        otherAsks("club.create", {{"clubName", "别人的馆"}, {"operationMode", 2}});  // the other login has the card too
    ASSERT_EQ(made["result"], 0);
    const int64_t theirs = made["clubId"];
    EXPECT_EQ(
        peer->club().request(-1, kUserId, "club.joinClub", {{"clubId", theirs}}, peerClubConfig).reply.body["result"],
        0);
    otherAsks("club.approveJoinClub", {{"clubId", theirs}, {"code", kOwnerCode}, {"agree", true}});
    EXPECT_EQ(enter({{"clubId", theirs}}), std::optional<bool>(false));
    EXPECT_TRUE(
        alertShown("竞技馆: 别人的馆(ID: " + std::to_string(theirs) + ")\n月卡已过期，无法进入。\n请联系馆长续费。"));
}

TEST_F(ClubFlowsStreamTest, FailedRefreshEndsTheEntryWithFalseAndHidesTheMask) {
    startClub(clubScenario(Json::array()));
    // The peer refuses the next club list.
    ASSERT_TRUE(
        peer->addScenario(Json{{"rules",
                                {{{"path", "club.getClubList"},
                                  {"reply", {{"body", {{"statusCode", 0}, {"result", 1}, {"msg", "服务繁忙"}}}}}}}}}));
    std::optional<bool> outcome;
    int calls = 0;
    clubs().enterClub(nullptr, nullptr, [&](bool arrived) {
        outcome = arrived;
        ++calls;
    });
    ASSERT_TRUE(pumpUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, std::optional<bool>(false));
    EXPECT_TRUE(alertShown("服务繁忙"));
    advance(1);
    EXPECT_EQ(calls, 1);
    LoadingNode* mask = LoadingFrame::getNode();
    EXPECT_TRUE(!mask || !mask->isVisible()) << "the mask goes with the refusal, not at its own time-out";
}

TEST_F(ClubFlowsStreamTest, CreateRefusedNameAndCostMode) {
    startClub(clubScenario(Json::array()));
    storeClub("重名馆");
    clubCreatePanel("club.views.panels.ClubCreateClubPanel");
    ClubCreateClubController::getInstance().sendCreate({{"clubName", "重名馆"}, {"operationMode", 1}}, Json::array());
    ASSERT_TRUE(pumpUntil([this] { return !commands.empty(); }));
    EXPECT_EQ(commands.back().method, "showOther");
    EXPECT_EQ(commands.back().args, "该名称已被使用");
    EXPECT_TRUE(isOpen("ClubCreateClubPanel"));

    // Cost mode: the dialog closes on success, so a second tap cannot make a second club.
    ClubCreateClubController::getInstance().sendCreate({{"clubName", "新馆"}, {"operationMode", 1}}, Json::array());
    ASSERT_TRUE(pumpUntil([this] { return !isOpen("ClubCreateClubPanel"); }));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("club.getClubInfo").size() == 1; }));
}

TEST_F(ClubFlowsStreamTest, MonthCardPathWithoutCardsOrWithTwo) {
    startClub(
        clubScenario(Json::array(), {{"setting", {{"operationModes", {2}}, {"maxClubs", 3}, {"maxJoinNum", 1}}}}));
    ClubCreateClubController::getInstance().openCreateClub();
    ASSERT_TRUE(pumpUntil([this] { return alertTexts().size() == 1; }));
    EXPECT_EQ(alertTexts()[0].rfind("创建竞技馆需要持有未被装备的竞技馆月卡", 0), 0u);
    EXPECT_TRUE(openedAs("ClubCreateClubPanel").empty());
}

TEST_F(ClubFlowsStreamTest, TwoCardsOpenTheEquipDialog) {
    startClub(clubScenario(Json::array({card("ug-1"), card("ug-2")})));
    clubCreatePanel("club.views.panels.ClubCreateClubPanel");
    ClubCreateClubController::getInstance().sendCreate({{"clubName", "双卡馆"}, {"operationMode", 2}},
                                                       Json::array({card("ug-1"), card("ug-2")}));
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubEquipMonthCardPanel").empty(); }));
    const Json p = openedAs("ClubEquipMonthCardPanel")[0].params;
    EXPECT_EQ(p["title1"], "创建成功!");
    EXPECT_EQ(p["monthCards"].size(), 2u);
    EXPECT_FALSE(isOpen("ClubCreateClubPanel"));
    EXPECT_TRUE(receivedOn("club.useMonthCard").empty());
}

TEST_F(ClubFlowsStreamTest, JoinByNumber) {
    startClub(
        clubScenario(Json::array(), {{"setting", {{"operationModes", {1}}, {"maxClubs", 3}, {"maxJoinNum", 1}}}}));
    const Json made = otherAsks("club.create", {{"clubName", "他馆"}, {"operationMode", 1}});
    const std::string id = std::to_string(made["clubId"].get<int64_t>());

    // A room number the server does not know: the keypad stays for another try.
    ClubJoinClubController& join = ClubJoinClubController::getInstance();
    join.openJoinRoom();
    ASSERT_TRUE(pumpUntil([this] { return isOpen("ClubJoinClubPanel"); }));
    join.processJoin({{"statusCode", 1136}});
    EXPECT_TRUE(alertShown("房间不存在"));
    EXPECT_TRUE(isOpen("ClubJoinClubPanel"));
    join.processJoin({{"statusCode", 1000}});
    EXPECT_TRUE(alertShown("未知错误: 1000"));
    clubClosePanel("ClubJoinClubPanel");
    pumpUntil([this] { return !isOpen("ClubJoinClubPanel"); });

    // A club join request: sent, then the keypad closes with the waiting text.
    join.openJoinClub();
    ASSERT_TRUE(pumpUntil([this] { return isOpen("ClubJoinClubPanel"); }));
    join.sendJoinClub(id);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("加入申请已发送, 请等待馆长确认"); }));
    EXPECT_EQ(bodyOf(receivedOn("club.joinClub")[0])["clubId"], id);
    otherAsks("club.approveJoinClub", {{"clubId", made["clubId"]}, {"code", kOwnerCode}, {"agree", true}});

    // At the join limit the keypad stays shut; from inside a club it opens regardless.
    pumpUntil([this] { return !isOpen("ClubJoinClubPanel"); });
    join.openJoinClub();
    ASSERT_TRUE(pumpUntil([this] { return alertShown("已达到加入竞技馆上限"); }));
    EXPECT_FALSE(isOpen("ClubJoinClubPanel"));
    join.openJoinClubInClub();
    EXPECT_TRUE(pumpUntil([this] { return isOpen("ClubJoinClubPanel"); }));
}

TEST_F(ClubFlowsStreamTest, RightsComeFromTheLoginNotTheBody) {
    startClub(clubScenario(Json::array()));
    const int64_t id = storeClub("我的馆");
    EXPECT_EQ(otherAsks("club.joinClub", {{"clubId", id}})["result"], 0);
    clubs().sendGetClubList();
    ASSERT_TRUE(pumpUntil([this, id] { return manager().findClub(id) != nullptr; }));
    clubs().sendGetApproveList({{"clubId", id}});
    ASSERT_TRUE(pumpUntil([id] { return ClubApproveManager::getInstance().getJoinsList(id).size() == 1; }));
    ClubManagerMemberController::getInstance().sendApproveJoinClub(
        {{"clubId", id}, {"code", kOtherCode}, {"agree", true}});
    ASSERT_TRUE(pumpUntil([id] { return ClubApproveManager::getInstance().getJoinsList(id).empty(); }));

    // A plain member may not kick, name or dismiss, whatever the body says.
    for (const char* path : {"club.kickMember", "club.changeClubName", "club.dismissClub", "club.createPlayWay",
                             "club.switchVicePresident"}) {
        const auto r = peer->clubRequestAs(
            kOther, path, {{"clubId", id}, {"code", kOwnerCode}, {"clubName", "x"}, {"userId", kUserId}});
        EXPECT_EQ(r.status, peer::PeerClubHost::kStatusNoRight) << path;
    }

    // The owner dismisses with the code issued to it; the code stays out of the log.
    clubs().getVerifyCode(0, {});
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("club.getVerifyCode").empty(); }));
    clubs().sendDismissClub({{"clubId", id}, {"verifyCode", 111111}});
    ASSERT_TRUE(pumpUntil([this] { return alertShown("验证码错误"); }));
    EXPECT_EQ(MessageLogMask::mask({{"clubId", id}, {"verifyCode", 482913}}, "club.dismissClub")["verifyCode"],
              MessageLogMask::MASK);
    clubs().sendDismissClub({{"clubId", id}, {"verifyCode", 482913}});
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubDismissClubSuccessPanel").empty(); }));
    EXPECT_EQ(manager().findClub(id), nullptr);
}

}  // namespace
