#include <fstream>
#include <memory>

#include "BuildPaths.h"
#include "RoundTestBed.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "peer/PeerServer.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"

namespace {

using phz::guidText;
namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
using phz::PHZMQController;

Json readScenario(const std::string& name) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/" + name);
    return Json::parse(file, nullptr, false);
}

// A recorded round played by the peer through the real stream: the client logs in, says it is
// ready, and the peer sends the round's pushes with their recorded gaps. The test stands in for
// the lobby (the comeback request) and the own hand view (the end of the deal).
class RecordedRoundTest : public RoundTestBed {
protected:
    void start(const std::string& scenario) {
        recording = readScenario(scenario)["rules"][1]["recording"];
        peer = std::make_unique<peer::PeerServer>();
        ASSERT_TRUE(peer->addScenario(readScenario(scenario)));
        ASSERT_TRUE(peer->start());
        MessageCenter& center = MessageCenter::getInstance();
        center.registerHandler("test", &GrpcDefines::auth_authToken,
                               [this](int, const Json&, const Json&, const std::string&) { loggedIn = true; });
        center.registerHandler("test", &GrpcDefines::room_voice,
                               [this](int, const Json&, const Json&, const std::string&) { ++markers; });
        // The lobby's reader of the sync reply raises the comeback with it.
        center.registerHandler("test", &GrpcDefines::room_sync,
                               [](int, const Json& reply, const Json&, const std::string&) {
                                   EventUtils::dispatchEvent(E::EVENT_COMEBACK, {{"data", reply}});
                               });
        ASSERT_TRUE(center.setMetaDatas({"env", "authcode", "gameid", "platformid", "channelid"},
                                        {"dev", "code-1", "1001", "3", "7"}));
        center.createNetClient(
            "127.0.0.1", peer->port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
        ASSERT_TRUE(pump([this] { return loggedIn; }));
        ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready, {{"ready", true}}));
    }
    ~RecordedRoundTest() override {
        if (peer) peer->stop();
    }

    // One frame of 1/60 s at a time, waiting for the stream's posts; the queue's size is noted
    // whenever it shrinks, with the virtual time.
    bool pump(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            const int before = phz::PHZNamespace::find()->mqCtl->getSize();
            hd_.pumpUntil([] { return false; }, 1.f / 60, 1);
            clock_ += 1.0 / 60;
            if (mq().getSize() < before) pops.push_back(clock_);
        }
        return done();
    }
    // Waits until a marker sent after `path` arrived, so that the push surely was handled.
    void pushAndSettle(const std::string& path, const Json& body) {
        const int seen = markers;
        peer->push(path, body.dump());
        peer->push("room.voice", "{}");
        ASSERT_TRUE(pump([&] { return markers > seen; }));
    }
    std::vector<int> ownDeal() const { return recording["deal"]["1001"].get<std::vector<int>>(); }

    std::unique_ptr<peer::PeerServer> peer;
    Json recording;
    bool loggedIn = false;
    int markers = 0;
    std::vector<double> pops;
};

std::vector<std::string> openingEvents(int seats) {
    std::vector<std::string> out = {E::EVENT_SENDINFO,         E::EVENT_UPDATE_DEALER,   E::EVENT_SENDHANDCARD,
                                    E::EVENT_UPDATE_CARDCOUNT, E::EVENT_UPDATE_CURROUND, E::EVENT_UPDATE_SCORE};
    for (int view = 2; view <= seats; ++view) out.push_back(E::EVENT_UPDATE_HANDCARDBOX);
    return out;
}

