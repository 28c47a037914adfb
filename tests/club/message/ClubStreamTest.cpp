// The club's message layer over the real stream against the peer: one-shot callbacks by
// request id, client data through its cache, item configurations, month cards and goods,
// push subjects switched from one club to another, and the standard request's failures.
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/message/ClubClientData.h"
#include "club/message/ClubItemConf.h"
#include "club/message/ClubMessage.h"
#include "club/message/ClubMsgRegister.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/run.h"
#include "club/views/ClubViewKit.h"
#include "core/message/GrpcDefines.h"
#include "core/view/ViewRegistry.h"
#include "support/LoginTestBed.h"

namespace {

class ClubStreamTest : public LoginTestBed {
protected:
    // The scenario file is used in two parts: its rules go to the peer at the start, its club data
    // once the peer is running. Both must be in place before the login, after which the module has
    // to be initialised.
    void SetUp() override {
        const Json club = scenarioFile("club.json");
        startPeer(club["rules"]);
        ASSERT_TRUE(peer->addScenario(Json{{"club", club["club"]}}));
        boot();
        ViewRegistry::registerModule("club.run", &club::run);
        loginByAccount();
        ASSERT_TRUE(club::isModuleInit());
    }
    // Waits for the peer to have answered everything sent so far: a marker request.
    void settle() {
        // Relies on the peer answering in the order of sending: once the marker's reply is here,
        // the earlier ones are too. The marker asks for no keys, so it changes neither data nor
        // cache.
        bool done = false;
        clubSendWithCallback(GrpcDefines::room_getClientData, {{"keys", Json::array()}},
                             [&done](const Json&) { done = true; });
        ASSERT_TRUE(pumpUntil([&done] { return done; }));
    }
    // Decodes the requests received on a path in order of arrival, so an index or back() picks one
    // by time.
    std::vector<Json> bodiesOn(const std::string& path) const {
        std::vector<Json> out;
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    ClubMessage& messages() { return ClubMessage::getInstance(); }
};

TEST_F(ClubStreamTest, RepliesFindTheirOwnCallbackAndPushesOnlyTheFixedHandler) {
    const auto& order = ClubMsgRegister::descriptors();
    // The length and three positions pin the order of the table; a descriptor inserted before the
    // push subject would move it from index 12.
    ASSERT_EQ(order.size(), 63u);
    EXPECT_EQ(order.front(), &GrpcDefines::room_getPrivateInfo);
    EXPECT_EQ(order[12], &GrpcDefines::club_pushSubject);
    EXPECT_EQ(order.back(), &GrpcDefines::mall_getGoodsInfoById);

    // The two values must be on the server before they are asked for, so the replies below can be
    // told apart by content.
    clubSetClientData("k1", "one");
    clubSetClientData("k2", "two");
    settle();
    // The club's own requests after the login (settings, club list, proxy) are answered first.
    ASSERT_TRUE(pumpUntil([this] { return messages().pendingCount() == 0; }));
    std::vector<std::string> got(2);
    // k2 is asked first and fills slot 1, k1 second and fills slot 0. If the replies were matched
    // to the wrong callbacks, the result would read two, one.
    clubSendWithCallback(GrpcDefines::room_getClientData, {{"keys", {"k2"}}},
                         [&got](const Json& r) { got[1] = r["clientData"][0]["value"]; });
    clubSendWithCallback(GrpcDefines::room_getClientData, {{"keys", {"k1"}}},
                         [&got](const Json& r) { got[0] = r["clientData"][0]["value"]; });
    // Replies are handled only while pumping, so both callbacks are certain to be waiting here.
    // The earlier wait for 0 is what makes the count exact.
    EXPECT_EQ(messages().pendingCount(), 2u);
    ASSERT_TRUE(pumpUntil([&got] { return !got[0].empty() && !got[1].empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
    // A callback is used once: its reply removes it from the pending ones.
    EXPECT_EQ(messages().pendingCount(), 0u);

    // A push carries no request id: only the fixed handler runs, and it applies the push.
    ClubManager::getInstance().addClub(
        {{"clubId", 1001},
         {"playWays", Json::array({{{"playWayId", "f"}, {"clubId", 1001}, {"deskInfos", Json::array()}}})}});
    int callbacks = 0;
    // Stored under the push's own path with an empty request id, the closest a callback can come
    // to a message without an id. It must still not run.
    messages().store(GrpcDefines::club_pushSubject.url, "", [&callbacks](const Json&) { ++callbacks; });
    bool opened = false;
    // The subscription has to be confirmed before the peer pushes, or the push would have no
    // subscriber to go to.
    ClubPushSubjectController::getInstance().openClubSubscribe({{"clubId", 1001}, {"subject", "deskInfo"}},
                                                               [&opened] { opened = true; });
    ASSERT_TRUE(pumpUntil([&opened] { return opened; }));
    peer->pushSubject(
        "1001", "deskInfo",
        peer::PeerClubHost::subjectBody("deskInfo", "$push", -1, -1,
                                        {{"deskInfo", {{"clubId", 1001}, {"playWayId", "f"}, {"code", "d9"}}}}));
    // The floor was filed with an empty desk list, so a size of 1 can only come from the push.
    ASSERT_TRUE(pumpUntil([] { return ClubManager::getInstance().findDeskInfos(1001, "f").size() == 1; }));
    EXPECT_EQ(callbacks, 0);

    // The plain send stamps the club's application and game type where the request lacks them.
    clubSendMsg(GrpcDefines::club_getRedDot, {{"dotType", 0}});
    clubSendMsg(GrpcDefines::club_getRedDot, {{"appId", 5}, {"gameType", 1}});
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("club.getRedDot").size() == 2; }));
    EXPECT_EQ(bodyOf(receivedOn("club.getRedDot")[0]), (Json{{"dotType", 0}, {"appId", 2}, {"gameType", 0}}));
    EXPECT_EQ(bodyOf(receivedOn("club.getRedDot")[1]), (Json{{"appId", 5}, {"gameType", 1}}));
}

TEST_F(ClubStreamTest, ASendWhileDisconnectedNeverCallsBackEvenAfterTheResend) {
    bool closed = false;
    EventUtils::registeEventListener("ClubStreamTest", CORE_GRPC_CLOSE, [&closed](Json&) { closed = true; });
    // The stream is ended from the peer's side, and the wait for the close event makes sure the
    // client knows of it before the send below.
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([&closed] { return closed; }));
    int called = 0;
    clubSendWithCallback(GrpcDefines::room_getClientData, {{"keys", {"late"}}}, [&called](const Json&) { ++called; });
    // The callback is not even stored while disconnected, so a late reply has nothing to find.
    EXPECT_EQ(messages().pendingCount(), 0u);
    // The login in SetUp raised this event once, so a count of 2 means that the client has logged
    // in again by itself.
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).size() == 2; }));
    // The request itself is not lost: it reaches the peer after the reconnect. Other requests
    // share this path, so the one for the key late is searched for.
    ASSERT_TRUE(pumpUntil([this] {
        for (const Json& b : bodiesOn("room.getClientData"))
            if (b["keys"] == Json{"late"}) return true;
        return false;
    }));
    // The reply to the resent request must have come back before a count of 0 proves anything.
    settle();
    EXPECT_EQ(called, 0);
}

