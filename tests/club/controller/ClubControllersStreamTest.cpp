// The club's event interface, member management, records and the view kit's helpers, over the
// peer's club store where a server is needed.
#include "club/ClubEventsRegister.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/controller/ClubRecordController.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "engine/core/Node.h"

namespace {

// Keeps the events a test listens to in `heard`, in order of arrival and across all names. The
// list is never emptied, so expectations count from the start of the test: a third event is index
// 2.
class ClubControllersStreamTest : public ClubFlowBed {
protected:
    void listen(const std::string& name) {
        EventUtils::registeEventListener("ClubControllersStreamTest", name, [this, name](Json& e) {
            // An event without data is still recorded, with a null value, so it counts in
            // `raised`.
            heard.push_back({name, e.value("data", Json())});
        });
    }
    // Returns copies, so a result does not change when more events arrive.
    std::vector<Json> raised(const std::string& name) const {
        std::vector<Json> out;
        for (const Event& e : heard)
            if (e.name == name) out.push_back(e.data);
        return out;
    }
    // A club of the owner with the other login approved into it, held by the client.
    int64_t clubWithTwoMembers() {
        const int64_t id = storeClub("两人馆");
        otherAsks("club.joinClub", {{"clubId", id}});
        // The approval is put to the peer's club directly under `kUserId`, so the client knows
        // nothing of the club until it asks for its list.
        peer->club().request(-1, kUserId, "club.approveJoinClub",
                             {{"clubId", id}, {"code", kOtherCode}, {"agree", true}}, peerClubConfig);
        ClubManagerClubController::getInstance().sendGetClubList();
        // EXPECT instead of ASSERT, because gtest's fatal checks need a function returning void.
        // Callers rely on this wait: they use the found club without testing it.
        EXPECT_TRUE(pumpUntil([id] { return ClubManager::getInstance().findClub(id) != nullptr; }));
        return id;
    }
    std::vector<Event> heard;
};

// Follows one loss count through its life: the first loss clears the clubs, the second is only
// counted, and a login sets the count back to 0. The same closing of a room panel is sent before,
// between and after these steps, and what it does depends on the state.
TEST_F(ClubControllersStreamTest, ConnectionLossesDropTheDataOnceUntilTheNextLogin) {
    startClub(clubScenario(Json::array()));
    const int64_t id = clubWithTwoMembers();
    listen(clubEventConfig::GET_DESK_INFOS);
    const Json roomClosed{{"clsName", "RoomPanel"}, {"panelIndex", "9"}, {"panelType", 1}};

    // A room panel closing without a floor redraws nothing; with one, that floor's desks.
    EventUtils::dispatchEvent(CORE_PANEL_ONDESTROY, roomClosed);
    // Only the club list has been loaded so far, and it brings no floor.
    EXPECT_TRUE(raised(clubEventConfig::GET_DESK_INFOS).empty());
    ClubManagerClubController::getInstance().sendGetClubInfo(id);
    // The club's details bring its default floor; without this wait the next closing panel could
    // still find none.
    ASSERT_TRUE(pumpUntil([id] { return ClubManager::getInstance().findClub(id)->getDefaultPlayWay() != nullptr; }));
    EventUtils::dispatchEvent(CORE_PANEL_ONDESTROY, roomClosed);
    ASSERT_EQ(raised(clubEventConfig::GET_DESK_INFOS).size(), 1u);
    // The club travels by its live token, as in every other GET_DESK_INFOS.
    const auto shown = ClubLiveRefs::getInstance().club(raised(clubEventConfig::GET_DESK_INFOS)[0]["club"]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->clubId(), id);

    // The lobby has to be open here, so that its closing further down can be seen.
    clubCreatePanel(ClubLobbyController::LOBBY_PANEL);
    EventUtils::dispatchEvent(CORE_GRPC_CLOSE, "main");
    EXPECT_EQ(ClubManager::getInstance().getAllClubCount(), 0) << "the first loss drops the data";
    // Added by hand after the first loss, so the second has something it could drop. The count
    // staying at 1 is the proof.
    ClubManager::getInstance().addClub({{"clubId", 77}, {"clubName", "之后"}});
    EventUtils::dispatchEvent(CORE_GRPC_CLOSE, "main");
    EXPECT_EQ(ClubManager::getInstance().getAllClubCount(), 1) << "a second loss drops nothing";
    EXPECT_EQ(ClubEventsRegister::grpcCloseCount(), 2);

    // Until the next login a closing room panel closes the club lobby and redraws nothing.
    EventUtils::dispatchEvent(CORE_PANEL_ONDESTROY, roomClosed);
    // Still the one event from before the losses. The lobby may take some frames to close, so that
    // check waits.
    EXPECT_EQ(raised(clubEventConfig::GET_DESK_INFOS).size(), 1u);
    EXPECT_TRUE(pumpUntil([this] { return !isOpen("ClubLobbyPanel"); }));

    // Even a login that is not the first resets the count.
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_LOGINSUCESS, Json{{"isFirst", false}});
    EXPECT_EQ(ClubEventsRegister::grpcCloseCount(), 0);
}

