// The login against the peer on loopback, through the real stream: the desktop's account
// login, the token re-login after the stream drops, refusals, the kick push, the transient
// failure alert, a room still in play, and the saved record across a restart.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/controller/ReconnectController.h"
#include "common/model/TokenCipher.h"
#include "common/model/UserData.h"
#include "config/PlatformSettings.h"
#include "core/message/GrpcDefines.h"
#include "lobby/views/panel/login/LoginPanel.h"
#include "platform/PlatformConfig.h"
#include "sdk/vudara/VudaraService.h"
#include "support/LoginTestBed.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

using CMNEventConfig::CMN_EVT_LOGINSUCESS;

// Each test starts the peer first and then boots the client, because the client's gateway address
// and the saved record's key both depend on the peer's port. What the peer received is kept across
// a second boot in the same test, so the counts read after a restart include the requests made
// before it.
class LoginFlowTest : public LoginTestBed {
protected:
    // A phone build of the default login kind, with a login record saved by an earlier build
    // (its token in clear) for this gateway.
    void bootPhoneWithSavedToken(const std::string& token) {
        // The callback holds the token by value because the caller may pass a temporary, such as a
        // string literal turned into a std::string. The record is in the store before boot
        // returns, so the startLogin the tests call next finds it.
        boot({{"id", PLT_MW_ANDROID}}, [this, token] {
            phone = ScriptedNativeSide::install("android");
            phone->enableShell();
            const std::string key =
                std::string(LoginController::CURUSER_KEY) + "127.0.0.1:" + std::to_string(peer->port());
            // The token goes in without TokenCipher::PREFIX, and that is what makes this a record
            // in clear. A value with the prefix would be taken for a sealed token.
            director().getService<eng::KeyValueStore>().setStringForKey(
                key, Json{{"userInfo", {{"guid", kUserId}}}, {"token", token}}.dump());
        });
    }
    // Searches the direct children of the running scene only, so a panel nested deeper would give
    // nullptr. The scene keeps ownership, so the pointer must not be used after another boot or
    // after the panel closes.
    LoginPanel* loginPanelOnScreen() {
        for (const auto& child : SceneManager::getInstance().getRunScene()->getChildren()) {
            if (auto* panel = dynamic_cast<LoginPanel*>(child.get())) return panel;
        }
        return nullptr;
    }
    // Stays null in the desktop tests. Each phone boot puts a new object here, so scripted answers
    // and recorded shell messages do not carry over from the phone before it.
    std::shared_ptr<ScriptedNativeSide> phone;
};

// Follows one login from the request body through the built user and the follow-up questions to
// the saved record. The tests below rely on this path and check only where they depart from it.
TEST_F(LoginFlowTest, FirstLoginByAccountBuildsTheUserAsksTheFollowUpsAndEntersTheLobby) {
    startPeer();
    boot();
    loginByAccount();

    const auto account = receivedOn("auth.authAccount");
    // This has to stop the test on failure, since the next line indexes the first request.
    ASSERT_EQ(account.size(), 1u);
    const Json body = bodyOf(account[0]);
    // rfind with position 0 can match only at the start: "robot17" gives 0, while "myrobot" gives
    // npos. The rest of the name is left open.
    EXPECT_EQ(body["userName"].get<std::string>().rfind("robot", 0), 0u);
    EXPECT_EQ(body["password"], kRobotLoginSettings.token);
    EXPECT_EQ(body["platformId"], 10001);
    // The extend field is a string that itself holds JSON, so it needs a second parse after the
    // body's own.
    const Json extend = Json::parse(body["extend"].get<std::string>());
    EXPECT_EQ(extend["system"], "windows");
    EXPECT_EQ(extend["version"], PlatformManager::getInstance().getPlatformVersion());

    const UserData* user = login().getCurUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(login().getCurUserID(), kUserId);
    EXPECT_EQ(user->getUserCode(), 884213);
    EXPECT_EQ(user->getBindPhone(), "138****0000");
    EXPECT_EQ(eventsNamed(CMN_EVT_LOGINSUCESS)[0].data, (Json{{"isFirst", true}}));

    // Entering the lobby is awaited before the follow-up requests are counted. Without the wait,
    // the counts below could be read while requests were still on their way.
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMNEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO).empty(); }));
    // The item store asks again for configurations the item list finds still missing.
    ASSERT_GE(receivedOn("item.synItemConf").size(), 1u);
    // JSON arrays compare element by element, so the order of the ids matters as well as their
    // values.
    EXPECT_EQ(bodyOf(receivedOn("item.synItemConf")[0])["itemIds"], Json::array({0, 19, 2623, 108, 12291}));
    EXPECT_EQ(receivedOn("item.synAllItems").size(), 1u);
    EXPECT_EQ(bodyOf(receivedOn("player.getSystemRadio")[0])["gameId"], 102);
    EXPECT_EQ(receivedOn("room.getPlayingRooms").size(), 1u);

    EXPECT_EQ(login().getSaveUserId(), kUserId);
    EXPECT_EQ(storedRecord().find(kToken), std::string::npos) << "the token is not stored in clear";
}

