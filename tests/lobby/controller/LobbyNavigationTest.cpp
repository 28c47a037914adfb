// The lobby's navigation: the first-login pop-up queue, the gold lobby's kept game and the
// activity jumps.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/HostController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/event/EventUtils.h"
#include "core/manager/PopManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/JumpController.h"
#include "lobby/controller/LobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/UserInfoController.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr const char* kTag = "LobbyNavigationTest";

// Runs the lobby controllers on a headless director, with a fake stream in place of a server. The
// controllers are singletons, so what a test leaves in them, such as a selected game or a masked
// feature, can reach later steps of the same run.
class LobbyNavigationTest : public ::testing::Test {
protected:
    // The net client is created before hub.latest() is asked for its stream, and that stream is
    // then reported as connected by hand. The user source hands out the fixture's own user, so a
    // test sets up the login by filling in user.
    LobbyNavigationTest() {
        CurrentUser::setSource([this]() -> UserData* { return &user; });
        PopManager::init();
        MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
        hub.latest()->emitState(GrpcService::CONNECT);
    }
    // The source lambda captures this, and one test's listeners hold a reference to a local list,
    // so both are taken back before the objects they point to are used again.
    ~LobbyNavigationTest() override {
        CurrentUser::setSource(nullptr);
        EventUtils::removeAllListeners(kTag);
    }

    // The queue's entries in the order they show, each passed by closing its panel.
    static std::vector<std::string> drainQueue() {
        // Empties the real queue as it reads it, so the next case starts with nothing left over.
        // The loop ends on the empty name that getCurPopIndex gives once the last entry has been
        // passed.
        std::vector<std::string> shown;
        for (std::string head = PopManager::getCurPopIndex(); !head.empty(); head = PopManager::getCurPopIndex()) {
            shown.push_back(head);
            PopManager::showNextPop(head);
        }
        return shown;
    }
    void setGames(const std::vector<int>& games, int mainGame) {
        // Starts from the shipped edition and replaces just the two game fields. init() comes
        // after setEdition() so that the manager is set up with the new list.
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["gameList"] = games;
        edition.fields["mainGameId"] = mainGame;
        PlatformManager::getInstance().setEdition(std::move(edition));
        PlatformManager::getInstance().init();
    }

    // Held by pointer so that a test can put a second director in its place and so play a second
    // run of the program.
    std::unique_ptr<eng::test::HeadlessDirector> headless = std::make_unique<eng::test::HeadlessDirector>();
    UserData user;
    // The inbox requests the first login sends.
    int inboxRequests() {
        int n = 0;
        // The comparison adds 1 for a matching path and 0 for another. The count covers all that
        // this stream has sent since the fixture was built, not just the latest login.
        for (const ConnectRequest& r : hub.latest()->sent) n += r.path() == "mail.getZpMails";
        return n;
    }
    FakeGrpcHub hub;
};

TEST_F(LobbyNavigationTest, TheFirstLoginQueuesTheMissingBindingsInOrder) {
    const bool production = HostController::getInstance().isInProduction();
    // Outside production the client information panel comes ahead of the bindings, so the expected
    // front depends on the host the build is set to.
    const std::vector<std::string> front =
        production ? std::vector<std::string>{} : std::vector<std::string>{"ClientInfoPanel"};
    struct Case {
        const char* what;
        Json masked;  // feature switches turned off
        Json bindings;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing bound", Json::array(), Json::object(), {"BindPhonePanel", "BindCNIDPanel", "BindWechatPanel"}},
        {"phone bound", Json::array(), {{"bindPhoneInfo", {{"phone", "1"}}}}, {"BindCNIDPanel", "BindWechatPanel"}},
        // Switches once masked stay masked for the run.
        {"no identity-card feature",
         Json::array({FuncOpenCheck::CNID_BIND}),
         Json::object(),
         {"BindPhonePanel", "BindWechatPanel"}},
    };
    for (const Case& c : cases) {
        // The row that masks a feature stands last: the empty array of a later row would not bring
        // the feature back.
        FuncOpenCheck::getInstance().setMaskMap(c.masked);
        user.userData = {{"guid", "7"}, {"avatar", "http://h/7.png"}};
        user.bindInfo = c.bindings;
        LobbyController::getInstance().processFirstLogin();
        std::vector<std::string> expected = front;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(drainQueue(), expected) << c.what;
    }
    // One request for each of the three logins in the table.
    EXPECT_EQ(inboxRequests(), 3) << "the first requests follow";
}

// An empty avatar holds back the binding panels and the inbox request alike; after the register
// panel the queue is empty.
TEST_F(LobbyNavigationTest, WithoutAHeadPictureOnlyTheRegisterPanelIsQueued) {
    user.userData = {{"guid", "7"}, {"avatar", ""}};
    LobbyController::getInstance().processFirstLogin();
    EXPECT_EQ(PopManager::getCurPopIndex(), "RegisterPanel");
    PopManager::showNextPop("RegisterPanel");
    EXPECT_EQ(PopManager::getCurPopIndex(), "");
    EXPECT_EQ(inboxRequests(), 0);
}

