// A whole private-room round at the table against the peer's round host, headless: the room is
// made and readied over the stream, robots take the other seats, the deal comes, and every own
// decision is a touch on the real widgets (the choice bar, the chi chooser, a hand card dragged
// up to play it), as the journey driver's table player makes them from the cards the own hand
// shows, until the hu, the round result and the room's end. Once the pushes so far are shown,
// that hand must be the server's hand for the seat. Screenshots of the deal, a chi choice, the
// hu and the result are kept under test-artifacts/round. The round host's timers (the robots,
// the seat's time to decide before trustee takes over) run on the test's virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "BuildPaths.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "journey/play/TablePlayer.h"
#include "peer/PeerServer.h"
#include "peer/PeerSteppedClock.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZBattleController.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace E = phz::eventIdx;

struct Case {
    int players;
    std::uint64_t seed;
    // The table events the round must show whatever the robots' timing: the own chi, the
    // dealer's extra card and, where the seed ends in one, the hu. Peng, pao and wei come in most runs of these seeds,
    // not in every one.
    std::set<std::string> actions;
    // A scenario of tests/scenarios/deals whose scripted deal makes the rules produce a rare
    // decision; the decision types the round's pushes must carry; the hu sub type the table
    // must show; whether the own seat lets its pengs go by.
    std::string deal = {};
    std::set<int> decisions = {};
    int huType = 0;
    bool passPengs = false;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    if (!info.param.deal.empty()) return "Deal_" + info.param.deal;
    return std::to_string(info.param.players) + "Players_Seed" + std::to_string(info.param.seed);
}