TEST_F(ClubStreamTest, ClientDataGoesThroughTheCache) {
    clubSetClientData("a", "1");
    clubSetClientData("b", "");
    settle();
    // Setting a value also writes it to the cache. The empty text of b is a value like any other
    // and counts as cached.
    EXPECT_EQ(ClubManager::getInstance().clientData(), (Json{{"a", "1"}, {"b", ""}}));

    // Every key cached: nothing sent, the answer on a later tick.
    const std::size_t asked = receivedOn("room.getClientData").size();
    Json all;
    clubGetClientDataWithMulti({"a", "b"}, [&all](const Json& v) { all = v; });
    EXPECT_TRUE(all.is_null()) << "never inside the call";
    ASSERT_TRUE(pumpUntil([&all] { return !all.is_null(); }));
    EXPECT_EQ(all, (Json{{"a", "1"}, {"b", ""}}));
    EXPECT_EQ(receivedOn("room.getClientData").size(), asked);

    // Two of three cached: only the third is asked; one the server lacks stays out.
    peer->club().request(0, kUserId, "room.setClientData", {{"clientData", {{{"key", "c"}, {"value", "3"}}}}}, {});
    Json three;
    clubGetClientDataWithMulti({"a", "c", "zz"}, [&three](const Json& v) { three = v; });
    ASSERT_TRUE(pumpUntil([&three] { return !three.is_null(); }));
    // a comes from the cache and c from the reply; zz is left out of the answer and not given an
    // empty value. The request asked for c and zz alone, and c is cached afterwards.
    EXPECT_EQ(three, (Json{{"a", "1"}, {"c", "3"}}));
    EXPECT_EQ(bodyOf(receivedOn("room.getClientData").back())["keys"], (Json{"c", "zz"}));
    EXPECT_EQ(ClubManager::getInstance().clientData()["c"], "3");

    int unknown = 0;
    clubGetClientData("zz", [&unknown](const std::string&) { ++unknown; });
    // The deletion clears the cache at once, so the next read of a cannot be served from there and
    // has to ask the server. The deletion was sent first, so that read finds nothing.
    clubDeleteClientData({"a"});
    EXPECT_FALSE(ClubManager::getInstance().clientData().contains("a")) << "dropped before the reply";
    std::string a = "unset";
    clubGetClientData("a", [&a](const std::string& v) { a = v; });
    settle();
    // Answers from the cache come on a later tick, so time is moved on as well before concluding
    // that neither callback will run.
    advance(0.1);
    EXPECT_EQ(unknown, 0) << "a key the server does not hold never answers";
    EXPECT_EQ(a, "unset") << "deleted on the server too";
}