// Checks what survives a dropped stream: the login is renewed by token, and requests still without
// a reply are sent again on the new stream under their old ids.
TEST_F(LoginFlowTest, AfterTheStreamDropsTheTokenLogsInAgainAndThePendingRequestsGoOutOnce) {
    // A rule without a reply: the peer leaves the mails unanswered.
    startPeer(Json::parse(R"([{"path": "mail.getZpMails"}])"));
    boot();
    loginByAccount();
    // Two requests the peer leaves unanswered, still pending when the stream goes.
    MessageCenter& center = MessageCenter::getInstance();
    // The returned ids are kept because they are the only way to tell later which resent request
    // is which. The result converts to false when there is no id, hence the check before they are
    // dereferenced further down.
    const auto first = center.sendMsg(&GrpcDefines::mail_getZpMails, {{"page", 1}});
    const auto second = center.sendMsg(&GrpcDefines::mail_getZpMails, {{"page", 2}});
    ASSERT_TRUE(first && second);
    // Both requests must have reached the peer before the stream closes. Otherwise entries 0 and 1
    // of the list would not be the originals, and the comparison of sessions below would mean
    // nothing.
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("mail.getZpMails").size() == 2; }));

    // A close with status OK counts as a drop too: the client connects again and logs in by token.
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() == 2; }));
    EXPECT_EQ(eventsNamed(CMN_EVT_LOGINSUCESS)[1].data, (Json{{"isFirst", false}}));

    const auto tokens = receivedOn("auth.authToken");
    ASSERT_EQ(tokens.size(), 1u) << "the token login itself is never resent";
    EXPECT_EQ(bodyOf(tokens[0])["token"], kToken);
    EXPECT_EQ(bodyOf(tokens[0])["guid"], kUserId);
    // The count is still the one from the first login, so the reconnect did not go through the
    // account login again.
    EXPECT_EQ(receivedOn("auth.authAccount").size(), 1u);

    // Four is the two originals plus one resend of each. The list is in order of arrival, so
    // entries 2 and 3 are the resends.
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("mail.getZpMails").size() == 4; }));
    const auto mails = receivedOn("mail.getZpMails");
    EXPECT_EQ(mails[2].requestId, std::to_string(*first)) << "resent in id order, each with its own id";
    EXPECT_EQ(mails[3].requestId, std::to_string(*second));
    EXPECT_NE(mails[2].session, mails[0].session);
    // Lets more time pass so that a second resend would have a chance to arrive. Checking the
    // count at once would pass even if one were about to go out.
    advance(2);
    EXPECT_EQ(receivedOn("mail.getZpMails").size(), 4u) << "resent once";
    // After a login again the client raises the timer check, while the lobby event stays at the
    // single one from the first login.
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO).empty(); }));
    EXPECT_EQ(eventsNamed(CMNEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO).size(), 1u) << "the lobby only after the first";
}

// Covers both ways a credential travels, the account login and the token login, as well as reading
// the saved record back.
TEST_F(LoginFlowTest, NoCredentialReachesTheLog) {
    startPeer();
    // Capture starts before boot so that output written during startup is searched too.
    testing::internal::CaptureStdout();
    boot();
    loginByAccount();
    peer->closeStreams(grpc::StatusCode::OK);
    // The result is held in a variable instead of being asserted here, because an assertion would
    // leave the test with stdout still captured. It is checked once the capture has ended.
    const bool relogged = pumpUntil([this] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() == 2; });
    login().getLastUserInfo();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(relogged);
    // Guards the loop below: with an empty log, finding no secret would prove nothing.
    EXPECT_NE(log.find("auth.authToken"), std::string::npos) << "the traffic is logged";
    for (const std::string secret : {std::string(kToken), std::string(kRobotLoginSettings.token)})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A refused token at a reconnect is softer than one at start: the alert opens, but the current