class WholeRoundTest : public RoundTestBed, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr float kFrame = 1.f / 60;

    WholeRoundTest() {
        for (const char* name :
             {E::EVENT_NOTIFYSELECT, E::EVENT_NOTIFYPLAYCARD, E::EVENT_EATCARD, E::EVENT_BUMP, E::EVENT_KAIZHAO,
              E::EVENT_SAO_ACTION, E::EVENT_HU, E::EVENT_HUANGZHUANG, E::EVENT_SETTLEMENT_A, E::EVENT_DANGDI_END,
              E::EVENT_CHONGZHAO_ACTION, E::EVENT_CHONGZHAO_LCTD})
            record(name);
        // The seat's time to decide runs on the server's clock and the client's: both follow the
        // virtual clock, so a slow machine gives the player no less time than a fast one.
        TimeUtils::setDeviceClock([this] { return virtualMs() / 1000; });
    }
    ~WholeRoundTest() override {
        peer.stop();
        TimeUtils::setDeviceClock(nullptr);
    }

    void SetUp() override {
        ASSERT_TRUE(peer.addScenario(
            {{"rules", Json::array()},
             {"rooms",
              {{"seed", GetParam().seed}, {"robotDelayMs", 50}, {"robotThinkMs", 0}, {"finishDelayMs", 1500}}}}));
        if (!GetParam().deal.empty()) {
            std::string error;
            std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/deals/deal_" + GetParam().deal +
                               ".json");
            ASSERT_TRUE(peer.addScenario(Json::parse(file, nullptr, false), &error)) << error;
        }
        player.passPengs(GetParam().passPengs);
        ASSERT_TRUE(connectTo(peer));
        folder = std::filesystem::path("test-artifacts") / "round" / caseName({GetParam(), 0});
        player.onDecision([this](const std::string& kind) {
            if (kind == "chi_choice" && !shots.count(kind)) shoot(kind);
        });
    }

    // Makes the room over the stream and readies in it; the robots fill the other seats.
    void openRoom() {
        auto code = std::make_shared<Json>();
        MessageCenter& center = MessageCenter::getInstance();
        center.registerHandler("test", &GrpcDefines::room_create,
                               [code](int, const Json& reply, const Json&, const std::string&) {
                                   if (reply.contains("room")) *code = reply["room"]["code"];
                               });
        center.sendMsg(&GrpcDefines::room_create,
                       {{"config", {{"game", "phz"}, {"maxPlayers", GetParam().players}, {"totalRound", 1}}}});
        ASSERT_TRUE(hd_.pumpUntil([code] { return !code->is_null(); }));
        center.sendMsg(&GrpcDefines::room_ready, {{"code", *code}, {"ready", true}});
        // The server's hand of the own seat as each push leaves it, to hold the shown hand to.
        for (const CallDescriptor* path : {&GrpcDefines::room_observe, &GrpcDefines::room_make})
            center.registerHandler("test", path, [this](int, const Json& push, const Json&, const std::string&) {
                if (push.value("statusCode", 0) != 0) ++refused;
                const Json room = push.value("room", Json::object());
                for (const Json& d : room.value("finalDecisions", Json::array())) made.insert(d.value("type", 0));
                for (const Json& p : room.value("players", Json::array()))
                    if (p.value("cards", Json::array()).size() > 0 && p["cards"][0] != 0) {
                        serverHand = p["cards"].get<std::vector<int>>();
                        std::sort(serverHand.begin(), serverHand.end());
                        ++pushes;
                    }
            });
    }
    // Every push has been applied and shown: none waits in the queue, no made decision waits to
    // be shown and no hand card is still moving.
    bool settled() {
        PHZGameScene* table = scene();
        phz::HandCardsLayout* hand = table ? table->getHand() : nullptr;
        if (!hand || !data().isSendCardEnd() || mq().getSize() > 0 || game().isShowing()) return false;
        for (const auto& column : hand->getCardSet())
            for (const phz::HandCard* card : column)
                if (card->slot().needRemove || card->getNumberOfRunningActions() > 0) return false;
        return true;
    }
    // Once the pushes so far are shown, the hand on show is the server's hand for the seat, until
    // the round's end lays the winner's hand out as its groups.
    void checkShownHand() {
        if (pushes == checkedPush || seen(E::EVENT_HU) || seen(E::EVENT_HUANGZHUANG) || !settled()) return;
        checkedPush = pushes;
        ++handChecks;
        EXPECT_EQ(journey::TablePlayer::shownHand(*scene()->getHand()), serverHand)
            << "after push " << pushes << " at " << clock_ << " s";
    }

    void step() {
        // The server's answer to an own decision takes no virtual time, however long the machine
        // takes: the player reads a screen that shows it, and the seat's time is not spent on it.
        hd_.pumpUntil([this] { return !decisionInFlight(); }, 0.f);
        hd_.pumpUntil([] { return false; }, kFrame, 1);
        clock_ += kFrame;
        roomClock.advanceTo(virtualMs());
    }
    std::int64_t virtualMs() {
        return peer::PeerSteppedClock::kStartMs + std::llround(hd_.director().getTotalTime() * 1000);
    }
    static bool decisionInFlight() {
        const GrpcClient* stream = MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC);
        if (!stream) return false;
        for (const auto& [id, request] : stream->getPending())
            if (request.protoName.k8sPath == GrpcDefines::room_make.k8sPath) return true;
        return false;
    }
    PHZGameScene* scene() const { return dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene()); }
    bool seen(const std::string& name) const {
        for (const Raised& r : raised)
            if (r.name == name) return true;
        return false;
    }
    void shoot(const std::string& name) {
        hd_.stepFrames(1, 0.f);
        shootScreen(hd_.director(), folder, name);
        shots.insert(name);
    }
    // Plays on until `done` holds or `seconds` of virtual time have passed.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (const double end = clock_ + seconds; clock_ < end;) {
            if (done()) return true;
            step();
            checkShownHand();
            player.act(clock_);
            // The hu stands on the screen a moment after it came.
            if (huAt < 0 && seen(E::EVENT_HU)) huAt = clock_;
            if (huAt >= 0 && clock_ >= huAt + 0.6 && !shots.count("hu")) shoot("hu");
        }
        return done();
    }

    static peer::PeerOptions onClock(peer::PeerClock& clock) {
        peer::PeerOptions options;
        options.clock = &clock;
        return options;
    }

    peer::PeerSteppedClock roomClock;
    peer::PeerServer peer{onClock(roomClock)};
    journey::TablePlayer player{hd_.director()};
    std::filesystem::path folder;
    std::set<std::string> shots;
    std::vector<int> serverHand;
    std::set<int> made;  // the types of the decisions the pushes carried
    int pushes = 0;
    int checkedPush = 0;
    int handChecks = 0;
    int refused = 0;  // own requests the server turned down
    double huAt = -1;
};