TEST_F(ClubStreamTest, ItemConfigurationsAndMonthCards) {
    Json confs;
    // The request and the answer treat the repeated id differently: 12065 is asked for once, yet
    // the answer has three entries, one for each id passed in and in the same order.
    clubSynItemConf({12065, 12065, 12064}, [&confs](const Json& l) { confs = l; });
    ASSERT_TRUE(pumpUntil([&confs] { return !confs.is_null(); }));
    // Other requests for configurations may have been received too, so the list is searched and no
    // fixed position is assumed.
    const auto asked = bodiesOn("item.synItemConf");
    EXPECT_NE(std::find_if(asked.begin(), asked.end(),
                           [](const Json& b) {
                               return b["itemIds"] == Json{12065, 12064};
                           }),
              asked.end())
        << "each missing id once, in the order of first appearance";
    ASSERT_EQ(confs.size(), 3u);
    EXPECT_EQ(confs[0]["itemId"], 12065);
    EXPECT_EQ(confs[2]["itemId"], 12064);

    Json unknown;
    // An id the server does not know still gets its callback, with an empty list. The wait relies
    // on that, since null means not answered yet.
    clubSynItemConf({12069}, [&unknown](const Json& l) { unknown = l; });
    ASSERT_TRUE(pumpUntil([&unknown] { return !unknown.is_null(); }));
    EXPECT_EQ(unknown, Json::array()) << "the server does not know it";

    Json cards;
    clubGetUserMonthCards([&cards](const Json& l) { cards = l; });
    ASSERT_TRUE(pumpUntil([&cards] { return !cards.is_null(); }));
    // The list has passed through the steps for month cards: ended cards dropped, configurations
    // attached, durations set, then sorted with started cards first.
    ASSERT_EQ(cards.size(), 3u) << "the card that ended is gone";
    EXPECT_EQ(cards[0]["itemId"], 12066) << "a started card first";
    EXPECT_EQ(cards[0]["expireTime"], 4102444800000) << "text read as a number";
    EXPECT_EQ(cards[1]["itemId"], 12065);
    // The configuration's 720 hours, turned into milliseconds, replace the duration of this new
    // card.
    EXPECT_EQ(cards[1]["keepDuration"], 720LL * 3600 * 1000);
    EXPECT_EQ(cards[1]["conf"]["itemName"], "中级月卡");
    EXPECT_EQ(cards[2]["itemId"], 12069);
    EXPECT_EQ(cards[2]["keepDuration"], 7) << "no configuration: the card keeps its own";
    EXPECT_FALSE(cards[2].contains("conf"));

    // 200 members rule out 12065, whose limit is 100, so the three cards become two and 12069
    // moves up to index 1.
    ClubManager::getInstance().addClub({{"clubId", 1001}, {"nowMember", 200}});
    Json forClub;
    clubGetUserMonthCards([&forClub](const Json& l) { forClub = l; }, ClubManager::getInstance().findClub(1001));
    ASSERT_TRUE(pumpUntil([&forClub] { return !forClub.is_null(); }));
    ASSERT_EQ(forClub.size(), 2u);
    EXPECT_EQ(forClub[1]["itemId"], 12069) << "a card for 100 members cannot serve 200";
}