// user is kept. The alert then goes away by itself when a later login succeeds.
TEST_F(LoginFlowTest, ATokenRefusedOnReconnectKeepsTheFailedAlertUntilTheNextGoodReply) {
    startPeer();
    boot();
    loginByAccount();
    // The rules are swapped only after the first login, so the refusal meets the token login of
    // the reconnect and nothing earlier.
    ASSERT_TRUE(peer->replaceScenario(
        Json{{"rules", Json::array({{{"path", "auth.authToken"}, {"reply", {{"body", {{"result", 1}}}}}}})}}));
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([this] { return login().isFailedAlertOpen(); }));
    ASSERT_TRUE(pumpUntil([this] { return alertShown(LoginController::RELOGIN_FAILED_TEXT); }));
    EXPECT_NE(login().getCurUser(), nullptr) << "the user stays";

    // The good rules must be back before the stream closes again, since that close is what
    // triggers the next token login.
    ASSERT_TRUE(peer->replaceScenario(scenarioFile("login.json")));
    peer->closeStreams(grpc::StatusCode::OK);
    // Two events in all, from the first login and from this one. The refused attempt in between
    // raised none.
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() == 2; }));
    EXPECT_FALSE(login().isFailedAlertOpen());
    ASSERT_TRUE(pumpUntil([this] { return !alertShown(LoginController::RELOGIN_FAILED_TEXT); }));
}

// The rule answers every account login with result 10, so the retry fails as well. The count of 2
// is the first attempt plus one retry, which shows that the client does not keep trying.
TEST_F(LoginFlowTest, ResultTenIsRetriedOnceThenTheFailedAlert) {
    startPeer(Json::array({{{"path", "auth.authAccount"}, {"reply", {{"body", {{"result", 10}}}}}}}));
    boot();
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return login().isFailedAlertOpen(); }));
    EXPECT_EQ(receivedOn("auth.authAccount").size(), 2u);
    EXPECT_EQ(bodyOf(receivedOn("auth.authAccount")[1])["userName"],
              bodyOf(receivedOn("auth.authAccount")[0])["userName"])
        << "the retry uses the remembered account";
    EXPECT_EQ(login().getCurUser(), nullptr);
}

// Result 5 takes another path than result 10: there is no retry, and the net client is gone
// afterwards. The peer's own message is sent along, yet the alert awaited is the client's fixed
// text.
TEST_F(LoginFlowTest, ARefusedLoginStopsTheStreamWithARestartAlert) {
    startPeer(Json::array(
        {{{"path", "auth.authAccount"}, {"reply", {{"body", {{"result", 5}, {"message", "server text"}}}}}}}));
    boot();
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return alertShown(LoginController::SESSION_FAILED_TEXT); }));
    EXPECT_EQ(MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC), nullptr);
    EXPECT_EQ(login().getCurUser(), nullptr);
}

// The peer is stopped altogether, unlike the tests that only close the streams, so attempts to
// reconnect find nobody and the client ends in the alert.
TEST_F(LoginFlowTest, TransientFailuresEndInTheNetErrorAlert) {
    startPeer();
    boot();
    loginByAccount();
    peer->stop();
    ASSERT_TRUE(pumpUntil([this] { return login().isNetErrorAlertOpen(); }));
    ASSERT_TRUE(pumpUntil([this] { return alertShown(LoginController::NET_ERROR_TEXT); }));
}

// The chain under test runs from the playing rooms reply to the sync event, then to the listener's
// room.sync request and its reply, which puts the client in a game.
TEST_F(LoginFlowTest, ARoomStillInPlayLeadsToItsSync) {
    // Two rooms are offered so that the choice shows: 654321 comes first and is synced, and 111111
    // must not be asked for.
    startPeer(Json::parse(R"([
      {"path": "room.getPlayingRooms", "state": "in",
       "reply": {"body": {"statusCode": 0, "playingRooms": [{"code": 654321}, {"code": 111111}]}}},
      {"path": "room.sync", "state": "in",
       "reply": {"body": {"statusCode": 0, "room": {"code": 654321, "type": 1, "playingState": 2}}}}
    ])"));
    boot();
    // The lobby's part: asked to sync, it sends room_sync for that code.
    EventUtils::registeEventListener("LobbyStandIn", CMNEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC, [](Json& e) {
        // Takes the code from the event instead of a constant, so a wrong code in the event would
        // also show in the request the peer receives.
        MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", e["data"]["code"]}});
    });
    loginByAccount();
    ASSERT_TRUE(pumpUntil([] { return ReconnectController::getInstance().isInGame(); }));
    const auto asked = eventsNamed(CMNEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].data, (Json{{"code", 654321}})) << "the first room only";
    EXPECT_EQ(bodyOf(receivedOn("room.sync")[0])["code"], 654321);
    // With a room in play, the client is led to the room and the automatic entry into the lobby
    // does not happen.
    EXPECT_TRUE(eventsNamed(CMNEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO).empty());
}

