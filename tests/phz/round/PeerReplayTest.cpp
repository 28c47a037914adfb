// A round played by the round engine against the peer's robots over the real stream, then
// fetched back as a replay (room_getReplay) and watched at speed 4: the replay must end with the
// records the live table ended with.
#include <memory>

#include "RoundTestBed.h"
#include "config/CoreEventDefines.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "peer/PeerServer.h"
#include "phz/round/controller/PHZReplayController.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "tools/peer/RoomAnswers.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;

const Json kPeer = Json::parse(R"({
  "rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0, "guid": 1001}}}],
  "rooms": {"seed": 11, "robotDelayMs": 0, "robotThinkMs": 0}
})");

// Each seat's desk groups and discards, and the own hand: what a table shows at the end. Live,
// another seat's hidden groups show as backs where the replay shows every hand, so of another
// seat's desk only the size of each group is compared.
Json finalRecords(const phz::PHZGameData& data) {
    Json out = Json::object();
    for (const auto& player : data.getPlayers()) {
        const phz::PHZCardSetData& cards = *player->getCardSetData();
        Json desk = Json::array();
        for (const auto& group : cards.getShowCardList()) {
            if (player->getIsSelf())
                desk.push_back(group.getCardList());
            else
                desk.push_back(group.getCardList().size());
        }
        out[player->getGUid()] = {{"desk", desk}, {"discards", cards.getDiscardList()}};
        if (player->getIsSelf()) out[player->getGUid()]["hand"] = cards.getOriginalCards();
    }
    return out;
}

class PeerReplayTest : public RoundTestBed {
protected:
    PeerReplayTest() {
        EXPECT_TRUE(peer.addScenario(kPeer));
        EXPECT_TRUE(peer.start());
        MessageCenter& center = MessageCenter::getInstance();
        center.registerHandler("test", &GrpcDefines::auth_authToken,
                               [this](int, const Json&, const Json&, const std::string&) { loggedIn = true; });
        center.registerHandler(
            "test", &GrpcDefines::room_create, [this](int, const Json& reply, const Json&, const std::string&) {
                code = reply["room"]["code"].get<int>();
                MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready, {{"code", code}, {"ready", true}});
            });
        // Every decision the table sends must be one the peer offered it.
        center.registerHandler("test", &GrpcDefines::room_make,
                               [this](int, const Json&, const Json&, const std::string& requestId) {
                                   if (!requestId.empty()) ++makes;  // not the push of made decisions
                               });
        // A refused request is shown as a toast with the peer's reason.
        record(CORE_SHOW_TOAST);
        center.registerHandler("test", &GrpcDefines::room_observe,
                               [this](int, const Json& push, const Json&, const std::string&) {
                                   if (push.contains("room")) lastOffer = push["room"];
                               });
        center.registerHandler("test", &GrpcDefines::room_finish,
                               [this](int, const Json&, const Json&, const std::string&) { finished = true; });
        center.registerHandler("test", &GrpcDefines::room_getRecordRounds,
                               [this](int, const Json& reply, const Json&, const std::string&) {
                                   replayId = reply["rounds"][0]["replayId"];
                               });
        // The lobby's part: the fetched recording is handed to the game with its neighbours.
        center.registerHandler("test", &GrpcDefines::room_getReplay,
                               [](int, const Json& reply, const Json&, const std::string&) {
                                   EventUtils::dispatchEvent(E::EVENT_REPLAY, {{"data", reply}});
                               });
        // The player answers a moment after the table shows the choice, as a tap would.
        EventUtils::registeEventListener("PeerReplayTest", E::EVENT_NOTIFYSELECT, [this](Json& e) {
            ScheduleUtils::getInstance().performWithDelay([this, select = e["data"]] { choose(select); }, kThink);
        });
        EventUtils::registeEventListener("PeerReplayTest", E::EVENT_NOTIFYPLAYCARD, [this](Json&) {
            ScheduleUtils::getInstance().performWithDelay([this] { play(); }, kThink);
        });
        center.createNetClient(
            "127.0.0.1", peer.port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
    }
    ~PeerReplayTest() override { peer.stop(); }

    // The player wins when it can and passes every other choice, through the table's requests.
    void choose(const Json& select) {
        if (data().getIsReplay()) return;
        const Json& acts = select["actMap"];
        if (acts.contains(std::to_string(D::HU)))
            game().requireHu(acts[std::to_string(D::HU)]);
        else if (acts.contains(std::to_string(D::DISCARD)))
            game().requireGiveUp(acts[std::to_string(D::DISCARD)]);
    }
    // It plays a card it holds once or twice. The hand is the server's of the last offer: here
    // no hand view takes played cards out of the own hand model.
    void play() {
        if (data().getIsReplay()) return;
        const std::optional<Json> answer = roomtest::answerOf(lastOffer, 1001);
        if (answer && answer->value("type", 0) == D::PUTCARD) game().requirePlayCard((*answer)["cards"][0].get<int>());
    }
    // Frames of 1/60 s, waiting for the stream's posts; the deal ends as soon as it starts, as
    // the own hand view would report it.
    bool pump(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (data().isGetRoomData() && !data().isSendCardEnd() && table()) game().onSendCardComplete();
            hd_.pumpUntil([] { return false; }, 1.f / 60, 1);
            clock_ += 1.0 / 60;
        }
        return done();
    }

    static constexpr float kThink = 0.3f;
    peer::PeerServer peer;
    int code = 0;
    int makes = 0;
    bool loggedIn = false;
    bool finished = false;
    Json replayId;
    Json lastOffer;
};

TEST_F(PeerReplayTest, AFetchedReplayAtSpeedFourEndsWithTheRecordsOfTheLiveRound) {
    MessageCenter& center = MessageCenter::getInstance();
    ASSERT_TRUE(pump([&] { return loggedIn; }));
    center.sendMsg(&GrpcDefines::room_create, {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}});
    ASSERT_TRUE(pump([&] { return finished; })) << "the live round did not end";
    // The made decisions are shown one after another; let them all land.
    ASSERT_TRUE(pump([&] { return !game().isShowing(); }));
    EXPECT_GT(makes, 0);
    for (const Raised& r : raised) EXPECT_NE(r.name, CORE_SHOW_TOAST) << r.data;
    const Json live = finalRecords(data());
    ASSERT_EQ(live.size(), 2u);
    ASSERT_FALSE(live["1001"]["discards"].empty() && live["1001"]["desk"].empty()) << "the round was played";

    center.sendMsg(&GrpcDefines::room_getRecordRounds, {{"recordId", code}});
    ASSERT_TRUE(pump([&] { return !replayId.is_null(); }));
    center.sendMsg(&GrpcDefines::room_getReplay, {{"replayId", replayId}});
    phz::PHZReplayController& replay = *ns().replayCtl;
    ASSERT_TRUE(pump([&] { return replay.getReplayData() != nullptr && data().getIsReplay(); }));
    replay.turnSpeed();
    replay.turnSpeed();
    ASSERT_EQ(replay.getSpeed(), 4);
    const std::size_t steps = replay.getReplayData()->getSetpLength();
    ASSERT_GT(steps, 3u);
    ASSERT_TRUE(pump([&] { return replay.getReplayData()->getPointer() == steps && !game().isShowing(); }));
    EXPECT_EQ(finalRecords(data()), live);
}

}  // namespace
