// The version chain against the peer's HTTP side: what the query carries, how a reply sets the
// stream metadata or stops the start, the fallback order and the environment switch.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/HostController.h"
#include "config/BuildSettings.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformManager.h"
#include "sdk/rn/RNAppManager.h"
#include "sdk/rn/ReactNativeUtil.h"
#include "support/PeerHttpFixture.h"
#include "support/ResTestFiles.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// Runs HostController's start-up chain against routes the peer serves and records how each run
// ends. A test first prepares addresses, stored values and routes; the first hosts() call then
// builds the controller and runChain() starts it and pumps. The outcome lands in one recorder:
// `checked` when the start goes on, `newApp` when a new package is wanted, `stopped` for
// maintenance. Metadata, host addresses and switches are read back from the shared services. A
// test that runs several chains resets hosts_ and clears the recorders its checks and runChain()
// look at.
class HostControllerTest : public peer_test::PeerHttpFixture {
protected:
    // Gives the client version 1.2.3, which the tests meet as 10203, and build 7. The host
    // addresses are written after init(), so these values stand whatever init() put there.
    // HOST_ENV "test" is the environment expected in the metadata when no reply names another.
    HostControllerTest() {
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["versionName"] = "1.2.3";
        edition.fields["build"] = 7;
        PlatformManager& platform = PlatformManager::getInstance();
        platform.setEdition(std::move(edition));
        platform.init();
        platform.hostGlobals().HOST_WEB_URL = url("/web/");
        platform.hostGlobals().HOST_CONFIG_URL = url("/cfg/");
        platform.hostGlobals().HOST_ENV = "test";
        // A stand-in for the maintenance panel records the text it is opened with.
        ViewRegistry::registerPanel(HostController::SERVER_STOP_PANEL, [this](const Json& args) {
            stopped.push_back(args.value("msg", ""));
            // No panel is built; the recorded text is the only trace a maintenance stop leaves for
            // the tests.
            return std::unique_ptr<BasePanel>();
        });
        EventUtils::registeEventListener("HostControllerTest", CORE_SHOW_TOAST,
                                         [this](const Json& e) { toasts.push_back(e["data"]["str"]); });
    }
    // The listener's lambda holds `this`, so it has to go before the fixture does. The name must
    // match the one used at registration.
    ~HostControllerTest() override { EventUtils::removeAllListeners("HostControllerTest"); }

    // Builds the controller on first use, so a test can still change the store and the host
    // addresses beforehand. Setting hosts_ to null makes the next call install a new controller
    // with its own hooks. The first hook receives the accepted content, the second the download
    // address, and the third is left empty.
    HostController& hosts() {
        if (!hosts_) {
            HostController::Settings settings;
            settings.fallbackBase = fallback;
            director().setService(std::make_unique<HostController>(director(), settings));
            hosts_ = &HostController::getInstance();
            hosts_->setUpdateHooks({[this](const Json& content) { checked.push_back(content); },
                                    [this](const std::string& url) { newApp.push_back(url); },
                                    {}});
        }
        return *hosts_;
    }
    // Wraps the content in the envelope of a successful reply, code 0, so a test spells out only
    // the fields it is about.
    static std::string reply(const Json& content) { return Json{{"code", 0}, {"content", content}}.dump(); }
    // Adds one POST route with a JSON content type. Tests call it next to other routes() calls and
    // count on the earlier routes still answering.
    void versionRoute(const std::string& path, const std::string& body, int status = 200) {
        routes(Json{{"http", Json::array({{{"method", "POST"},
                                           {"path", path},
                                           {"status", status},
                                           {"body", body},
                                           {"contentType", "application/json"}}})}}
                   .dump());
    }
    // Runs the chain until it has ended one way or the other.
    void runChain() {
        // The wait ends as soon as one recorder is filled, so an entry left from an earlier run
        // would end it before the new chain has done anything. Loops therefore clear their
        // recorders first.
        hosts().initWeb();
        pumpUntil([this] { return !checked.empty() || !newApp.empty() || !stopped.empty() || configGivenUp(); });
    }
    // Counts requests that reached the peer, not replies the client has handled, so it can turn
    // true while the last reply is still on its way. It looks at /cfg/ only; tests that move the
    // config address need another condition.
    bool configGivenUp() { return receivedOn("/cfg/config/config.txt").size() >= HostController::kConfigAttempts; }
    // Pairs the two parallel lists by index, which needs a value for every key. The map makes
    // comparisons independent of the order the entries were set in, and asking for an absent key
    // yields an empty text.
    std::map<std::string, std::string> metadata() {
        const auto& center = MessageCenter::getInstance();
        std::map<std::string, std::string> out;
        for (std::size_t i = 0; i < center.getMetaKeys().size(); ++i)
            out[center.getMetaKeys()[i]] = center.getMetaValues()[i];
        return out;
    }
    eng::KeyValueStore& store() { return director().getService<eng::KeyValueStore>(); }