// Three boots share one folder: the first logs in and saves, the second reads the record without
// logging in, and the third looks from another gateway.
TEST_F(LoginFlowTest, TheSavedRecordIsSealedAndReadBackAfterARestart) {
    startPeer();
    boot();
    loginByAccount();
    const std::string stored = storedRecord();
    // Both checks are needed. The prefix shows that the sealed form was written, and the missing
    // token shows that no clear copy sits beside it.
    EXPECT_NE(stored.find(TokenCipher::PREFIX), std::string::npos);
    EXPECT_EQ(stored.find(kToken), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / TokenCipher::KEY_FILE).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: a regular file with mode
    // 0100600 gives 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the key file is the owner's alone";

    boot();  // the same writable folder
    // Nothing has called startLogin since the restart, so there is a saved id but no current user.
    // The two must not be confused.
    EXPECT_EQ(login().getCurUser(), nullptr);
    EXPECT_EQ(login().getSaveUserId(), kUserId);
    const std::optional<Json> saved = login().getLastUserInfo();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["token"], kToken);
    EXPECT_EQ((*saved)["userInfo"]["code"], 884213);
    EXPECT_NE(HostController::getInstance().versionQuery().find(kUserId), std::string::npos)
        << "the version query carries the saved user id";

    // Only the port changes, which is enough to change the record's key. The record for the first
    // port remains but is not found.
    boot({}, {}, peer->port() + 1);
    EXPECT_FALSE(login().getLastUserInfo()) << "each gateway keeps its own record";
}

TEST_F(LoginFlowTest, APhoneLogsInByAnOldPlainTokenAndStoresItSealed) {
    startPeer();
    bootPhoneWithSavedToken(kToken);
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMN_EVT_LOGINSUCESS).empty(); }));
    // The peer gets the token exactly as it was saved, so a value without the prefix is used as it
    // is. The record checked at the end has been written again in sealed form.
    EXPECT_EQ(bodyOf(receivedOn("auth.authToken")[0])["token"], kToken);
    EXPECT_TRUE(receivedOn("auth.authAccount").empty());
    EXPECT_EQ(loginPanelOnScreen(), nullptr);
    EXPECT_EQ(storedRecord().find(kToken), std::string::npos);
}

// A refusal at start differs from one at a reconnect: there is no user to keep, so after the alert
// the player has to choose a login on the panel.
TEST_F(LoginFlowTest, ATokenRefusedAtStartAlertsAndOpensTheLoginPanel) {
    startPeer();
    bootPhoneWithSavedToken("stale-token");
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return alertShown(LoginController::TOKEN_REFUSED_TEXT); }));
    LoginPanel* panel = loginPanelOnScreen();
    ASSERT_NE(panel, nullptr);
    // The shell answers the switch-account marker: none cached, so the one-tap button alone.
    phone->shellSend({{"msgType", VudaraService::MSG::ID_DSEGETCACHESTRING}, {"value", ""}});
    ASSERT_TRUE(pumpUntil([panel] { return panel->button("btn_quick")->isVisible(); }));
    EXPECT_FALSE(panel->button("btn_wechat")->isVisible());
    EXPECT_EQ(login().getCurUser(), nullptr);
}