TEST_F(ClubStreamTest, OneMonthCardAndGoods) {
    // Null is a valid answer here, so the start value is a text that no reply produces, and the
    // waits look for a change from it.
    Json card = "unset";
    clubGetOneMonthCard({{"itemId", 12065}, {"userGoodsId", "g1"}}, [&card](const Json& c) { card = c; });
    ASSERT_TRUE(pumpUntil([&card] { return card != Json("unset"); }));
    EXPECT_EQ(card["keepDuration"], 720LL * 3600 * 1000);

    Json none = "unset";
    clubGetOneMonthCard({{"itemId", 12067}, {"userGoodsId", "g7"}}, [&none](const Json& c) { none = c; });
    ASSERT_TRUE(pumpUntil([&none] { return none != Json("unset"); }));
    // When the server has no such card, the callback still runs and receives null.
    EXPECT_TRUE(none.is_null());

    int refused = 0;
    // A refusal takes the other path: the server's message is alerted and the callback is never
    // run, so a caller must not wait for it.
    clubGetOneMonthCard({{"itemId", 12066}, {"userGoodsId", "gx"}}, [&refused](const Json&) { ++refused; });
    ASSERT_TRUE(pumpUntil([this] { return alertShown("该月卡已使用"); }));
    EXPECT_EQ(refused, 0);

    Json goods;
    clubGetGoodsInfoById({{"mallId", 501}, {"guid", "somebody-else"}}, [&goods](const Json& g) { goods = g; });
    ASSERT_TRUE(pumpUntil([&goods] { return !goods.is_null(); }));
    EXPECT_EQ(goods["mallId"], 501);
    // The request named another guid, which is replaced by the player's own before sending.
    EXPECT_EQ(bodyOf(receivedOn("mall.getGoodsInfoById").back())["guid"], kUserId) << "always the player";
    // Checked without a further wait, so the configuration must already be in the cache when the
    // goods are handed over.
    EXPECT_NE(clubGetItemConfFromCache(108), nullptr) << "the cost item's configuration is known";
}