    res_test::ResTestFiles files{director()};
    // Read when hosts() builds a controller, so a change reaches only the next one built.
    std::string fallback = url("/ip/");
    // Not owned: the director holds the service. Null means that hosts() has to build one.
    HostController* hosts_ = nullptr;
    // Contents handed to the go-on hook. A size of 1 shows both that the start went on and that it
    // did so just once.
    std::vector<Json> checked;
    std::vector<std::string> newApp;
    std::vector<std::string> toasts;
    std::vector<std::string> stopped;
};

TEST_F(HostControllerTest, AnAcceptedReplySetsTheMetadataAndTheGateway) {
    // Json turns a braced list of pairs that begin with a text into an object and other lists into
    // an array. So `customer` and `others` become objects here, while `cdns` and `funcs` become
    // arrays, the latter mixing a text id and a number id.
    versionRoute("/web/version", reply({{"status", 0},
                                        {"app_ver", "10203"},
                                        {"env", "beta"},
                                        {"k8sServer", "gw.example"},
                                        {"k8sPort", 50100},
                                        {"cdns", {"https://cdn1/", "https://cdn2/"}},
                                        {"customer", {{"normalUrl", "https://help/"}}},
                                        {"others", {{"logUrl", "https://log/"}, {"base", url("/apps/")}}},
                                        {"funcs", {"1009", 1011}}}));
    // Read before the chain runs, so the later checks can show that the reply changed the log
    // address and that it did not have this value from the start.
    const std::string builtInLog = hosts().getLogUrl();
    runChain();
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_TRUE(newApp.empty()) << "an app_ver equal to the client's continues";
    EXPECT_EQ(metadata(), (std::map<std::string, std::string>{
                              {"env", "beta"},
                              {"authcode", BuildSettings::gatewayAuthCode()},
                              {"gameid", std::to_string(PlatformManager::getInstance().getGameId())},
                              {"platformid", std::to_string(PlatformManager::getInstance().getPlatformId())},
                              {"channelid", std::to_string(PlatformManager::getInstance().getPlatform())}}));
    EXPECT_EQ(hosts().getK8sHost(), (std::pair<std::string, int>{"gw.example", 50100}));
    EXPECT_EQ(hosts().getHotUrl(), "https://cdn1/");
    EXPECT_EQ(hosts().getHelpUrl(), "https://help/");
    EXPECT_NE(builtInLog, "https://log/");
    EXPECT_EQ(hosts().getLogUrl(), "https://log/");
    EXPECT_EQ(PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL, url("/apps/"));
    EXPECT_FALSE(FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::CUSTOMER_HELPER));
    EXPECT_FALSE(FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::IM_CHAT));
    // The first address answered, so the fallback must not have been asked at all.
    EXPECT_TRUE(receivedOn("/ip/version").empty());
}

TEST_F(HostControllerTest, TheVersionScenarioAnswersFromTheFallbackAddress) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/version.json");
    routes(std::string(std::istreambuf_iterator<char>(file), {}));
    runChain();
    // The web address has no usable answer here, so the chain spends all its version attempts
    // there before it turns to the fallback. The config file stays unasked because the fallback's
    // reply is accepted.
    EXPECT_EQ(receivedOn("/web/version").size(), static_cast<std::size_t>(HostController::kVersionAttempts));
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(metadata()["env"], "test");
    EXPECT_EQ(hosts().getK8sHost(), (std::pair<std::string, int>{"127.0.0.1", 50062}));
    EXPECT_FALSE(FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::IM_CHAT));
    EXPECT_TRUE(receivedOn("/cfg/config/config.txt").empty());
}

