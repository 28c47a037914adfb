// Opening the sub-apps and messaging the chat app, on a scripted phone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/util/TimeUtils.h"
#include "engine/services/FileUtils.h"
#include "sdk/rn/RNAppManager.h"
#include "sdk/rn/ReactNativeUtil.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace fs = std::filesystem;

const RNAppConfig kIm{"im", "rnapp/im/", "im.zip", "index.bundle", "app"};
const RNAppConfig kEb{"eb", "rnapp/eb/", "eb.zip", "index.bundle", "webshell"};
const std::string kRnA = ReactNativeUtil::ANDROID_CLASS;
const std::string kRnI = ReactNativeUtil::IOS_CLASS;

class ReactNativeUtilTest : public eng::test::HeadlessDirectorTest {
protected:
    ReactNativeUtilTest() {
        writable_ =
            fs::temp_directory_path() / ("phz-rn-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(writable_);
        eng::test::HeadlessDirector::useWritableDir(director(), writable_.string());
    }
    ~ReactNativeUtilTest() override { fs::remove_all(writable_); }

    RNAppManager& apps(const std::vector<RNAppConfig>& configs) {
        return director().setService(std::make_unique<RNAppManager>(configs));
    }
    std::string installBundle(const RNAppConfig& app) {
        const fs::path path = writable_ / app.dir / app.bundle;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "bundle";
        return path.string();
    }
    NativeParams recording(Json fields = Json::object()) {
        return {std::move(fields), [this](const Json& ret, const Json&) { answers_.push_back(ret); }};
    }
    void tick() { headless.stepFrames(1); }

    fs::path writable_;
    std::vector<Json> answers_;
};

TEST_F(ReactNativeUtilTest, PlainOperationsReachTheRuntimeClassOnEachPhone) {
    using Op = void (*)(NativeParams);
    const std::vector<std::pair<const char*, Op>> ops{
        {"hideIM", ReactNativeUtil::hideIM},     {"queryStatusIM", ReactNativeUtil::queryStatusIM},
        {"closeApp", ReactNativeUtil::closeApp}, {"hideApp", ReactNativeUtil::hideApp},
        {"showApp", ReactNativeUtil::showApp},
    };
    for (const auto& [platform, cls] : {std::pair{"android", kRnA}, std::pair{"ios", kRnI}}) {
        auto phone = ScriptedNativeSide::install(platform);
        for (const auto& [method, op] : ops) {
            SCOPED_TRACE(std::string(platform) + " " + method);
            answers_.clear();
            phone->answerWith(cls, method, {{"done", method}});
            op(recording({{"id", 7}}));
            ASSERT_NE(phone->lastCall(cls, method), nullptr);
            EXPECT_EQ(phone->lastCall(cls, method)->params(), (Json{{"id", 7}}));
            EXPECT_TRUE(answers_.empty()) << "answers run on the next tick";
            tick();
            EXPECT_EQ(answers_, (std::vector<Json>{{{"done", method}}}));
        }
    }
    // The desktop has no runtime: nothing is sent and nothing answers.
    ScriptedNativeSide::install("windows");
    answers_.clear();
    for (const auto& [method, op] : ops) op(recording({{"id", 7}}));
    tick();
    EXPECT_TRUE(answers_.empty());
}

TEST_F(ReactNativeUtilTest, ShowIMCarriesTheBundleAndTheUserButTheTokenStaysOutOfTheLog) {
    auto phone = ScriptedNativeSide::install("android");
    phone->provide(kRnA, "showIM");
    RNAppManager& manager = apps({kIm});
    manager.setLaunchSource({[] {
                                 RNLaunchUser user;
                                 user.code = 123456;
                                 user.guid = "1001-7";
                                 user.token = "secret-login-token";
                                 user.avatar = "https://example.com/head.png";
                                 user.nickName = "Ann";
                                 return user;
                             },
                             [] { return std::string("2.3.4"); }});
    TimeUtils::setServerTime(1700000000123);
    const std::string bundle = installBundle(kIm);

    testing::internal::CaptureStdout();
    ReactNativeUtil::showIM(recording({{"extra", 1}}));
    const std::string log = testing::internal::GetCapturedStdout();

    const auto* call = phone->lastCall(kRnA, "showIM");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->params(), (Json{{"extra", 1},
                                    {"jsBundleFile", bundle},
                                    {"jsMainComponentName", "app"},
                                    {"launchOptions",
                                     {{"code", 123456},
                                      {"guid", "1001-7"},
                                      {"token", "secret-login-token"},
                                      {"avatar", "https://example.com/head.png"},
                                      {"nickName", "Ann"},
                                      {"time", 1700000000},
                                      {"env", nullptr},
                                      {"clientVersion", "2.3.4"}}}}));
    EXPECT_NE(call->session(), 0);
    EXPECT_NE(log.find("ReactNativeUtil.showIM"), std::string::npos);
    EXPECT_EQ(log.find("secret-login-token"), std::string::npos);

    // openApp logs its parameters, with the secrets masked.
    testing::internal::CaptureStdout();
    ReactNativeUtil::openApp(recording({{"launchOptions", {{"token", "secret-login-token"}, {"uri", "u"}}}}));
    const std::string openLog = testing::internal::GetCapturedStdout();
    EXPECT_NE(openLog.find("\"uri\":\"u\""), std::string::npos) << openLog;
    EXPECT_EQ(openLog.find("secret-login-token"), std::string::npos);
}