TEST_F(RecordedRoundTest, TwoPlayerRoundFlowsThroughTheQueueAndComesBackIntoTheSameRound) {
    start("round_two.json");
    ASSERT_TRUE(pump([this] { return table() && !raised.empty(); }));
    EXPECT_EQ(names(), openingEvents(2));
    EXPECT_EQ(data().getRoomCode(), 210001);
    EXPECT_EQ(data().getMyPlayer()->getCardSetData()->getOriginalCards(), ownDeal());
    EXPECT_EQ(data().getPlayerByGUid("1002")->getViewId(), 2);
    EXPECT_TRUE(data().getMyPlayer()->getIsDealer());
    EXPECT_EQ(data().getCardCount(), 39);
    EXPECT_EQ(data().getDecisionTime(), 15);
    EXPECT_EQ(mq().getStatus(), PHZMQController::PAUSE);

    // The rest of the round waits while the hands are dealt.
    const int queued = static_cast<int>(recording["pushes"].size()) - 1;
    ASSERT_TRUE(pump([&] { return mq().getSize() == queued; }));
    pushAndSettle("room.observe", {{"room", {{"code", 999999}, {"players", Json::array()}}}});
    EXPECT_EQ(mq().getSize(), queued) << "a push for another room is not queued";

    pops.clear();
    const double dealt = clock_;
    game().onSendCardComplete();
    ASSERT_TRUE(pump([&] { return mq().getSize() == 0; }));
    ASSERT_EQ(pops.size(), static_cast<std::size_t>(queued - 1)) << "the first ran with the end of the deal";
    for (std::size_t i = 0; i < pops.size(); ++i)
        EXPECT_NEAR(pops[i] - dealt, 0.1 * static_cast<double>(i + 1), 0.02) << "push " << i + 2;
    EXPECT_TRUE(game().getSettlementData().contains("finishInfo"));
    EXPECT_EQ(data().getRoomCode(), 210001) << "the last room stays in the records";

    // The own hand followed the pushes: the played card left it, with no hand view to take it.
    const phz::PHZPlayerData* self = data().getMyPlayer();
    EXPECT_EQ(self->getCardSetData()->getOriginalCards().size(), 20u);
    // The comeback: same code, round and total rounds, and the hand the server holds.
    raised.clear();
    ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", 210001}}));
    ASSERT_TRUE(pump([this] {
        return std::any_of(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_SENDINFO; });
    }));
    EXPECT_EQ(data().getMyPlayer(), self);
    EXPECT_EQ(self->getCardSetData()->getOriginalCards().size(), 20u);
    std::vector<std::string> tail;
    for (const Raised& r : raised)
        if (r.name != E::EVENT_UPDATE_TINGBTN && r.name != E::EVENT_HANDCARD_SHOWTING) tail.push_back(r.name);
    EXPECT_EQ(tail, (std::vector<std::string>{E::EVENT_SENDINFO, E::EVENT_UPDATE_DEALER, E::EVENT_UPDATECARD,
                                              E::EVENT_TUOGUAN, E::EVENT_UPDATE_CARDCOUNT, E::EVENT_UPDATE_CURROUND,
                                              E::EVENT_UPDATE_SCORE, E::EVENT_DOPLAYCARD}));
    const auto card =
        std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    EXPECT_EQ(card->data["fouceUpdate"], false) << "the hand already is the server's";
    EXPECT_EQ(raised.back().data["cardVal"], 20);
    EXPECT_EQ(raised.back().data["hideAni"], true);
    EXPECT_EQ(mq().getStatus(), PHZMQController::RUNING);
}