TEST_F(HostControllerTest, QueryValuesArriveIntactAndInOrder) {
    // The stored environment takes the place of "test" in the query. Its `&` and `=` would split
    // the value into extra parameters if it were not escaped, and the Chinese text checks that
    // bytes beyond ASCII survive too.
    store().setStringForKey(HostController::ENV_KEY, "测试&build=9=x");
    hosts().setSavedUserIdSource([] { return std::string("42&white=1"); });
    versionRoute("/web/version", reply({{"status", 0}}));
    runChain();
    const auto got = receivedOn("/web/version");
    ASSERT_EQ(got.size(), 1u);
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    // The vector keeps the order of arrival, which the map loses by sorting its keys. Comparing
    // the whole key list also shows that the `&white=1` inside the user id did not become a
    // parameter of its own.
    for (const auto& [k, v] : got[0].params) {
        keys.push_back(k);
        values[k] = v;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"game", "env", "platform", "extend", "build"}));
    EXPECT_EQ(values["game"], "tuvo");
    EXPECT_EQ(values["env"], "测试&build=9=x");
    EXPECT_EQ(values["build"], "7");
    const std::string& extend = values["extend"];
    // `extend` ends with the version number and the saved user id. If "_10203_" were absent,
    // rfind() would give npos and substr() would throw, which fails the test as well.
    EXPECT_EQ(extend.substr(extend.rfind("_10203_")), "_10203_42&white=1");
}

TEST_F(HostControllerTest, TheServerStateDecidesWhetherTheStartGoesOn) {
    struct Case {
        Json status;
        bool whitelist;
        bool goesOn;
    };
    // Status 0 goes on for everybody, and 1 only with the whitelist mark. Status 2 and a missing
    // status stop even a whitelisted client. The text "0" counts like the number.
    const Case cases[] = {{0, false, true}, {1, true, true},        {1, false, false},
                          {2, true, false}, {nullptr, true, false}, {"0", false, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.dump() + (c.whitelist ? " white" : ""));
        // MessageCenter outlives the pass, so metadata set by an accepted case would still be
        // there when the next, stopped case expects none.
        MessageCenter::getInstance().setMetaDatas({}, {});
        hosts_ = nullptr;
        checked.clear();
        stopped.clear();
        store().setStringForKey(HostController::WHITE_KEY, c.whitelist ? HostController::Settings{}.whitelistMark : "");
        Json content = {{"stopMsg", "停服"}};
        // Null in the table means the field is left out of the reply, not sent as null.
        if (!c.status.is_null()) content["status"] = c.status;
        // Each case gets its own path, such as /s1/ and then /s2/, so a route added for an earlier
        // case cannot answer a later one.
        const std::string path = "/s" + std::to_string(++n) + "/";
        versionRoute(path + "version", reply(content));
        PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = url(path);
        runChain();
        EXPECT_EQ(checked.size(), c.goesOn ? 1u : 0u);
        EXPECT_EQ(stopped, c.goesOn ? std::vector<std::string>{} : std::vector<std::string>{"停服"});
        EXPECT_EQ(metadata().empty(), !c.goesOn) << "maintenance sets no metadata";
    }
}

TEST_F(HostControllerTest, OnlyAStrictlyHigherAppVersionStartsTheNewPackage) {
    // 10204 is just one above the client's 10203. The equal case is covered by the accepted reply
    // above, where the chain goes on. Here it ends at the download address, before any metadata is
    // set.
    versionRoute("/web/version", reply({{"status", 0}, {"app_ver", 10204}, {"downloadUrl", "https://pkg/app.apk"}}));
    runChain();
    EXPECT_EQ(newApp, (std::vector<std::string>{"https://pkg/app.apk"}));
    EXPECT_TRUE(checked.empty());
    EXPECT_TRUE(metadata().empty());
}