// Switching accounts leaves two traces, an emptied record and a marker held by the shell. The next
// start needs both: the empty record leads to the panel, and the marker decides which buttons it
// shows.
TEST_F(LoginFlowTest, AfterASwitchOfAccountTheNextStartOffersEveryLogin) {
    startPeer();
    bootPhoneWithSavedToken(kToken);
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMN_EVT_LOGINSUCESS).empty(); }));
    login().switchAccount();
    EXPECT_EQ(storedRecord(), "");
    const Json marker = {{"msgType", VudaraService::MSG::ID_DCESAVESTRING},
                         {"key", LoginController::SWITCH_VALUE},
                         {"value", LoginController::SWITCH_VALUE},
                         {"gameId", VudaraService::LOBBYID}};
    bool cached = false;
    // The shell gets other messages as well, so the whole list is searched. A match needs all four
    // fields to be equal, the game id included.
    for (const Json& m : phone->shellMessages()) cached = cached || m == marker;
    EXPECT_TRUE(cached) << "the shell keeps the switch marker";

    // Boots without writing a record, unlike the helper, which would put a token back and hide the
    // effect of the switch.
    boot({{"id", PLT_MW_ANDROID}}, [this] {
        phone = ScriptedNativeSide::install("android");
        phone->enableShell();
    });
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return loginPanelOnScreen() != nullptr; })) << "no record: the panel";
    // The one request is from the login before the switch, because the peer keeps its list across
    // the restart.
    EXPECT_TRUE(receivedOn("auth.authToken").size() == 1u) << "no token login after the switch";
    // An empty value here would bring up the one-tap button alone. The marker's value brings up
    // the phone and WeChat buttons too.
    phone->shellSend({{"msgType", VudaraService::MSG::ID_DSEGETCACHESTRING}, {"value", LoginController::SWITCH_VALUE}});
    LoginPanel* panel = loginPanelOnScreen();
    ASSERT_TRUE(pumpUntil([panel] { return panel->button("btn_tel")->isVisible(); }));
    EXPECT_TRUE(panel->button("btn_quick")->isVisible());
    EXPECT_TRUE(panel->button("btn_wechat")->isVisible());
}

TEST_F(LoginFlowTest, AKickPushEndsTheConnectionOnlyWhenItIsForThisClient) {
    startPeer();
    bootPhoneWithSavedToken(kToken);
    login().startLogin();
    ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMN_EVT_LOGINSUCESS).empty(); }));
    ASSERT_TRUE(waitForLobby());
    const std::string mine = PlatformManager::getInstance().getPlatformVersion();
    // Each push misses in a different way: the right project with a foreign platform, all
    // platforms but another project, and all platforms with no project named. Each has its own
    // text, so a push taken by mistake would show in the alerts.
    const Json ignored[] = {
        {{"project", "tuvo"}, {"isToAllPlat", false}, {"platform", "999999"}, {"content", "other platform"}},
        {{"project", "other"}, {"isToAllPlat", true}, {"content", "other project"}},
        {{"isToAllPlat", true}, {"content", "no project"}},
    };
    for (const Json& push : ignored) peer->push("connector.kickClient", push.dump());
    // Pushes arrive in order: once this one is handled, the others were.
    peer->push("connector.kickClient", Json{{"project", "tuvo"}, {"platform", mine}, {"content", "请更新"}}.dump());
    ASSERT_TRUE(pumpUntil([this] { return alertShown("请更新"); }));
    // Compares the whole list, so an extra alert from one of the earlier pushes would fail the
    // test even though the awaited one is shown.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"请更新"}) << "the others were not for this client";
    EXPECT_EQ(MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC), nullptr);
}

TEST_F(LoginFlowTest, TheDesktopIgnoresKickPushes) {
    startPeer();
    boot();
    loginByAccount();
    // The project matches and the push is meant for all platforms, so it has none of the
    // mismatches of the ignored pushes in the test above. The desktop must still stay connected.
    peer->push("connector.kickClient", Json{{"project", "tuvo"}, {"isToAllPlat", true}}.dump());
    // A question answered after the push shows the push was handled.
    bool answered = false;
    ReconnectController::getInstance().checkPlayingRoom([&answered](const Json&) { answered = true; });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_NE(MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC), nullptr);
}

// A sealed token that no longer opens, at a reconnect: the client logs in afresh with its
// account instead of staying connected without a login, and tells the player.
TEST_F(LoginFlowTest, ASavedTokenThatNoLongerOpensFallsBackToAFreshLoginOnReconnect) {
    startPeer();
    boot();
    loginByAccount();
    const auto [host, port] = HostController::getInstance().getK8sHost();
    // Must come out the same as the key the client builds. Otherwise the altered record would lie
    // unused beside the real one, and the token login would succeed.
    const std::string key = std::string(LoginController::CURUSER_KEY) + host + ":" + std::to_string(port);
    Json record = Json::parse(storedRecord());
    // The prefix is kept on purpose, so the value is taken for a sealed token and fails to open.
    // Without it, the text would count as a token in clear and be sent to the peer.
    record["token"] = std::string(TokenCipher::PREFIX) + "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=";
    // Only the store is changed, and the running client notices, so a reconnect takes the token
    // from the saved record and not from memory.
    director().getService<eng::KeyValueStore>().setStringForKey(key, record.dump());

    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([this] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() == 2; }));
    EXPECT_TRUE(receivedOn("auth.authToken").empty()) << "no token login with a token that did not open";
    EXPECT_EQ(receivedOn("auth.authAccount").size(), 2u);
    const std::vector<std::string> toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), LoginController::SAVED_LOGIN_LOST_TEXT), toasts.end());
    EXPECT_NE(storedRecord().find(TokenCipher::PREFIX), std::string::npos) << "the new token is saved sealed";
}