// Each list answer raises one GET_MEMBER_LIST, so the test waits for the first, second and third:
// first page, next page, list after the kick.
TEST_F(ClubControllersStreamTest, MembersPagesRolesAndKick) {
    startClub(clubScenario(Json::array()));
    const int64_t id = clubWithTwoMembers();
    listen(clubEventConfig::GET_MEMBER_LIST);
    ClubManagerMemberController& members = ClubManagerMemberController::getInstance();

    members.sendGetMemberListWithFirst({{"clubId", id}});
    ASSERT_TRUE(pumpUntil([this] { return raised(clubEventConfig::GET_MEMBER_LIST).size() == 1; }));
    EXPECT_EQ(raised(clubEventConfig::GET_MEMBER_LIST)[0]["memberList"].size(), 2u);
    // The next page asks after the last held member and adds nothing new, yet still reports.
    members.sendGetMemberListWithBackward({{"clubId", id}});
    ASSERT_TRUE(pumpUntil([this] { return raised(clubEventConfig::GET_MEMBER_LIST).size() == 2; }));
    // With two members held, the request for the next page carries index 1.
    EXPECT_EQ(bodyOf(receivedOn("club.getMemberList").back())["index"], 1);

    // Granting vice-president twice leaves one privilege of that level.
    const auto other = ClubMemberManager::getInstance().getMemberWithCode(id, kOtherCode);
    // The held member object itself is kept, and the later checks read the role from it after the
    // answers have changed it.
    ASSERT_TRUE(other);
    for (int i = 0; i < 2; ++i)
        members.sendSwitchVicePresident({{"clubId", id}, {"code", kOtherCode}, {"switchState", true}}, other);
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("club.switchVicePresident").size() == 2; }));
    ASSERT_TRUE(pumpUntil([other] { return other->isAdmin(); }));
    // `isAdmin` already holds after the first grant. The extra time lets the answer to the second
    // one arrive, so a doubled privilege would be there to count.
    advance(0.2);
    int vice = 0;
    // Adds 1 for each privilege of level 1; one without a level counts as 0.
    for (const Json& p : other->get("privileges")) vice += p.value("level", 0) == 1;
    EXPECT_EQ(vice, 1);
    EXPECT_EQ(other->get("privileges")[0]["time"], 1700000000000LL);

    // The kick's context stays on the client and comes back with the list.
    members.sendKickMember({{"clubId", id}, {"code", kOtherCode}, {"context", {{"condition", "张"}}}});
    ASSERT_TRUE(pumpUntil([this] { return raised(clubEventConfig::GET_MEMBER_LIST).size() == 3; }));
    // The request is read as the peer received it, so this shows that the context was not sent,
    // while the next line shows that it was still handed back.
    EXPECT_FALSE(bodyOf(receivedOn("club.kickMember")[0]).contains("context"));
    EXPECT_EQ(raised(clubEventConfig::GET_MEMBER_LIST)[2]["context"]["condition"], "张");
    EXPECT_EQ(raised(clubEventConfig::GET_MEMBER_LIST)[2]["memberList"].size(), 1u);
    EXPECT_TRUE(alertShown("【踢出成员】 操作成功"));
}