TEST_F(HostControllerTest, AnOlderReleasedBuildPutsOnlyAnIPhoneIntoReviewMode) {
    for (const char* phone : {"android", "ios"}) {
        SCOPED_TRACE(phone);
        const bool ios = std::string(phone) == "ios";
        // Kept in a local so that the chosen platform side lives through the whole pass, checks
        // included.
        auto side = ScriptedNativeSide::install(phone);
        hosts_ = nullptr;
        checked.clear();
        PlatformManager& platform = PlatformManager::getInstance();
        // The Android pass leaves the config address at /apps/. Without the reset the iOS pass,
        // which expects /cfg/ to be kept, would fail on that leftover. The review flag is cleared
        // for the same reason.
        platform.setReview(false);
        platform.hostGlobals().HOST_CONFIG_URL = url("/cfg/");
        const std::string path = std::string("/") + phone + "/";
        platform.hostGlobals().HOST_WEB_URL = url(path);
        versionRoute(
            path + "version",
            reply({{"status", 0}, {"build", "6"}, {"env", "production"}, {"others", {{"base", url("/apps/")}}}}));
        runChain();
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(platform.isIOSReview(), ios);
        EXPECT_EQ(metadata()["env"], ios ? "beta" : "production");
        EXPECT_EQ(platform.hostGlobals().HOST_CONFIG_URL, ios ? url("/cfg/") : url("/apps/"))
            << "review mode keeps the config address";
    }
}

TEST_F(HostControllerTest, AMaintenanceReplyWithoutTextShowsTheDefault) {
    versionRoute("/web/version", reply({{"status", 2}}));
    runChain();
    // The reply carries no stopMsg, so the text must come from the client itself.
    EXPECT_EQ(stopped, (std::vector<std::string>{"服务器维护中"}));
}

TEST_F(HostControllerTest, FailuresFallBackToTheAddressAndThenToTheConfigFile) {
    // The two failures differ on purpose: status 500 is tried again up to the attempt limit, while
    // a delivered body that does not parse gives up on that address after one request.
    versionRoute("/web/version", "", 500);
    versionRoute("/ip/version", "not json at all");
    routes(R"({"http": [{"path": "/cfg/config/config.txt", "contentType": "application/json",
                         "body": "{\"server\":\"plain.example\",\"port\":9000,\"k8sServer\":\"gw2\",\"k8sPort\":50070,\"cdns\":[\"https://c/\"]}"}]})");
    runChain();
    EXPECT_EQ(receivedOn("/web/version").size(), static_cast<std::size_t>(HostController::kVersionAttempts));
    EXPECT_EQ(receivedOn("/ip/version").size(), 1u) << "a reply that is no JSON moves on at once";
    ASSERT_EQ(checked.size(), 1u);
    // The config file carries two address pairs: k8sServer with k8sPort feeds getK8sHost(), and
    // server with port feeds getGameHost(). It names no env and no funcs, so the environment stays
    // "test" and the switch stays open.
    EXPECT_EQ(hosts().getK8sHost(), (std::pair<std::string, int>{"gw2", 50070}));
    EXPECT_EQ(hosts().getGameHost(), (std::pair<std::string, int>{"plain.example", 9000}));
    EXPECT_EQ(metadata()["env"], "test");
    EXPECT_TRUE(FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::CUSTOMER_HELPER));
}

TEST_F(HostControllerTest, AnEmptyWebBaseAsksTheFallbackFirstAndEveryFailureEndsAtTheConfigFile) {
    // With no web base the chain begins at the fallback, which then gets the full number of
    // version attempts, and the config file gets its own number after that.
    PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = "";
    versionRoute("/ip/version", "", 503);
    routes(R"({"http": [{"path": "/cfg/config/config.txt", "status": 404}]})");
    runChain();
    EXPECT_TRUE(receivedOn("/web/version").empty());
    EXPECT_EQ(receivedOn("/ip/version").size(), static_cast<std::size_t>(HostController::kVersionAttempts));
    EXPECT_EQ(receivedOn("/cfg/config/config.txt").size(), static_cast<std::size_t>(HostController::kConfigAttempts));
    // runChain() may return once the peer has seen the last config request. These frames let the
    // client handle that reply, so a hook called by mistake would show in the checks below.
    headless.stepFrames(3);
    EXPECT_TRUE(checked.empty());
    EXPECT_TRUE(newApp.empty());
    EXPECT_TRUE(stopped.empty());
}