TEST_F(ReactNativeUtilTest, MissingSubAppsAnswerOnTheNextTick) {
    auto phone = ScriptedNativeSide::install("android");
    for (const char* m : {"showIM", "launchIM", "openApp"}) phone->provide(kRnA, m);
    apps({});
    ReactNativeUtil::showIM(recording());
    ReactNativeUtil::launchIM(recording());
    EXPECT_TRUE(answers_.empty());
    tick();
    EXPECT_EQ(answers_, (std::vector<Json>{"该 App 不存在", false}));
    EXPECT_TRUE(phone->callsTo(kRnA, "showIM").empty());
    EXPECT_TRUE(phone->callsTo(kRnA, "launchIM").empty());

    // A web page without the web shell still asks the runtime, without bundle fields.
    ReactNativeUtil::showWebView(recording({{"uri", "https://example.com/rule"}}));
    const auto* call = phone->lastCall(kRnA, "openApp");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->params(), (Json{{"launchOptions",
                                     {{"uri", "https://example.com/rule"},
                                      {"appIconUrl", RNAppConfigs::COMMON_GAME_ICON_URL},
                                      {"clientVersion", RNAppManager::DEFAULT_CLIENT_VERSION}}}}));
}

TEST_F(ReactNativeUtilTest, ReadySubAppsOpenWithWhatTheyHave) {
    auto phone = ScriptedNativeSide::install("ios");
    for (const char* m : {"launchIM", "openApp"}) phone->provide(kRnI, m);
    apps({kIm, kEb});
    const std::string bundle = installBundle(kIm);

    ReactNativeUtil::launchIM(recording());
    ASSERT_NE(phone->lastCall(kRnI, "launchIM"), nullptr);
    EXPECT_EQ(phone->lastCall(kRnI, "launchIM")->params(),
              (Json{{"jsBundleFile", bundle}, {"jsMainComponentName", "app"}, {"launchOptions", Json::object()}}));
    EXPECT_EQ(phone->lastCall(kRnI, "launchIM")->args, (Json{{"strjson", phone->lastCall(kRnI, "launchIM")->text}}));

    // The web shell has no bundle anywhere: the field stays out.
    ReactNativeUtil::openAppWithName("eb", recording({{"jsBundleFile", "stale"}, {"launchOptions", {{"uri", "x"}}}}));
    EXPECT_EQ(phone->lastCall(kRnI, "openApp")->params(),
              (Json{{"jsMainComponentName", "webshell"}, {"launchOptions", {{"uri", "x"}}}}));
}

TEST_F(ReactNativeUtilTest, AnOrientationTurnsTheScreenBeforeTheAppOpens) {
    auto phone = ScriptedNativeSide::install("android");
    const std::string orientation = "com/mirowa/sdk/general/OrientationUtils";
    phone->provide(orientation, "changeOrientation");
    phone->answerWith(kRnA, "openApp", {{"id", 5}});
    ReactNativeUtil::openApp(recording({{"jsMainComponentName", "demo"}, {"orientation", "portrait"}}));
    ASSERT_NE(phone->lastCall(orientation, "changeOrientation"), nullptr);
    EXPECT_EQ(phone->lastCall(orientation, "changeOrientation")->params(), (Json{{"orientation", "portrait"}}));
    EXPECT_TRUE(phone->callsTo(kRnA, "openApp").empty()) << "not before the turn is done";

    phone->answer(phone->lastCall(orientation, "changeOrientation")->session(), nullptr);
    tick();
    ASSERT_NE(phone->lastCall(kRnA, "openApp"), nullptr);
    EXPECT_EQ(phone->lastCall(kRnA, "openApp")->params(), (Json{{"jsMainComponentName", "demo"}}));
    tick();
    EXPECT_EQ(answers_, (std::vector<Json>{{{"id", 5}}}));
}

TEST_F(ReactNativeUtilTest, PushesAndRequestsToTheChatApp) {
    auto phone = ScriptedNativeSide::install("android");
    phone->provide(kRnA, "__GAME_TO_IM__");
    std::vector<Json> reps;
    ReactNativeUtil::pushToIM("enterBackground", Json::object());
    ReactNativeUtil::requestToIM("ask", {{"q", 1}}, [&](const Json& rep) { reps.push_back(rep); });
    const std::vector<Json> sent = phone->toIM();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Json{{"action", "push"}, {"cmd", "enterBackground"}, {"params", {{"req", Json::object()}}}}));
    EXPECT_EQ(sent[1]["action"], "request");
    EXPECT_EQ(sent[1]["cmd"], "ask");
    EXPECT_EQ(sent[1]["params"], (Json{{"req", {{"q", 1}}}}));
    const int64_t session = sent[1]["session"].get<int64_t>();
    EXPECT_GT(session, 0);

    phone->imResponse(session + 1, "ask", {{"a", 0}});
    phone->imResponse(session, "ask", {{"a", 2}});
    EXPECT_EQ(reps, (std::vector<Json>{{{"a", 2}}})) << "a response is handled inside the native call";
}

}  // namespace