// The roles are turned round: the other login creates the club and approves the client's own code,
// which makes the client an ordinary member. It then tries to kick the club's creator.
TEST_F(ClubControllersStreamTest, ANonAdminsKickIsRefused) {
    startClub(clubScenario(Json::array()));
    const Json made = otherAsks("club.create", {{"clubName", "别馆"}, {"operationMode", 1}});
    const int64_t id = made["clubId"];
    peer->club().request(-1, kUserId, "club.joinClub", {{"clubId", id}}, peerClubConfig);
    otherAsks("club.approveJoinClub", {{"clubId", id}, {"code", kOwnerCode}, {"agree", true}});
    ClubManagerMemberController::getInstance().sendKickMember({{"clubId", id}, {"code", kOtherCode}});
    ASSERT_TRUE(pumpUntil([this] { return alertShown("StatusCode: 1014"); }));
    // Asked of the peer after the refusal has been shown, so it tells what the store holds and not
    // what the client believes. Both members are still there.
    EXPECT_EQ(otherAsks("club.getMemberList", {{"clubId", id}})["members"].size(), 2u);
}

// The scripted answer to `room.getPlayingRooms` puts the player at table 613002, which is what
// turns the request for a new desk into an offer to return.
TEST_F(ClubControllersStreamTest, SeatedPlayersAreOfferedTheirTableInsteadOfANewDesk) {
    startClub(clubScenario(Json::array()),
              Json::array({{{"path", "room.getPlayingRooms"},
                            {"reply", {{"body", {{"statusCode", 0}, {"playingRooms", {{{"code", "613002"}}}}}}}}}}));
    ClubManagerClubController::getInstance().sendCreateDesk({{"clubId", 1}, {"playWayId", "p"}, {"configId", 3}});
    ASSERT_TRUE(pumpUntil([this] { return alertShown("您已在牌桌(613002)中\n是否返回牌桌?"); }));
    // The dialog is picked by its full text, so this string must match the one waited for above.
    press("您已在牌桌(613002)中\n是否返回牌桌?");
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.sync").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.sync")[0])["code"], "613002");
    // Checked after `room.sync` has arrived, by when a desk request sent along the way would have
    // shown up.
    EXPECT_TRUE(receivedOn("club.createDesk").empty());

    // An invitation that comes while seated offers no join.
    const Json push{{"roomInfo", {{"code", "700001"}}}, {"clubInfo", {{"clubId", 1}}}};
    ClubInviteJoinRoomController::getInstance().showPushInvite(push);
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubPushInviteJoinRoomPanel").empty(); }));
    // Compares the whole parameter object, so an additional key would fail as well as a wrong
    // value.
    EXPECT_EQ(openedAs("ClubPushInviteJoinRoomPanel")[0].params, (Json{{"pushInviteGame", push}, {"isGaming", true}}));
}

// The counterpart of the seated case: no table is scripted, so `isGaming` is false. The push has
// no `clubInfo` here and the panel opens all the same.
TEST_F(ClubControllersStreamTest, AnInvitationWhileFreeOffersTheJoin) {
    startClub(clubScenario(Json::array()));
    ClubInviteJoinRoomController::getInstance().showPushInvite({{"roomInfo", {{"code", "700001"}}}});
    ASSERT_TRUE(pumpUntil([this] { return !openedAs("ClubPushInviteJoinRoomPanel").empty(); }));
    EXPECT_EQ(openedAs("ClubPushInviteJoinRoomPanel")[0].params["isGaming"], false);
}