TEST_F(HostControllerTest, AnHttpsBaseIsNeverFollowedByPlainRequests) {
    // The peer speaks plain HTTP, so every https try fails; none may reach it in clear.
    PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = "https://127.0.0.1:1/";
    versionRoute("/ip/version", reply({{"status", 0}}));
    // Started directly, because this chain is expected to meet none of the end conditions
    // runChain() waits for.
    hosts().initWeb();
    headless.advance(3.0);
    // The condition never holds, so the pump runs for its whole time limit. Absence can only be
    // checked after giving stray requests the time to arrive. The fallback and config addresses
    // are both plain HTTP here, and neither may be used.
    pumpUntil([] { return false; });
    EXPECT_TRUE(receivedOn("/ip/version").empty());
    EXPECT_TRUE(receivedOn("/cfg/config/config.txt").empty());
    EXPECT_TRUE(checked.empty());
}

TEST_F(HostControllerTest, TheEnvironmentSwitchChecksItsCodeFirstAndRestartsAfterASecond) {
    const std::string code = BuildSettings::envSwitchCode();
    // Each call gets one check further. The first has a bad code and an unknown environment, and
    // the toast about the code shows which is checked first. The second fails on the name, the
    // third because "test" is already current.
    hosts().changeEnv("wrong", "nowhere", false);
    hosts().changeEnv(code, "nowhere", false);
    hosts().changeEnv(code, "test", false);
    EXPECT_EQ(toasts, (std::vector<std::string>{"切换环境失败，没有权限", "环境不存在", "选择环境与当前环境相同"}));
    EXPECT_TRUE(store().getStringForKey(HostController::ENV_KEY).empty());

    toasts.clear();
    // The same environment that was refused a moment ago is accepted when the whitelist is asked
    // for with it.
    hosts().changeEnv(code, "test", true);
    EXPECT_EQ(toasts, (std::vector<std::string>{"进入白名单模式", "切换成功，1秒中后重启"}));
    EXPECT_EQ(store().getStringForKey(HostController::ENV_KEY), "test");
    const std::string mark = store().getStringForKey(HostController::WHITE_KEY);
    EXPECT_FALSE(mark.empty());
    EXPECT_NE(mark, code) << "the access code is never stored";
    EXPECT_TRUE(hosts().checkIsTest());
    EXPECT_NE(hosts().versionQuery().find("white="), std::string::npos);

    // After 0.5 s the restart must still be pending; another 0.6 s brings the total to 1.1 s, past
    // the announced second.
    headless.advance(0.5);
    EXPECT_FALSE(director().isRestartRequested());
    headless.advance(0.6);
    EXPECT_TRUE(director().isRestartRequested());
}

TEST_F(HostControllerTest, TheWhitelistCodeTravelsButIsNeverLogged) {
    store().setStringForKey(HostController::WHITE_KEY, HostController::Settings{}.whitelistMark);
    versionRoute("/web/version", reply({{"status", 0}}));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    runChain();
    // Both captures are closed before the first ASSERT, which could otherwise leave the test with
    // the output still redirected.
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_EQ(checked.size(), 1u);
    const auto got = receivedOn("/web/version");
    ASSERT_EQ(got.size(), 1u);
    bool sent = false;
    for (const auto& [k, v] : got[0].params) sent |= k == "white" && v == BuildSettings::whitelistCode();
    EXPECT_TRUE(sent);
    // Shows that something was logged at all; without it an empty log would satisfy the two checks
    // that follow.
    EXPECT_NE(printed.find("version"), std::string::npos) << "the request is logged";
    EXPECT_EQ(printed.find(BuildSettings::whitelistCode()), std::string::npos);
    EXPECT_EQ(printed.find(BuildSettings::gatewayAuthCode()), std::string::npos);
}