TEST_F(RecordedRoundTest, ThreePlayerRoundAndAComebackIntoTheNextRound) {
    start("round_three.json");
    ASSERT_TRUE(pump([this] { return table() && !raised.empty(); }));
    EXPECT_EQ(names(), openingEvents(3));
    EXPECT_EQ(data().getCardCount(), 19);
    EXPECT_EQ(data().getPlayerByGUid("1003")->getViewId(), 3);
    const int queued = static_cast<int>(recording["pushes"].size()) - 1;
    ASSERT_TRUE(pump([&] { return mq().getSize() == queued; }));
    game().onSendCardComplete();
    ASSERT_TRUE(pump([&] { return mq().getSize() == 0; }));

    const phz::PHZPlayerData* self = data().getMyPlayer();
    raised.clear();
    ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", 310001}}));
    ASSERT_TRUE(pump([this] {
        return std::any_of(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    }));
    EXPECT_NE(data().getMyPlayer(), self) << "another round: the records are made anew";
    EXPECT_EQ(data().getCurRound(), 2);
    const auto card =
        std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    EXPECT_EQ(card->data["fouceUpdate"], true);
    EXPECT_EQ(data().getMyPlayer()->getCardSetData()->getOriginalCards(), ownDeal());
}

// The recorded rounds are real rounds: whole deals, legal groups from the cards each player
// holds, and a winning hand whose hu-xi adds up to what the settlement says.
TEST(RecordedRounds, AreConsistentWithTheRules) {
    for (const char* name : {"round_two.json", "round_three.json"}) {
        const Json rec = readScenario(name)["rules"][1]["recording"];
        std::map<std::string, std::vector<int>> held;
        std::array<int, 21> copies{};
        int dealt = 0;
        for (const auto& [guid, cards] : rec["deal"].items()) {
            held[guid] = cards.get<std::vector<int>>();
            for (int c : held[guid]) ++copies[static_cast<std::size_t>(c)];
            dealt += static_cast<int>(held[guid].size());
        }
        const Json& init = rec["pushes"][0]["body"]["room"];
        EXPECT_EQ(dealt + static_cast<int>(init["cards"].size()), 80) << name;
        for (int v = 1; v <= 20; ++v) EXPECT_LE(copies[static_cast<std::size_t>(v)], 4) << name << " value " << v;
        EXPECT_EQ(held[guidText(init["dealer"])].size(), 21u) << name;

        std::map<std::string, int> deskHuXi;
        int winnerHuXi = -1;
        for (const Json& push : rec["pushes"]) {
            if (push["path"] != "room.make") continue;
            for (const Json& d : push["body"]["room"]["finalDecisions"]) {
                const std::string guid = guidText(d["guid"]);
                const std::vector<int> cards = d.value("cards", std::vector<int>{});
                const int type = d["type"];
                if (type == D::BUMP) {
                    EXPECT_TRUE(phz::ToskRule::isThree(cards));
                    deskHuXi[guid] += phz::ToskRule::getCardsHuCount(cards, type);
                } else if (type == D::PUTCARD) {
                    auto& hand = held[guid];
                    auto it = std::find(hand.begin(), hand.end(), cards.at(0));
                    ASSERT_NE(it, hand.end()) << name << ": " << guid << " plays a card it does not hold";
                    hand.erase(it);
                } else if (type == D::HU) {
                    std::vector<int> all;
                    winnerHuXi = 0;
                    std::vector<int> group;
                    for (std::size_t i = 0; i <= cards.size(); ++i) {
                        if (i < cards.size() && cards[i] != 0) {
                            group.push_back(cards[i]);
                            continue;
                        }
                        EXPECT_FALSE(phz::ToskRule::isGroupIllegal(group)) << name;
                        EXPECT_EQ(group.size(), 3u) << name;
                        const bool triple = phz::ToskRule::isThree(group);
                        EXPECT_TRUE(triple || phz::ToskRule::isShunzi(group)) << name;
                        winnerHuXi += phz::ToskRule::getCardsHuCount(group, triple ? D::SWEEP : D::EAT);
                        all.insert(all.end(), group.begin(), group.end());
                        group.clear();
                    }
                    std::vector<int> expected = held[guid];
                    expected.push_back(d["keyCards"][0]);
                    std::sort(all.begin(), all.end());
                    std::sort(expected.begin(), expected.end());
                    EXPECT_EQ(all, expected) << name << ": the winning hand is the winner's cards and the hu card";
                }
            }
        }
        EXPECT_EQ(winnerHuXi, rec["huXi"]) << name;
        EXPECT_GE(winnerHuXi, init["config"]["ziPai"]["huCountLine"].get<int>()) << name;
        const Json finish = Json::parse(rec["pushes"].back()["body"]["finishInfo"].get<std::string>());
        EXPECT_EQ(finish["settleInfo"]["huXi"], winnerHuXi) << name;
        for (const Json& p : finish["settleInfo"]["players"]) {
            if (p.contains("huXi") && guidText(p["guid"]) != guidText(rec["winner"]))
                EXPECT_EQ(p["huXi"], deskHuXi[guidText(p["guid"])]) << name << ": the desk hu-xi of " << p["guid"];
        }
    }
}

}  // namespace