TEST_F(LobbyNavigationTest, TheGoldLobbysGameIsKeptAcrossRuns) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("phz_gold_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string writable = dir.string();
    headless->director().getService<eng::FileUtils>().setWritablePath(writable);
    setGames({PLT_CLIENT_GAME_ID_PHZ, PLT_CLIENT_GAME_ID_PDK}, PLT_CLIENT_GAME_ID_PHZ);
    // With no stored choice, the first read has to fall back on the main game.
    headless->director().getService<eng::KeyValueStore>().deleteValueForKey(
        GoldLobbyController::LOBBY_KEY_LAST_GOLD_GAME);
    EXPECT_EQ(GoldLobbyController::getInstance().getSelectGameId(), PLT_CLIENT_GAME_ID_PHZ) << "the main game";
    GoldLobbyController::getInstance().setSelectGameId(PLT_CLIENT_GAME_ID_PDK);

    // The next run, over the same store.
    headless = std::make_unique<eng::test::HeadlessDirector>();
    headless->director().getService<eng::FileUtils>().setWritablePath(writable);
    // The main game is still PHZ here, so PDK in the next check can come from nothing but the
    // stored choice.
    setGames({PLT_CLIENT_GAME_ID_PHZ, PLT_CLIENT_GAME_ID_PDK}, PLT_CLIENT_GAME_ID_PHZ);
    EXPECT_EQ(GoldLobbyController::getInstance().getSelectGameId(), PLT_CLIENT_GAME_ID_PDK);
    // The director goes first, so that its services are gone before the directory they write to is
    // deleted.
    headless.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(LobbyNavigationTest, JumpsGoWhereTheDescriptorPointsForTheEditionsGames) {
    setGames({PLT_CLIENT_GAME_ID_PHZ, PLT_CLIENT_GAME_ID_MJ}, PLT_CLIENT_GAME_ID_PHZ);
    headless->director().getService<eng::KeyValueStore>().deleteValueForKey(
        GoldLobbyController::LOBBY_KEY_LAST_GOLD_GAME);
    std::vector<std::string> heard;
    for (const char* name : {MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH,
                             MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH, LobbyEventConfig::LOBBY_EVT_ENTERLOBBY}) {
        // The lambda keeps its own copy of the name. An event that carries a game id is noted as
        // name:id, one without it by its name alone.
        const std::string n = name;
        EventUtils::registeEventListener(kTag, n, [&heard, n](Json& e) {
            heard.push_back(
                n + (e.contains("data") && e["data"].contains("gameId") ? ":" + e["data"]["gameId"].dump() : ""));
        });
    }
    GoldLobbyController& gold = GoldLobbyController::getInstance();
    struct Case {
        const char* descriptor;
        std::vector<std::string> heard;
        int selected;
        int ratedRoom;  // the base score this jump asks of the rated match; -1 none
    };
    // The rows run in order and share the selection. Row 3 selects MJ; row 4 has jumpLobby 0,
    // which names no other game, so MJ stays and the rated room with base 20 is asked for; row 5
    // moves the selection back to PHZ, where the remaining rows leave it.
    const Case cases[] = {
        // A game the edition lacks does nothing and keeps the selection.
        {R"({"jumpType":2,"jumpModel":1,"jumpLobby":2,"normalRate":0})", {}, PLT_CLIENT_GAME_ID_PHZ, -1},
        {R"({"jumpType":2,"jumpModel":1,"jumpLobby":4})", {}, PLT_CLIENT_GAME_ID_PHZ, -1},
        {R"({"jumpType":2,"jumpModel":1,"jumpLobby":3,"normalRate":0})",
         {"MATCH_EVT_ENTER_RATE_MATCH:1003"},
         PLT_CLIENT_GAME_ID_MJ,
         -1},
        {R"({"jumpType":2,"jumpModel":1,"jumpLobby":0,"normalRate":20})", {}, PLT_CLIENT_GAME_ID_MJ, 20},
        {R"({"jumpType":2,"jumpModel":3,"jumpLobby":1})",
         {"MATCH_EVT_ENTER_TIMER_MATCH:1001"},
         PLT_CLIENT_GAME_ID_PHZ,
         -1},
        {R"({"jumpType":2,"jumpModel":2})", {"LOBBY_EVT_ENTERLOBBY"}, PLT_CLIENT_GAME_ID_PHZ, -1},
        {R"({"jumpType":2,"jumpModel":4})", {}, PLT_CLIENT_GAME_ID_PHZ, -1},
        {R"({"jumpType":1,"url":"file:///etc/passwd"})", {}, PLT_CLIENT_GAME_ID_PHZ, -1},
        {"not json", {}, PLT_CLIENT_GAME_ID_PHZ, -1},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Captures the output of this one jump. Asking for a rated room raises none of the three
        // events, so the printed line is what shows that it happened.
        testing::internal::CaptureStdout();
        JumpController::jumpToModel(c.descriptor);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(heard, c.heard) << c.descriptor;
        EXPECT_EQ(gold.getSelectGameId(), c.selected) << c.descriptor;
        // The rated match names the room it was asked for as it asks the server for the match.
        const bool asked = out.find("rated room asked: base") != std::string::npos;
        EXPECT_EQ(asked, c.ratedRoom >= 0) << c.descriptor;
        if (c.ratedRoom >= 0) {
            EXPECT_NE(out.find("rated room asked: base " + std::to_string(c.ratedRoom)), std::string::npos) << out;
        }
    }
}

}  // namespace