TEST_F(HostControllerTest, AnOldStoreHoldingTheAccessCodeIsRewrittenAsTheMark) {
    store().setStringForKey(HostController::WHITE_KEY, BuildSettings::envSwitchCode());
    // The old value still counts as whitelisted, and by the time this call has answered the store
    // must hold the mark in its place.
    EXPECT_TRUE(hosts().checkIsTest());
    EXPECT_EQ(store().getStringForKey(HostController::WHITE_KEY), HostController::Settings{}.whitelistMark);
}

TEST_F(HostControllerTest, TheReplysBaseStartsTheSubAppsCheckOnce) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/rnapp.json");
    routes(std::string(std::istreambuf_iterator<char>(file), {}));
    // The chat app of an earlier run is the version the scenario announces.
    auto& files = director().getService<eng::FileUtils>();
    // The writable path has to be set before the profile is written, so that it lands in the
    // scratch directory, and both must precede the chain, whose reply starts the sub-app check.
    // This local hides the fixture member of the same name.
    files.setWritablePath(scratchPath("w"));
    ASSERT_TRUE(files.writeStringToFile(R"({"md5":"4c1f0e2a9b7d6c5e8f3a2b1c0d9e8f7a"})", "rnapp/im/profile.json"));
    versionRoute("/web/version", reply({{"status", 0}, {"env", "test"}, {"others", {{"base", url("/apps/")}}}}));
    runChain();
    RNAppManager& apps = RNAppManager::getInstance();
    ASSERT_TRUE(apps.isInit());
    EXPECT_EQ(apps.env(), std::optional<std::string>("test"));
    RNApp& im = *apps.findWithName("im");
    RNApp& eb = *apps.findWithName("eb");
    // Waits for both apps to settle: `eb` fails after three requests for its profile, while `im`
    // finds its installed md5 equal to the announced one and fetches no package.
    ASSERT_TRUE(pumpUntil([&] { return eb.getStatus() == RNApp::FAILED && im.getStatus() == RNApp::IDLE; }));
    EXPECT_EQ(receivedOn("/apps/rnapp/eb/android/test/profile.json").size(), 3u);
    EXPECT_TRUE(receivedOn("/apps/rnapp/im/android/test/im.zip").empty()) << "the installed version is current";

    std::vector<Json> answers;
    ReactNativeUtil::showWebView(
        {{{"uri", "https://example.com/help"}}, [&](const Json& a, const Json&) { answers.push_back(a); }});
    // One frame is stepped before the answers are read, without moving virtual time.
    director().step(0.f);
    EXPECT_EQ(answers, std::vector<Json>{"下载资源失败"});

    // A second version reply starts nothing again.
    const std::size_t asked = receivedOn("/apps/rnapp/im/android/test/profile.json").size();
    // Hands over a second content directly, with the same base as the first. The request count
    // taken just before must stay as it was.
    hosts().setGameInfo(Json{{"others", {{"base", url("/apps/")}}}});
    director().step(0.f);
    EXPECT_EQ(receivedOn("/apps/rnapp/im/android/test/profile.json").size(), asked);
}