TEST_F(ClubControllersStreamTest, RecordsAreFetchedOnce) {
    // The rounds end at 10, 30 and 20, so the expected order x2, x3, x1 is neither the stored
    // order nor its reverse. In each round one of the three players is absent.
    const Json record{{"_id", "r1"},
                      {"code", "123456"},
                      {"game", "phz"},
                      {"endTime", 30},
                      {"config", {{"totalRound", 3}}},
                      {"players", {{{"guid", "a"}}, {{"guid", "b"}}, {{"guid", "c"}}}},
                      {"rounds",
                       {{{"replayId", "x1"},
                         {"endTime", 10},
                         {"players", {{{"guid", "a"}, {"score", 5}}, {{"guid", "b"}, {"score", -5}}}}},
                        {{"replayId", "x2"},
                         {"endTime", 30},
                         {"players", {{{"guid", "a"}, {"score", 1}}, {{"guid", "c"}, {"score", -1}}}}},
                        {{"replayId", "x3"},
                         {"endTime", 20},
                         {"players", {{{"guid", "b"}, {"score", 2}}, {{"guid", "c"}, {"score", -2}}}}}}}};
    startClub(clubScenario(Json::array(), {{"records", {{"r1", record}}}}));
    const int64_t id = storeClub("战绩馆");
    ClubRecordController& records = ClubRecordController::getInstance();
    std::vector<Json> got;
    records.getRecord({{"clubId", id}, {"recordId", "r1"}}, [&got](const Json& r) { got.push_back(r); });
    ASSERT_TRUE(pumpUntil([&got] { return got.size() == 1; }));
    // No pumping follows this call: the callback has to run before `getRecord` returns, or the
    // next check finds only one entry.
    records.getRecord({{"clubId", id}, {"recordId", "r1"}}, [&got](const Json& r) { got.push_back(r); });
    ASSERT_EQ(got.size(), 2u) << "the second answer comes at once from the cache";
    EXPECT_EQ(receivedOn("club.getRecord").size(), 1u);

    // Rows latest first; a player who sat a round out is missing from its row.
    const Json rows = ClubRecordController::replayRows(record);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["replayId"], "x2");
    // `round` is the place in the stored list counted from 1, not the place after sorting: x2
    // stays round 2 and x3 stays round 3.
    EXPECT_EQ(rows[0]["round"], 2);
    EXPECT_EQ(rows[1]["round"], 3);
    // Player b sat out x2, so the row has two entries and no empty place for b.
    EXPECT_EQ(rows[0]["players"], (Json{{{"guid", "a"}, {"score", 1}}, {{"guid", "c"}, {"score", -1}}}));
    // Taken from the record's `config`, not from the round.
    EXPECT_EQ(rows[0]["totalRound"], 3);
}