TEST_P(WholeRoundTest, ARoundIsPlayedByTouchesFromTheDealToTheFinalResult) {
    openRoom();
    ASSERT_TRUE(playUntil([this] { return scene() != nullptr; }, 30)) << "the room's deal enters the table";
    ASSERT_TRUE(playUntil(
        [this] {
            phz::HandCardsLayout* hand = scene()->getHand();
            return !scene()->getChildByName("SendCardAni") && hand && !hand->getCardSet().empty();
        },
        10));
    EXPECT_EQ(scene()->getUILayerClsName(), std::optional<std::string>("SirenGameUI"));
    EXPECT_EQ(data().getPlayerNum(), GetParam().players);
    shoot("deal");

    ASSERT_TRUE(playUntil([this] { return seen(E::EVENT_SETTLEMENT_A); }, 900)) << "the round reaches its result";
    playUntil([] { return false; }, 1.5);
    EXPECT_NE(scene()->getChildByName(PHZGameScene::SETTLEMENT), nullptr);
    shoot("settlement");
    // The result overlay asks for the room's end 6 s on; a one-round room is then over.
    playUntil([] { return false; }, 7);
    shoot("final_result");
    const Json& result = phz::PHZNamespace::find()->battleCtl->getResultData();
    ASSERT_TRUE(result.is_object()) << "the final result was asked for";
    EXPECT_EQ(result.value("gameId", std::string()), "跑胡子");

    // The round's last decisions, the hu or the draw game, reach the table, a hu long enough to
    // be seen on the screen.
    EXPECT_TRUE(seen(E::EVENT_HU) || seen(E::EVENT_HUANGZHUANG));
    if (seen(E::EVENT_HU)) {
        EXPECT_TRUE(shots.count("hu"));
    }
    EXPECT_GT(player.touches(), 0);
    // A heaven or earth hu ends the round before the hand had a settled moment to be checked in.
    namespace HU = phz::enums::HUSUBTYPE;
    if (GetParam().huType != HU::TIANHU && GetParam().huType != HU::SLWK && GetParam().huType != HU::DIHU) {
        EXPECT_GT(handChecks, 0);
    }
    // Every own decision was taken from the cards on show in time: none was refused, and the
    // server never had to answer for the seat.
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(player.trusteeTaps(), 0);
    for (const std::string& action : GetParam().actions) EXPECT_TRUE(seen(action)) << action;
    for (int type : GetParam().decisions) EXPECT_TRUE(made.count(type)) << "decision type " << type;
    if (GetParam().huType) {
        const auto hu =
            std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_HU; });
        ASSERT_NE(hu, raised.end());
        EXPECT_EQ(hu->data["data"].value("huType", 0), GetParam().huType);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRoundTest,
                         ::testing::Values(Case{2, 1, {E::EVENT_EATCARD, E::EVENT_DANGDI_END}},
                                           // How the round ends (hu or draw game) follows the
                                           // robots' timing against the touches, checked above.
                                           Case{3, 1, {E::EVENT_EATCARD, E::EVENT_DANGDI_END}}),
                         caseName);

namespace DT = phz::enums::DECISION_TYPE;
namespace HU = phz::enums::HUSUBTYPE;

// The rare decisions, each made by the rules from a scripted deal and shown by the table.
INSTANTIATE_TEST_SUITE_P(
    ScriptedDeals, WholeRoundTest,
    ::testing::Values(
        Case{2, 1, {E::EVENT_HU}, "tianhu", {DT::HU, DT::ADDSCORE}, HU::TIANHU},
        Case{2, 1, {E::EVENT_HU}, "slwk", {DT::HU, DT::ADDSCORE}, HU::SLWK},
        Case{2, 1, {E::EVENT_HU}, "dihu", {DT::HU}, HU::DIHU},
        Case{2, 1, {E::EVENT_CHONGZHAO_ACTION, E::EVENT_CHONGZHAO_LCTD}, "chongzhao", {DT::CHONGZHAO, DT::LCARDSTODES}},
        // The own seat draws the card of its hidden three while a four of its own lies on the desk.
        Case{2,
             1,
             {E::EVENT_CHONGZHAO_ACTION, E::EVENT_CHONGZHAO_LCTD},
             "chongzhao_own",
             {DT::CHONGZHAO, DT::LCARDSTODES}},
        Case{2, 1, {E::EVENT_SAO_ACTION}, "chouwei", {DT::SWEEP_PASS}, 0, true}),
    caseName);

}  // namespace
