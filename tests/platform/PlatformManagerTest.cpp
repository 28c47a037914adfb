/*
 * Runs the platform manager as different channels and checks what each makes of identity, login,
 * payment, reporting and exit. A test may first put a scripted phone behind the native bridge,
 * then sets an edition and runs init; the phone has to come first, because init already sends
 * calls across the bridge. For a store SDK the test finds the session of the last recorded call,
 * answers it, and steps one frame so that the answer reaches the manager. The tests at the end
 * check the channel and lobby tables alone, without a director.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "config/CoreEventDefines.h"
#include "config/PlatformSettings.h"
#include "core/event/EventUtils.h"
#include "core/util/ScheduleUtils.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformAppstore.h"
#include "platform/PlatformManager.h"
#include "sdk/mwone/MWOneSdkUtils.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

constexpr const char* kMwOne = MWOneSdkUtils::CLASS;
constexpr const char* kAppStore = "AppstorePayUtils";

// An edition of the shipped kind with another channel.
PlatformEdition editionFor(int channel) {
    PlatformEdition edition = PlatformEdition::shipped();
    // Only the channel id differs; the other fields and the edition's own init stay as shipped,
    // which matters where a test checks the SDK identifiers.
    edition.fields["id"] = channel;
    return edition;
}

class PlatformManagerTest : public eng::test::HeadlessDirectorTest {
protected:
    PlatformManagerTest() {
        ScheduleUtils::getInstance().init(scene());
        // A fixed seed makes draws taken from std::rand the same in each run.
        std::srand(7);
    }
    // The listeners hold pointers into counts_, so they have to be gone before the fixture's
    // members are destroyed.
    ~PlatformManagerTest() override { EventUtils::removeAllListeners("PlatformManagerTest"); }

    PlatformManager& manager() { return PlatformManager::getInstance(); }
    // Puts a phone of that platform behind the bridge; without a call the desktop answers.
    ScriptedNativeSide& phone(const std::string& platform) {
        phone_ = ScriptedNativeSide::install(platform);
        return *phone_;
    }
    // Passing std::nullopt stands for a build that has no edition. The edition is set before init,
    // which picks the channel from it.
    PlatformManager& initWith(std::optional<PlatformEdition> edition) {
        manager().setEdition(std::move(edition));
        manager().init();
        return manager();
    }
    // Works only for a login that answers before it returns: the callback writes to a local
    // variable. If no answer has come by then the result is a null Json. A login that waits for
    // the native side needs a callback whose target outlives the call.
    Json loginAnswer() {
        Json answer;
        manager().login([&](const Json& a) { answer = a; });
        return answer;
    }
    void countEvent(const char* name) {
        // Looking the name up creates its counter at zero. The pointer stays valid when further
        // names are added, since a std::map does not move its elements.
        int* count = &counts_[name];
        EventUtils::registeEventListener("PlatformManagerTest", name, [count](Json&) { ++*count; });
    }
    int counted(const char* name) { return counts_[name]; }

    res_test::ResTestFiles files{director()};  // the key-value store in a throw-away folder
    std::shared_ptr<ScriptedNativeSide> phone_;
    std::map<std::string, int> counts_;
};

TEST_F(PlatformManagerTest, TheDesktopRunsAsTheDebugChannelUnlessTheEditionNamesTheUpdateChannel) {
    struct Case {
        int edition;
        int channel;
        bool winUpdate;
    };
    // The store channel in the last case falls back to the debug channel, because no phone is
    // installed and the desktop accepts only its own channels from the edition.
    for (const Case c : {Case{PLT_MW_DEBUG, PLT_MW_DEBUG, false}, Case{PLT_MW_WIN_TEST, PLT_MW_WIN_TEST, true},
                         Case{PLT_OSKRA, PLT_MW_DEBUG, false}}) {
        SCOPED_TRACE(c.edition);
        // Each case gets its own director, and the manager is fetched only after that director
        // exists.
        eng::test::HeadlessDirector desktop;
        PlatformManager& pm = PlatformManager::getInstance();
        pm.setEdition(editionFor(c.edition));
        pm.init();
        EXPECT_EQ(pm.getPlatform(), c.channel);
        EXPECT_TRUE(pm.isWinDebug());
        EXPECT_FALSE(pm.isMWLogin());
        EXPECT_EQ(pm.isOpenWinUpdate(), c.winUpdate);
        EXPECT_EQ(pm.getLoginType(), PlatformManager::LOGINTYPE_MW);  // the store adapter never ran
        EXPECT_FALSE(pm.isPlatformPay());
        const Json robot = [&] {
            Json a;
            pm.login([&](const Json& answer) { a = answer; });
            return a;
        }();
        EXPECT_EQ(robot["type"], PlatformManager::LOGINTYPE_RANDOM);
        // The version text begins with the channel number, as in 207102103 for channel 207.
        EXPECT_EQ(pm.getPlatformVersion(), std::to_string(c.channel) + "102103");
    }
}

// With a phone present the edition's channel is taken as it stands, unlike on the desktop, and the
// store's adapter sets the login kind and platform payment.
TEST_F(PlatformManagerTest, TheShippedEditionOnAPhoneIsTheOskraStore) {
    phone("android");
    PlatformManager& pm = initWith(PlatformEdition::shipped());
    EXPECT_EQ(pm.getPlatform(), PLT_OSKRA);
    EXPECT_EQ(pm.getPlatformVersion(), "207102103");
    EXPECT_EQ(pm.getGameId(), 102);
    EXPECT_EQ(pm.getClientId(), PLT_CLIENT_HP_SIN_LOBBY);
    EXPECT_EQ(pm.getOriginEnv(), "production");
    EXPECT_EQ(pm.getSDKPayType(), PLT_PAY_OSKRA);
    EXPECT_EQ(pm.getBuild(), 1);
    EXPECT_EQ(pm.getClientGameList(), (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(pm.getLoginType(), PlatformManager::LOGINTYPE_SDK);
    EXPECT_TRUE(pm.isPlatformPay());
    EXPECT_FALSE(pm.isWinDebug());
    EXPECT_TRUE(pm.isMWLogin());
    EXPECT_EQ(pm.getViewConfig()->value("startScene", ""), "lobby.views.scene.UpdateScene");
    EXPECT_EQ(pm.hostGlobals().HOST_ENV, "production");
    EXPECT_EQ(pm.hostGlobals().HOST_CONFIG_URL, kEditionSettings.configUrl);
    // The edition's own init turned WeChat off; Alipay keeps the product's id.
    EXPECT_EQ(pm.sdkIds().PLT_WX_APPID, "");
    EXPECT_TRUE(phone_->callsTo("com/mirowa/sdk/wx/WeixinUtils", "registerApp").empty());
    // The count is asserted first because the next check dereferences the last call.
    ASSERT_EQ(phone_->callsTo("com/mirowa/sdk/alipay/AlipayUtils", "registerApp").size(), 1u);
    EXPECT_EQ(phone_->lastCall("com/mirowa/sdk/alipay/AlipayUtils", "registerApp")->params(),
              (Json{{"appId", kProductSdkIds.aliAppId}}));
    EXPECT_EQ(phone_->callsTo("com/mirowa/sdk/x5/X5WebUtils", "launch").size(), 1u);

    pm.init();  // a second init registers again and changes nothing else
    // The recorded calls add up over both inits, so two launches mean one for each.
    EXPECT_EQ(phone_->callsTo("com/mirowa/sdk/x5/X5WebUtils", "launch").size(), 2u);
    EXPECT_EQ(pm.getPlatform(), PLT_OSKRA);
}

TEST_F(PlatformManagerTest, WithoutAnEditionFileTheDefaultsApply) {
    phone("android");
    PlatformManager& pm = initWith(std::nullopt);
    EXPECT_EQ(pm.getPlatform(), PLT_MW_ANDROID);
    EXPECT_EQ(pm.getPlatformId(), 10001);
    EXPECT_EQ(pm.getClientMainGameId(), PLT_CLIENT_GAME_ID_PHZ);
    EXPECT_EQ(pm.getAppVersionName(), "跑胡子");
    EXPECT_EQ(pm.getBuild(), 1);
    // These three have no default and come back empty, so callers must test them before use.
    EXPECT_FALSE(pm.getSDKPayType());
    EXPECT_FALSE(pm.getBundleId());
    EXPECT_FALSE(pm.getViewConfig());
    EXPECT_EQ(loginAnswer(), (Json{{"code", -1}}));  // the maker's own channel has no store login
    // The maker's Android adapter set the identifiers: WeChat (direct), push, QQ; no location
    // registration on Android.
    const auto* wechat = phone_->lastCall("com/mirowa/sdk/wx/WeixinUtils", "registerApp");
    // A missing call yields a null pointer, so this has to stop the test before the parameters are
    // read.
    ASSERT_NE(wechat, nullptr);
    EXPECT_EQ(wechat->params(), (Json{{"checkSignature", true}, {"appId", kMakerAndroidSdkIds.wxAppId}}));
    EXPECT_EQ(phone_->lastCall("com/mirowa/sdk/push/PushUtils", "start")->params(),
              (Json{{"accessId", kMakerAndroidSdkIds.xgAccessId}, {"accessKey", kMakerAndroidSdkIds.xgAccessKey}}));
    EXPECT_EQ(phone_->lastCall("com/mirowa/sdk/sharesdk/ShareSDKUtils", "registerApp")->params()["configQQ"]["appId"],
              kMakerAndroidSdkIds.qqAppId);
    EXPECT_TRUE(phone_->callsTo("com/mirowa/sdk/amap/AMapUtils", "registerApp").empty());
}

TEST_F(PlatformManagerTest, TheMakersIosChannelRegistersLocation) {
    phone("ios");
    initWith(editionFor(PLT_MW_IOS));
    // On iOS the bridge is given the bare class name, while the Android checks use a package path
    // with slashes.
    ASSERT_NE(phone_->lastCall("AMapUtils", "registerApp"), nullptr);
    EXPECT_EQ(phone_->lastCall("AMapUtils", "registerApp")->params(), (Json{{"apiKey", kMakerIosSdkIds.amapAppKey}}));
    EXPECT_EQ(loginAnswer(), (Json{{"code", -1}}));
}

TEST_F(PlatformManagerTest, AChannelWithoutAdapterTakesEveryFallback) {
    phone("android");
    // The capture has to start before init, which is where the missing adapter is reported.
    testing::internal::CaptureStdout();
    // 201 does not occur in the channel table, so no adapter can be found for it.
    PlatformManager& pm = initWith(editionFor(201));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("can't find pid:201 script file please defines"),
              std::string::npos);
    EXPECT_EQ(pm.getAdapter(), nullptr);
    EXPECT_EQ(loginAnswer(), (Json{{"code", -1}}));
    EXPECT_FALSE(pm.getPayExtra());
    // These three calls return nothing to compare; the test requires that they get through with no
    // adapter behind them.
    pm.pay("{}", Json::object());
    pm.checkPay();
    pm.report(Json::object());

    countEvent(CORE_ALERT_EXIT);
    // With no SDK to ask, the manager raises the exit alert itself.
    pm.exitGame();
    EXPECT_EQ(counted(CORE_ALERT_EXIT), 1);

    bool called = false;
    pm.switchAccount([&](bool) { called = true; });
    // Time moves on so that scheduled work can run before the checks. Without an adapter an
    // account switch restarts the game, and the callback is not called.
    headless.advance(0.2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(director().isRestartRequested());
}

TEST_F(PlatformManagerTest, TheDebugRobotIsDrawnAnewAndItsTokenIsNeverLogged) {
    testing::internal::CaptureStdout();
    PlatformManager& pm = initWith(PlatformEdition::shipped());
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        const Json robot = loginAnswer();
        EXPECT_EQ(robot["code"], 0);
        EXPECT_EQ(robot["tid"], 0);
        EXPECT_EQ(robot["token"], kRobotLoginSettings.token);
        // The uid is a five-character prefix followed by the number; std::stoi throws, and so
        // fails the test, if no number follows.
        const int number = std::stoi(robot["uid"].get<std::string>().substr(5));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 500);
        names.insert(robot["uid"]);
    }
    pm.exitGame();
    const std::string out = testing::internal::GetCapturedStdout();
    // 40 draws from 500 numbers would practically never all agree, so a single name would mean
    // that the robot is being kept.
    EXPECT_GT(names.size(), 1u);
    // Finding this line shows that the log really was captured; otherwise the missing token below
    // would prove nothing.
    EXPECT_NE(out.find("start login pass platManager in plfInstance"), std::string::npos);
    EXPECT_EQ(out.find(kRobotLoginSettings.token), std::string::npos);
}

TEST_F(PlatformManagerTest, TheAppStoreRobotIsKeptUntilAnAccountSwitch) {
    phone("ios").provide(kAppStore, "addListener");
    auto& store = director().getService<eng::KeyValueStore>();
    store.setStringForKey(PlatformAppstore::ROBOT_KEY, "hello");  // a damaged value is replaced
    PlatformEdition edition = editionFor(PLT_MW_APPSTORE);
    edition.fields["products"] = Json::array({"p1"});
    // Removes the edition's own init, so the empty identifiers checked below cannot be its doing.
    edition.init = nullptr;
    PlatformManager& pm = initWith(edition);

    EXPECT_EQ(pm.sdkIds().PLT_ALI_APPID, "");  // no outside SDK in the store build
    EXPECT_TRUE(phone_->callsTo("AlipayUtils", "registerApp").empty());
    EXPECT_TRUE(pm.isPlatformPay());
    EXPECT_EQ(pm.getLoginType(), PlatformManager::LOGINTYPE_MW);
    // The whole request is compared here, envelope included, and not just its parameters.
    EXPECT_EQ(phone_->lastCall(kAppStore, "getProducts")->request,
              (Json{{"engineType", 1}, {"session", 0}, {"params", {{"data", {{"products", {"p1"}}}}}}}));

    const Json first = loginAnswer();
    const int number = std::stoi(first["uid"].get<std::string>().substr(5));
    // The store robots use 501 to 520, next to the debug robots' 1 to 500, so the two kinds never
    // share a number.
    EXPECT_GE(number, 501);
    EXPECT_LE(number, 520);
    // The second login reads the number back from the store instead of drawing again.
    EXPECT_EQ(loginAnswer()["uid"], first["uid"]);
    EXPECT_EQ(store.getStringForKey(PlatformAppstore::ROBOT_KEY), std::to_string(number));

    bool switched = false;
    pm.switchAccount([&](bool result) { switched = result; });
    // The adapter answers at once with success and empties the stored number, so the next login
    // has to draw a new one.
    EXPECT_TRUE(switched);
    EXPECT_EQ(store.getStringForKey(PlatformAppstore::ROBOT_KEY), "");
    // Only the presence of a uid is checked: with 20 numbers to draw from, the new one may equal
    // the old.
    EXPECT_NE(loginAnswer()["uid"], nullptr);
}

TEST_F(PlatformManagerTest, AppStorePurchasesGoThroughThePurchaseListener) {
    phone("ios").provide(kAppStore, "addListener");
    PlatformManager& pm = initWith(editionFor(PLT_MW_APPSTORE));
    std::vector<Json> messages;
    pm.addPayListener([&](const Json& m) { messages.push_back(m); });
    // The purchase listener is an open call on the native side, and its session is the address for
    // transactions that arrive later.
    const int64_t listener = phone_->lastCall(kAppStore, "addListener")->session();
    const Json transaction{{"type", 4}, {"data", {{"transactionId", "t1"}, {"receiptData", "r1"}}}};
    phone_->answer(listener, transaction, true);
    headless.stepFrames(1);
    ASSERT_EQ(messages.size(), 1u);
    // The transaction is passed on unchanged inside an envelope that adds the pay type.
    EXPECT_EQ(messages[0], (Json{{"data", transaction}, {"payType", 103}}));

    // The order is JSON text inside JSON text, so it has to be parsed twice. Of its fields,
    // orderNo goes out as orderInfo and productId keeps its name.
    pm.pay(Json{{"orderStr", Json{{"orderNo", "N1"}, {"productId", "P1"}}.dump()}}.dump(), Json::object());
    EXPECT_EQ(phone_->lastCall(kAppStore, "pay")->params(),
              (Json{{"data", {{"orderInfo", "N1"}, {"productId", "P1"}}}}));
    // The first text fails at the outer parse, the second at the inner one. Neither may reach the
    // native side, so the count below stays at the one good purchase.
    pm.pay("not json", Json::object());
    pm.pay(Json{{"orderStr", "garbage"}}.dump(), Json::object());
    EXPECT_EQ(phone_->callsTo(kAppStore, "pay").size(), 1u);
    pm.completePay({{"transactionId", "t1"}});
    EXPECT_EQ(phone_->lastCall(kAppStore, "comletePay")->request,
              (Json{{"engineType", 1}, {"session", 0}, {"params", {{"data", {{"transactionId", "t1"}}}}}}));
    pm.checkPay();
    EXPECT_EQ(phone_->callsTo(kAppStore, "checkTransactions").size(), 1u);
}

TEST_F(PlatformManagerTest, TheOskraStoreLogsInPaysReportsAndExitsThroughItsSdk) {
    ScriptedNativeSide& side = phone("android");
    for (const char* m : {"login", "pay", "report", "exitGame"}) side.provide(kMwOne, m);
    PlatformManager& pm = initWith(PlatformEdition::shipped());

    std::vector<Json> answers;
    // Answers are collected in a vector because they arrive a frame after the call, and because
    // their number matters too.
    const auto login = [&] { pm.login([&](const Json& a) { answers.push_back(a); }); };
    const auto answerLogin = [&](Json ret) {
        // This answers the most recent login, so each login has to be answered before the next one
        // starts.
        side.answer(side.lastCall(kMwOne, "login")->session(), std::move(ret));
        headless.stepFrames(1);
    };
    login();
    answerLogin(
        {{"type", "login"}, {"result", true}, {"data", {{"openId", "o1"}, {"authToken", "a1"}, {"appId", "x"}}}});
    login();
    answerLogin({{"type", "login"}, {"result", false}, {"msg", "refused"}});
    login();
    answerLogin({{"type", "login"}, {"result", false}});  // no message: no answer
    // Three logins leave two answers. On success authToken is renamed to accessToken and authType
    // is added; a refusal becomes code 1 with the SDK's message.
    EXPECT_EQ(answers, (std::vector<Json>{
                           {{"code", 0}, {"openId", "o1"}, {"accessToken", "a1"}, {"authType", 11}, {"appId", "x"}},
                           {{"code", 1}, {"msg", "refused"}}}));

    countEvent(CORE_HIDE_LOADING);
    pm.pay(Json{{"orderStr", Json{{"orderAmount", 600}, {"orderNo", "N"}}.dump()}}.dump(), {{"uid", 12345678}});
    const auto* payCall = side.lastCall(kMwOne, "pay");
    // The amount is sent twice, under orderAmount and amount, and the second argument of pay
    // travels along as the user.
    EXPECT_EQ(payCall->params(), (Json{{"data", {{"orderAmount", 600}, {"amount", 600}, {"orderNo", "N"}}},
                                       {"user", {{"uid", 12345678}}}}));
    EXPECT_EQ(payCall->request["persistent"], true);
    side.answer(payCall->session(), {{"type", "pay"}, {"result", false}});
    headless.stepFrames(1);
    // A failed payment must still take the loading screen away, or the player would be left
    // waiting behind it.
    EXPECT_EQ(counted(CORE_HIDE_LOADING), 1);

    pm.report({{"level", 1}, {"guid", 12345678}, {"name", "n"}, {"gameId", 102}, {"gameName", "跑胡子"}});
    // The report is given the player's number as guid, and the SDK receives it as uid.
    EXPECT_EQ(side.lastCall(kMwOne, "report")->params()["data"]["uid"], 12345678);

    countEvent(CORE_ALERT_EXIT);
    pm.exitGame();
    // When the SDK handles the exit, the game's own alert must stay away.
    EXPECT_EQ(counted(CORE_ALERT_EXIT), 0);
    side.answer(side.lastCall(kMwOne, "exitGame")->session(), {{"type", "exit"}, {"result", true}});
    // An answer takes effect on the next frame, not inside the answer call; this is why the tests
    // step a frame after answering.
    EXPECT_FALSE(director().isEnded());
    headless.stepFrames(1);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(PlatformManagerTest, TheTelmaStoreCompletesPaymentsWithItsOpenId) {
    ScriptedNativeSide& side = phone("android");
    for (const char* m : {"login", "pay", "checkPay", "completePay"}) side.provide(kMwOne, m);
    PlatformManager& pm = initWith(editionFor(PLT_TELMA));
    // The login has to come first: its openId is kept and used below in the pay extra, the payment
    // and the payment check.
    pm.login([](const Json&) {});
    side.answer(side.lastCall(kMwOne, "login")->session(),
                {{"type", "login"}, {"result", true}, {"data", {{"openId", "o7"}, {"authToken", "t"}}}});
    headless.stepFrames(1);
    // The pay extra is JSON text, and its key is spelled openid, all in lower case, unlike the
    // openId of the login answer.
    EXPECT_EQ(pm.getPayExtra(), Json({{"openid", "o7"}}).dump());

    pm.pay(Json{{"orderStr", Json{{"sign", "S"}, {"orderNo", "N"}}.dump()}}.dump(), Json::object());
    // The order's sign goes out twice, also as telmaSignature, and the openId from the login is
    // added as extuid.
    EXPECT_EQ(side.lastCall(kMwOne, "pay")->params()["data"],
              (Json{{"sign", "S"}, {"telmaSignature", "S"}, {"extuid", "o7"}, {"orderNo", "N"}}));
    side.answer(side.lastCall(kMwOne, "pay")->session(),
                {{"type", "pay"}, {"result", true}, {"data", {{"transNo", "T1"}, {"isReOder", false}, {"x", 1}}}});
    headless.stepFrames(1);
    // A successful payment is completed without a further call from the game. Only transNo and
    // isReOder are handed back; the extra field x is dropped.
    EXPECT_EQ(side.lastCall(kMwOne, "completePay")->params(),
              (Json{{"data", {{"transNo", "T1"}, {"isReOder", false}}}}));

    pm.checkPay();
    EXPECT_EQ(side.lastCall(kMwOne, "checkPay")->params(), (Json{{"data", {{"openId", "o7"}}}}));
    side.answer(side.lastCall(kMwOne, "checkPay")->session(),
                {{"type", "checkPay"}, {"result", true}, {"data", {{"transNo", "T2"}, {"isReOder", true}}}});
    headless.stepFrames(1);
    // One completion came from the payment and one from the check, which finishes a purchase it
    // finds in the same way.
    EXPECT_EQ(side.callsTo(kMwOne, "completePay").size(), 2u);
}

TEST_F(PlatformManagerTest, PlatformInfoKeepsOnlyTheRecordsKeysWithTheirTypes) {
    PlatformManager& pm = initWith(PlatformEdition::shipped());
    // The capture starts after init, so the text holds only what the update logs.
    testing::internal::CaptureStdout();
    pm.updatePlatformInfo({{"gameId", 555},
                           {"gameList", {1001, 1005}},
                           {"versionName", "新名"},
                           {"id", 101},
                           {"platformId", "10002"},
                           {"evil", "secret-value"}});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(pm.getGameId(), 555);
    EXPECT_EQ(pm.getClientGameList(), (std::vector<int>{1001, 1005}));
    EXPECT_EQ(pm.getAppVersionName(), "新名");
    EXPECT_EQ(pm.getPlatform(), PLT_MW_DEBUG);  // the channel stays
    EXPECT_EQ(pm.getPlatformId(), 10001);       // a text is not a platform id
    // Refused keys are listed alphabetically, not in the order given. platformId is a known key,
    // but it is refused because its value is text where a number is needed.
    EXPECT_NE(out.find("platform info keys ignored: evil, id, platformId"), std::string::npos);
    // The log may name a refused key but must not show its value.
    EXPECT_EQ(out.find("secret-value"), std::string::npos);
}

TEST_F(PlatformManagerTest, ReviewPayAndLoginKindFlags) {
    PlatformManager& pm = initWith(PlatformEdition::shipped());
    EXPECT_FALSE(pm.isIOSReview());
    // The setters replace what init chose for the channel: the desktop starts without platform
    // payment, yet reports it once set.
    pm.setReview(true);
    pm.setPlatformPay(true);
    pm.setLoginType(PlatformManager::LOGINTYPE_GUID);
    EXPECT_TRUE(pm.isIOSReview());
    EXPECT_TRUE(pm.isPlatformPay());
    EXPECT_EQ(pm.getLoginType(), PlatformManager::LOGINTYPE_GUID);
    EXPECT_FALSE(pm.isSupportThdWechatPay());
}

}  // namespace

namespace {

// Plain tests without the fixture, since the tables need neither a director nor a bridge.
TEST(PlatformConfigTest, ChannelTableAndFamilies) {
    const std::map<std::string, std::string> expected{
        {"100", "platform.PlatformDebug"}, {"999", "platform.PlatformDebug"},    {"101", "platform.PlatformMWAndroid"},
        {"103", "platform.PlatformIOS"},   {"102", "platform.PlatformAppstore"}, {"200", "platform.PlatformTelma"},
        {"207", "platform.PlatformOskra"}};
    // The whole table is compared, so a channel that is added or removed has to be changed here
    // too.
    EXPECT_EQ(PLT_SCRIPT_MAP(), expected);
    // Each module named in the table must have an adapter to create, or its channel would run on
    // the fallbacks.
    for (const auto& [id, module] : expected) EXPECT_NE(ChannelAdapter::create(module), nullptr) << module;
    EXPECT_TRUE(isMakerChannel(PLT_MW_IOS));
    EXPECT_FALSE(isMakerChannel(PLT_TELMA));
    EXPECT_TRUE(isStoreChannel(PLT_OSKRA));
    EXPECT_TRUE(isDesktopChannel(PLT_MW_WIN_TEST));
    EXPECT_FALSE(isDesktopChannel(PLT_MW_ANDROID));
}

TEST(PlatformConfigTest, LobbyKinds) {
    using G = LobbyKind::Games;
    struct Row {
        int kind;
        bool privateFirst;
        G games;
        bool single;
        bool singleLobby;
    };
    // The flags vary independently: 104 is 103 with the private rooms first, 106 has a single game
    // without the single lobby, and 107 has the single lobby with several games.
    for (const Row& r : {Row{101, false, G::All, false, false}, Row{102, true, G::All, false, false},
                         Row{103, false, G::Main, true, true}, Row{104, true, G::Main, true, true},
                         Row{105, false, G::MainAndActivated, false, false}, Row{106, false, G::Main, true, false},
                         Row{107, false, G::MainAndActivated, false, true}}) {
        SCOPED_TRACE(r.kind);
        const auto kind = lobbyKindOf(r.kind);
        // Has to stop the test on an unknown kind, since the checks below dereference the result.
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->privateRoomLobbyFirst, r.privateFirst);
        EXPECT_EQ(kind->activeGames, r.games);
        EXPECT_EQ(kind->singleGameMode, r.single);
        EXPECT_EQ(kind->singleLobby, r.singleLobby);
    }
    // The first number past the table gives an empty result, not a default kind.
    EXPECT_FALSE(lobbyKindOf(108));
}

}  // namespace