// Nested empty arrays: a depth of 3 gives "[[[]]]". The text is twice as long as the depth, so a
// million levels make two million characters.
std::string deep(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Replies of a wrong or hostile server at the version and the config address: each ends on
// the path a reply that does not parse takes (the next address, then the config file, then its
// alert), or is taken with the fields of wrong kinds ignored; the client goes on either way.
TEST_F(HostControllerTest, HostileVersionAndConfigRepliesEndOnTheErrorPath) {
    const std::string config = R"({"server":"plain.example","port":9000,"k8sServer":"gw2","k8sPort":50070})";
    // The fallback answers 404 throughout this test, so a refused version reply can only lead on
    // to the config file.
    routes(R"({"http": [{"path": "/ip/version", "method": "POST", "status": 404}]})");
    struct Case {
        const char* what;
        Json route;  // without its path
        bool versionTaken;
    };
    // Only the last case is taken as a version reply, since its wrong kinds sit inside an
    // otherwise valid content. In "wrong kinds" the content itself is an array, which refuses the
    // whole reply. The huge body is 17 << 20, or 17825792 bytes.
    const Json ok = {{"code", 0}};
    const Case cases[] = {
        {"deep customer", {{"body", R"({"code":0,"content":{"status":0,"customer":)" + deep(1000000) + "}}"}}, false},
        {"deep others", {{"body", R"({"code":0,"content":{"status":0,"others":)" + deep(100000) + "}}"}}, false},
        {"huge", {{"bodySize", (17 << 20)}}, false},
        {"truncated", {{"body", reply({{"status", 0}, {"env", "beta"}})}, {"cutMidway", true}}, false},
        {"wrong kinds", {{"body", R"({"code":"0","content":[1,2]})"}}, false},
        {"fields of wrong kinds",
         {{"body",
           reply({{"status", 0}, {"customer", 5}, {"others", Json::array()}, {"k8sPort", "x"}, {"cdns", {{"a", 1}}}})}},
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosts_ = nullptr;
        checked.clear();
        const std::string base = "/h" + std::to_string(++n) + "/";
        Json route = c.route;
        route["path"] = base + "version";
        route["method"] = "POST";
        route["contentType"] = "application/json";
        routes(Json{{"http", {route}}}.dump());
        // The additional pair of braces makes `http` an array holding one object; with one pair
        // less it would be a bare object.
        routes(Json{{"http", {{{"path", base + "cfg/config/config.txt"}, {"body", config}}}}}.dump());
        PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = url(base);
        PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL = url(base + "cfg/");
        hosts().initWeb();
        ASSERT_TRUE(pumpUntil([this] { return !checked.empty(); }));
        ASSERT_EQ(checked.size(), 1u);
        // Only the config file has a "server" field, so its presence in the content tells which of
        // the two sources the start went on with. The dump is cut to keep a failure message
        // readable.
        EXPECT_EQ(checked[0].contains("server"), !c.versionTaken) << checked[0].dump().substr(0, 200);
    }
    // The config file itself from such a server: the start stops at its alert, nothing taken.
    const std::string configCases[] = {"[" + deep(1000000) + "]", R"({"server":)" + deep(600) + "}", "[1]", "{"};
    // The bodies are an array nested past a million levels, an object whose server is 600 arrays
    // deep, valid JSON that is no object, and an object that never closes. Version requests fail
    // with 500 and then 404, so each run reaches the config file.
    for (const std::string& body : configCases) {
        hosts_ = nullptr;
        checked.clear();
        const std::string base = "/c" + std::to_string(++n) + "/";
        routes(Json{{"http", {{{"path", base + "version"}, {"method", "POST"}, {"status", 500}}}}}.dump());
        routes(Json{{"http", {{{"path", base + "cfg/config/config.txt"}, {"body", body}}}}}.dump());
        PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = url(base);
        PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL = url(base + "cfg/");
        hosts().initWeb();
        ASSERT_TRUE(pumpUntil([&] { return !receivedOn(base + "cfg/config/config.txt").empty(); }));
        // The wait above ends when the first config request arrives. The extra frames give the
        // client time to handle the body, so that content taken by mistake would appear in
        // `checked`.
        headless.stepFrames(30);
        EXPECT_TRUE(checked.empty()) << body.substr(0, 40);
    }
}

// A maintenance text of megabytes is cut to what a panel shows before any panel gets it.
TEST_F(HostControllerTest, AHugeMaintenanceTextIsCutForThePanel) {
    versionRoute("/web/version", reply({{"status", 2}, {"stopMsg", std::string(6 << 20, 'x')}}));
    runChain();
    ASSERT_EQ(stopped.size(), 1u);
    // Of 6291456 characters sent, PANEL_TEXT_CHARS remain, followed by three dots that come on top
    // of that limit.
    EXPECT_EQ(stopped[0], std::string(StringUtil::PANEL_TEXT_CHARS, 'x') + "...");
}

}  // namespace