TEST_F(ClubStreamTest, SubjectsSwitchFromOneClubToAnother) {
    ClubPushSubjectController& subjects = ClubPushSubjectController::getInstance();
    const Json seven = ClubPushSubjectController::CLUB_SBJS();
    int doneA = 0, doneB = 0;
    // The completion belongs to the set of seven subjects, not to each one: it must run once,
    // after all of them are confirmed.
    subjects.openClubSubscribes({{"clubId", 1001}, {"subjects", seven}}, [&doneA] { ++doneA; });
    ASSERT_TRUE(pumpUntil([&doneA] { return doneA == 1; }));
    // Drops the seven requests for the first club, so the count below holds only those of the
    // switch.
    peer->clearReceived();
    subjects.openClubSubscribes({{"clubId", 1002}, {"subjects", seven}}, [&doneB] { ++doneB; });
    ASSERT_TRUE(pumpUntil([&doneB] { return doneB == 1; }));
    settle();
    const auto sent = bodiesOn("club.switchSubscribe");
    // Opening for another club first closes what is open: requests 0 to 6 close the seven subjects
    // for 1001, and 7 to 13 open the same ones, in the same order, for 1002.
    ASSERT_EQ(sent.size(), 14u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(sent[i]["switchState"], false);
        EXPECT_EQ(sent[i]["clubId"], 1001);
        EXPECT_EQ(sent[i]["subject"], seven[i]);
        EXPECT_EQ(sent[7 + i]["switchState"], true);
        EXPECT_EQ(sent[7 + i]["clubId"], 1002);
        EXPECT_EQ(sent[7 + i]["appId"], 2);
        // Unlike the plain send, a subscription is stamped with the application only.
        EXPECT_FALSE(sent[7 + i].contains("gameType"));
    }
    for (const Json& s : seven) EXPECT_EQ(subjects.subjectClub(s), 1002);
    // The closing requests must not run the first club's completion a second time.
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);

    // A club the player is not in: the refusal is alerted, the set never completes, the
    // subject stays recorded.
    int doneC = 0;
    subjects.openClubSubscribes({{"clubId", 1003}, {"subjects", {"member"}}}, [&doneC] { ++doneC; });
    ASSERT_TRUE(pumpUntil([this] { return alertShown("您不是该竞技馆成员"); }));
    EXPECT_EQ(doneC, 0);
    EXPECT_EQ(subjects.subjectClub("member"), 1003);

    // Closing everything forgets the club of each subject and sends one request for all of them.
    subjects.closeAllSubscribes();
    settle();
    EXPECT_TRUE(subjects.subjectClub("deskInfo").is_null());
    EXPECT_EQ(receivedOn("club.closeMQ").size(), 1u);
}

TEST_F(ClubStreamTest, TheStandardRequestAlertsFailures) {
    // Success needs both statusCode and result to be 0. With result 1 the server's msg is shown,
    // 1014 has no text of its own and shows its number, 1300 fails silently, and a reply that is
    // no object counts as code -1.
    struct Case {
        Json reply;
        std::string alert;
        bool success;
    } cases[] = {
        {{{"statusCode", 0}, {"result", 0}}, "", true},
        {{{"statusCode", 0}, {"result", 1}, {"msg", "不行"}}, "不行", false},
        {{{"statusCode", 1014}}, "StatusCode: 1014", false},
        {{{"statusCode", 1300}}, "", false},
        {"garbage", "StatusCode: -1", false},
    };
    for (const Case& c : cases) {
        bool ok = false;
        // The callback is run directly with the reply, without the stream, so its outcome can be
        // read at once.
        clubCreateResponseCallback([&ok](const Json&) { ok = true; }, true)(c.reply);
        EXPECT_EQ(ok, c.success) << c.reply.dump();
        // The text is empty both for a success and for the silent failure, so only the flag above
        // tells these two apart.
        EXPECT_EQ(ClubViewKit::failureText(c.reply), c.success ? "" : c.alert) << c.reply.dump();
    }
    // 1132 has a text of its own, while 1000 has none and falls back to the general one with its
    // number. Both alerts must be found in the same pass.
    clubShowError(1132);
    clubShowError(1000);
    ASSERT_TRUE(pumpUntil([this] { return alertShown("房间人数已满") && alertShown("未知错误: 1000"); }));
}

}  // namespace