TEST_F(ClubControllersStreamTest, RedDotsLobbyChecksAndTheInvitationCard) {
    startClub(clubScenario(Json::array()));
    listen(CLUB_EVENT_SHOW_LOBBY_RED_POINT);
    listen(CLUB_EVENT_HIDE_LOBBY_RED_POINT);
    ClubManagerClubController& clubs = ClubManagerClubController::getInstance();
    clubs.processRedDot({{"dotType", 1}, {"show", true}});
    // Must be checked before the next two calls, since `heard` is not emptied in between.
    EXPECT_TRUE(heard.empty()) << "only the lobby's dot type counts";
    clubs.processRedDot({{"dotType", 0}, {"show", true}});
    clubs.processRedDot({{"dotType", 0}, {"show", false}});
    // Exactly two events, in the order of the calls: the ignored dot type added none.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, CLUB_EVENT_SHOW_LOBBY_RED_POINT);
    EXPECT_EQ(heard[1].name, CLUB_EVENT_HIDE_LOBBY_RED_POINT);

    // Floor dialogs need a club and a floor.
    ClubLobbyController::getInstance().showPlayWaySettings();
    EXPECT_TRUE(alertShown("未选中任何竞技馆"));
    // A club without floors gets past the check for a club and stops at the one for a floor, so
    // the second message differs from the first.
    ClubManager::getInstance().addClub({{"clubId", 5}, {"clubName", "空"}, {"playWays", Json::array()}});
    ClubLobbyController::getInstance().showStart();
    EXPECT_TRUE(alertShown("未选中任何楼层"));
    EXPECT_TRUE(openedAs("ClubPlayWayPanel").empty());

    // Records on a floor the club lacks open on its first floor.
    ClubManager::getInstance().addClub(
        {{"clubId", 6}, {"clubName", "两层"}, {"playWays", {{{"playWayId", "f1"}}, {{"playWayId", "f2"}}}}});
    // "nope" matches neither f1 nor f2, so the panel opens on f1 instead of being refused.
    ClubLobbyController::getInstance().showRecords(ClubManager::getInstance().findClub(6), "nope");
    ASSERT_EQ(openedAs("ClubRecordPanel").size(), 1u);
    EXPECT_EQ(openedAs("ClubRecordPanel")[0].params["playWay"]["playWayId"], "f1");

    // The invitation's free-text values travel URL-encoded.
    const auto club = ClubManager::getInstance().findClub(6);
    const Json cardJson = ClubLobbyController::inviteCard(*club, {{"inviteUrl", "https://invite.example.com/club"}});
    const std::string url = cardJson["url"];
    // `rfind` from position 0 returns 0 only when the text begins with this prefix. The icon's
    // value follows it and is not compared; the next check picks up after it.
    EXPECT_EQ(url.rfind("https://invite.example.com/club?teaHouseId=6&iconUrl=", 0), 0u) << url;
    EXPECT_NE(url.find("&nickName=robot7&referenceId=884213"), std::string::npos) << url;
    EXPECT_EQ(cardJson["description"], "竞技馆ID: 6\n竞技馆名称: 两层");
}

// For a head address the part after the last slash is replaced by the size: ".../0" and ".../"
// both end in "/46". Text without a slash, also the empty one, comes back unchanged.
TEST(ClubViewKit, HeadAddressesAndRoutes) {
    const std::pair<std::string, std::string> heads[] = {
        {"https://wx.example.com/head/0", "https://wx.example.com/head/46"},
        {"https://wx.example.com/head/", "https://wx.example.com/head/46"},
        {"", ""},
        {"nohost", "nohost"},
    };
    for (const auto& [in, out] : heads) EXPECT_EQ(clubFormatWeixinHeadUrl(in, 46), out) << in;

    eng::Node root;
    eng::Node* a = &root.addChild(std::make_unique<eng::Node>(), 0, "node");
    eng::Node* b = &a->addChild(std::make_unique<eng::Node>(), 0, "headline");
    eng::Node* c = &b->addChild(std::make_unique<eng::Node>(), 0, "top");
    EXPECT_EQ(clubGetChildByRoute(&root, "node.headline.top"), c);
    EXPECT_EQ(clubGetChildByRoute(&root, "node_headline"), b) << "an underscore separates names";
    // A gap in the middle gives null, although a node named "top" exists elsewhere below the root.
    EXPECT_EQ(clubGetChildByRoute(&root, "node.missing.top"), nullptr);
    EXPECT_TRUE(clubIsVisible(c));
    // Only the topmost ancestor is hidden and c's own flag stays set, so the answer must come from
    // the whole chain of parents.
    a->setVisible(false);
    EXPECT_FALSE(clubIsVisible(c));
    // The limit counts characters, not bytes: of ten characters, each several bytes long in UTF-8,
    // eight remain and the dots are added on top.
    EXPECT_EQ(clubClipNickName("一二三四五六七八九十", 8), "一二三四五六七八...");
}

}  // namespace