// Each state the key file of the saved token can be found in at a start. A key others could
// read is made private and used; anything else that is not our key ends on the login panel,
// and the next login saves its token again under a new key.
TEST_F(LoginFlowTest, EveryStateOfTheKeyFileEndsLoggedInOrOnTheLoginPanel) {
    namespace fs = std::filesystem;
    startPeer();
    const fs::path keyFile = dir_ / TokenCipher::KEY_FILE;
    struct Case {
        const char* what;
        // Runs between the login that seals the token and the restart that has to open it. An
        // ASSERT inside returns from the lambda only, so the case still goes on to its restart.
        std::function<void()> spoil;
        bool loggedIn;
    };
    const Case cases[] = {
        {"readable by others", [&] { fs::permissions(keyFile, fs::perms(0644)); }, true},
        {"a pipe",
         [&] {
             // The old file has to go first, because mkfifo fails on a path that exists. A plain
             // blocking open of a pipe for reading waits for a writer, so this case also shows
             // that the start does not hang.
             fs::remove(keyFile);
             ASSERT_EQ(::mkfifo(keyFile.c_str(), 0600), 0);
         },
         false},
        {"empty", [&] { fs::resize_file(keyFile, 0); }, false},
        {"a folder",
         [&] {
             fs::remove(keyFile);
             // Creating a folder inside makes the key path a folder that is not empty, which a
             // plain remove cannot delete.
             fs::create_directories(keyFile / "inside");
         },
         false},
        {"a dangling link",
         [&] {
             fs::remove(keyFile);
             // The link's target is never created, so a check that follows links reports no file
             // although the name is taken.
             fs::create_symlink(dir_ / "gone", keyFile);
         },
         false},
        // Root reads any file, so this one ends either way; it must end.
        {"unreadable", [&] { fs::permissions(keyFile, fs::perms::none); }, ::geteuid() == 0},
    };
    // The cases share one folder, and each round begins with the key file as the last one left it.
    // The login at the top of a round therefore also tests recovery from the state before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A login that saves the token sealed, under a key made anew if the last case broke it.
        bootPhoneWithSavedToken(kToken);
        // Counted after the boot, so only a login from this round can end the wait.
        const std::size_t logins = eventsNamed(CMN_EVT_LOGINSUCESS).size();
        login().startLogin();
        ASSERT_TRUE(pumpUntil([&] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() > logins; }));
        ASSERT_NE(storedRecord().find(TokenCipher::PREFIX), std::string::npos) << "the token is saved again";
        // symlink_status does not follow links. A link left in place with a new file behind it
        // would fail here, where fs::status would call it regular.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(keyFile)));

        c.spoil();
        const std::size_t tokens = receivedOn("auth.authToken").size();
        boot({{"id", PLT_MW_ANDROID}}, [this] {
            phone = ScriptedNativeSide::install("android");
            phone->enableShell();
        });
        const std::size_t before = eventsNamed(CMN_EVT_LOGINSUCESS).size();
        login().startLogin();
        if (c.loggedIn) {
            ASSERT_TRUE(pumpUntil([&] { return eventsNamed(CMN_EVT_LOGINSUCESS).size() > before; }));
            // The last request is read, not the first, because the peer's list grows over all
            // rounds.
            EXPECT_EQ(bodyOf(receivedOn("auth.authToken").back())["token"], kToken);
            // The mask keeps the bits of group and others: 0644 would leave 0044, while 0600
            // leaves nothing.
            EXPECT_EQ(fs::status(keyFile).permissions() & (fs::perms::group_all | fs::perms::others_all),
                      fs::perms::none)
                << "the key is the owner's alone again";
        } else {
            ASSERT_TRUE(pumpUntil([this] { return loginPanelOnScreen() != nullptr; }));
            EXPECT_EQ(receivedOn("auth.authToken").size(), tokens) << "no login with a token that did not open";
            EXPECT_EQ(login().getCurUser(), nullptr);
        }
    }
}

}  // namespace
