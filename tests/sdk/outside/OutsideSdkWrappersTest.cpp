/*
 * Runs one table of wrapper operations against Android, iOS and the desktop. Each row says which
 * native class and method an operation must reach, what the wrapper adds to the request and what
 * the desktop does instead. runOn plays a row on a fresh director and returns what was seen, and
 * the tests compare that with the row. The phone test covers both phones through its parameter,
 * while the desktop has its own test because it must make no native call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/NativeBridge.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/aliyun/AliyunUtils.h"
#include "sdk/amap/AMapUtils.h"
#include "sdk/bugly/BuglyUtils.h"
#include "sdk/sharesdk/ShareSDKUtils.h"
#include "sdk/wx/WeixinUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// Where one operation's call goes on one phone; an empty method means the phone has no such
// call, and then nothing is sent there.
struct Target {
    // Spelled as the platform expects it: a slash-separated path on Android, a plain class name on
    // iOS.
    std::string cls;
    std::string method;
};

// What the desktop build does with a call: nothing at all, or the request is built and its
// callback stays filed unanswered (WeChat), or it answers the callback itself.
enum class Desktop { Nothing, FiledNeverAnswered, Answers };

struct Row {
    // Serves as the label in failure messages and also as the content of the scripted answer, so
    // an answer can be matched to its operation.
    const char* name;
    std::function<void(NativeParams)> op;
    Target android;
    Target ios;
    // Whether the request must ask for a callback that survives its answers. It describes what is
    // sent and not how the scripted phone answers.
    bool persistent = false;
    Json sentExtra = Json::object();  // fields the wrapper adds to the caller's
    // Nothing is the default, so a row has to state it when its operation does something on the
    // desktop.
    Desktop desktop = Desktop::Nothing;
};

// Each line pairs the Android path with the iOS name, marked by a trailing I. The phone-login
// class sits in the alipay package on Android.
const std::string kAli = "com/mirowa/sdk/alipay/AlipayUtils", kAliI = "AlipayUtils";
const std::string kPhone = "com/mirowa/sdk/alipay/AliyunPhoneUtils", kPhoneI = "AliyunPhoneUtils";
const std::string kMap = "com/mirowa/sdk/amap/AMapUtils", kMapI = "AMapUtils";
const std::string kBug = "com/mirowa/sdk/bugly/BuglyUtils", kBugI = "BuglyUtils";
const std::string kWx = "com/mirowa/sdk/wx/WeixinUtils", kWxI = "WeixinUtils";
const std::string kShare = "com/mirowa/sdk/sharesdk/ShareSDKUtils", kShareI = "ShareSDKUtils";

// For operations whose method has the same name on both phones. Those that differ, such as pay
// with payV2 on Android and pay on iOS, are written out in the table.
Row both(const char* name, std::function<void(NativeParams)> op, const std::string& a, const std::string& i,
         const std::string& method) {
    return {name, std::move(op), {a, method}, {i, method}};
}
// Leaves the Android target empty, which makes the phone test expect neither a call nor an answer
// there.
Row iosOnly(const char* name, std::function<void(NativeParams)> op, const std::string& i, const std::string& method) {
    return {name, std::move(op), {"", ""}, {i, method}};
}
// Adds what the WeChat rows share: the class names and a desktop that files the callback without
// answering it. signature says whether the wrapper itself must add checkSignature to the caller's
// parameters.
Row wechat(const char* name, std::function<void(NativeParams)> op, const std::string& method, bool signature,
           bool persistent = false) {
    Row row{name, std::move(op), {kWx, method}, {kWxI, method}, persistent};
    if (signature) row.sentExtra = {{"checkSignature", true}};
    row.desktop = Desktop::FiledNeverAnswered;
    return row;
}

// This helper and the two after it take a finished row, change one trait and return it, so they
// can be wrapped around any builder.
Row persistent(Row row) {
    row.persistent = true;
    return row;
}
Row desktopAnswers(Row row) {
    row.desktop = Desktop::Answers;
    return row;
}
Row androidOnly(Row row) {
    // Clears the target after the inner builder has filled it. The desktop trait is kept, so
    // queryBaseReq is still expected to stay filed there.
    row.ios = {"", ""};
    return row;
}

// The single list behind the phone and desktop tests: an operation added here is checked on three
// platforms at once. An operation left out is not noticed by these tests.
std::vector<Row> rows() {
    return {
        both("AliyunUtils.registerApp", AliyunUtils::registerApp, kAli, kAliI, "registerApp"),
        {"AliyunUtils.auth", AliyunUtils::auth, {kAli, "authV2"}, {kAliI, "auth"}},
        {"AliyunUtils.pay", AliyunUtils::pay, {kAli, "payV2"}, {kAliI, "pay"}},
        both("AliyunUtils.payWithURL", AliyunUtils::payWithURL, kAli, kAliI, "payWithURL"),
        both("AliyunUtils.isAPAppInstalled", AliyunUtils::isAPAppInstalled, kAli, kAliI, "isAPAppInstalled"),
        both("AliyunUtils.openAPApp", AliyunUtils::openAPApp, kAli, kAliI, "openAPApp"),
        both("AliyunUtils.shareImage", AliyunUtils::shareImage, kAli, kAliI, "shareImage"),
        both("AliyunUtils.shareText", AliyunUtils::shareText, kAli, kAliI, "shareText"),
        both("AliyunUtils.shareWeb", AliyunUtils::shareWeb, kAli, kAliI, "shareWeb"),
        both("AliyunPhoneUtils.setAuthSDKInfo", AliyunPhoneUtils::setAuthSDKInfo, kPhone, kPhoneI, "setAuthSDKInfo"),
        both("AliyunPhoneUtils.simSupportedIsOK", AliyunPhoneUtils::simSupportedIsOK, kPhone, kPhoneI,
             "simSupportedIsOK"),
        both("AliyunPhoneUtils.checkDeviceCellularDataEnable", AliyunPhoneUtils::checkDeviceCellularDataEnable, kPhone,
             kPhoneI, "checkDeviceCellularDataEnable"),
        both("AliyunPhoneUtils.getLoginTokenWithTimeout", AliyunPhoneUtils::getLoginTokenWithTimeout, kPhone, kPhoneI,
             "getLoginTokenWithTimeout"),
        both("AliyunPhoneUtils.accelerateVerifyWithTimeout", AliyunPhoneUtils::accelerateVerifyWithTimeout, kPhone,
             kPhoneI, "accelerateVerifyWithTimeout"),
        both("AliyunPhoneUtils.getVerifyTokenWithTimeout", AliyunPhoneUtils::getVerifyTokenWithTimeout, kPhone, kPhoneI,
             "getVerifyTokenWithTimeout"),
        both("AMapUtils.registerApp", AMapUtils::registerApp, kMap, kMapI, "registerApp"),
        desktopAnswers(both("AMapUtils.startOnceLocate", AMapUtils::startOnceLocate, kMap, kMapI, "startOnceLocate")),
        persistent(both("AMapUtils.startBackgroundLocate", AMapUtils::startBackgroundLocate, kMap, kMapI,
                        "startBackgroundLocate")),
        persistent(both("AMapUtils.startSequentialLocate", AMapUtils::startSequentialLocate, kMap, kMapI,
                        "startSequentialLocate")),
        both("AMapUtils.stopLocate", AMapUtils::stopLocate, kMap, kMapI, "stopLocate"),
        both("AMapUtils.isAMapDataAvailable", AMapUtils::isAMapDataAvailable, kMap, kMapI, "isAMapDataAvailable"),
        both("BuglyUtils.registerApp", BuglyUtils::registerApp, kBug, kBugI, "registerApp"),
        both("BuglyUtils.log", BuglyUtils::log, kBug, kBugI, "log"),
        both("BuglyUtils.setUserIdentifier", BuglyUtils::setUserIdentifier, kBug, kBugI, "setUserIdentifier"),
        both("BuglyUtils.updateAppVersion", BuglyUtils::updateAppVersion, kBug, kBugI, "updateAppVersion"),
        both("BuglyUtils.setUserValue", BuglyUtils::setUserValue, kBug, kBugI, "setUserValue"),
        both("BuglyUtils.allUserValues", BuglyUtils::allUserValues, kBug, kBugI, "allUserValues"),
        both("BuglyUtils.setTag", BuglyUtils::setTag, kBug, kBugI, "setTag"),
        both("BuglyUtils.currentTag", BuglyUtils::currentTag, kBug, kBugI, "currentTag"),
        both("BuglyUtils.reportException", BuglyUtils::reportException, kBug, kBugI, "reportException"),
        both("BuglyUtils.reportError", BuglyUtils::reportError, kBug, kBugI, "reportError"),
        iosOnly("BuglyUtils.sdkVersion", BuglyUtils::sdkVersion, kBugI, "sdkVersion"),
        iosOnly("BuglyUtils.buglyDeviceId", BuglyUtils::buglyDeviceId, kBugI, "buglyDeviceId"),
        wechat("WeixinUtils.registerApp", WeixinUtils::registerApp, "registerApp", true),
        wechat("WeixinUtils.isWXAppInstalled", WeixinUtils::isWXAppInstalled, "isWXAppInstalled", true),
        wechat("WeixinUtils.auth", WeixinUtils::auth, "auth", true),
        wechat("WeixinUtils.pay", WeixinUtils::pay, "pay", true),
        wechat("WeixinUtils.shareImage", WeixinUtils::shareImage, "shareImage", true),
        wechat("WeixinUtils.shareText", WeixinUtils::shareText, "shareText", false),
        wechat("WeixinUtils.shareWeb", WeixinUtils::shareWeb, "shareWeb", false),
        wechat("WeixinUtils.shareMiniProgram", WeixinUtils::shareMiniProgram, "shareMiniProgram", false),
        wechat("WeixinUtils.launchMiniProgram", WeixinUtils::launchMiniProgram, "launchMiniProgram", false),
        wechat("WeixinUtils.addReqListener", WeixinUtils::addReqListener, "addReqListener", false, true),
        wechat("WeixinUtils.openWXApp", WeixinUtils::openWXApp, "openWXApp", false),
        androidOnly(wechat("WeixinUtils.queryBaseReq", WeixinUtils::queryBaseReq, "queryBaseReq", false)),
        both("ShareSDKUtils.registerApp", ShareSDKUtils::registerApp, kShare, kShareI, "registerApp"),
        both("ShareSDKUtils.share", ShareSDKUtils::share, kShare, kShareI, "share"),
        both("ShareSDKUtils.shareActionSheet", ShareSDKUtils::shareActionSheet, kShare, kShareI, "shareActionSheet"),
        iosOnly("ShareSDKUtils.shareEditor", ShareSDKUtils::shareEditor, kShareI, "shareEditor"),
        both("ShareSDKUtils.authorize", ShareSDKUtils::authorize, kShare, kShareI, "authorize"),
    };
}

// Holds values and no references into the run, because the director and the phone are gone by the
// time a test looks at it.
struct Outcome {
    std::vector<ScriptedNativeSide::Call> calls;
    std::vector<Json> answers;
    // Set before any frame has run, so it tells an answer given within the call from one delivered
    // later.
    bool answeredInsideCall = false;
    // Callbacks still filed once the frames have run: 0 when the callback was used up or never
    // filed, 1 when it is still waiting.
    std::size_t filedAfterAnswer = 0;
};

// One operation on a fresh director whose phone plays `platform` and answers the call at
// once with a record naming the operation.
Outcome runOn(const std::string& platform, const Row& row) {
    // A new director for each row keeps callbacks and calls of one operation from being counted
    // for the next.
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install(platform);
    // The desktop falls to the Android target as well. That does no harm, since a call made there
    // by mistake would be recorded and fail the test.
    const Target& t = platform == "ios" ? row.ios : row.android;
    // Has to be set up before the operation runs, because the phone answers as soon as the call
    // arrives.
    if (!t.method.empty()) phone->answerWith(t.cls, t.method, {{"op", row.name}});
    Outcome run;
    // The probe field stands for the caller's own parameters and shows whether the wrapper passes
    // them on. The callback writes into run, so run must stay alive through the frames below.
    row.op(NativeParams{{{"probe", 1}}, [&](const Json& ret, const Json&) { run.answers.push_back(ret); }});
    // Must come before stepFrames, or a normal delivery would look like an answer from inside the
    // call.
    run.answeredInsideCall = !run.answers.empty();
    headless.stepFrames(2);
    run.calls = phone->calls();
    // Read while this run's director is still alive, so the count belongs to this operation.
    run.filedAfterAnswer = NativeBridge::getInstance().callbackCount();
    return run;
}

class OutsideSdkWrappersOnPhoneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OutsideSdkWrappersOnPhoneTest, EachOperationSendsItsRequestAndGetsItsAnswer) {
    const std::string platform = GetParam();
    for (const Row& row : rows()) {
        SCOPED_TRACE(platform + " " + row.name);
        const Target& t = platform == "ios" ? row.ios : row.android;
        const Outcome run = runOn(platform, row);
        // Holds for rows without a target too, so a wrapper may not answer at once just because
        // the phone lacks the call.
        EXPECT_FALSE(run.answeredInsideCall);
        if (t.method.empty()) {
            EXPECT_TRUE(run.calls.empty());
            EXPECT_TRUE(run.answers.empty());
            // Such a row has no recorded call to look at, and the checks below would fail on it.
            continue;
        }
        // Asserted, because the next line takes the first call. It also catches a wrapper that
        // sends its request twice.
        ASSERT_EQ(run.calls.size(), 1u);
        const ScriptedNativeSide::Call& call = run.calls[0];
        EXPECT_EQ(call.cls, t.cls);
        EXPECT_EQ(call.method, t.method);
        // Starts from the wrapper's additions and puts the caller's field on top. For
        // WeixinUtils.pay this gives checkSignature true and probe 1, for WeixinUtils.shareText
        // just probe 1. The comparison is exact, so an unexpected extra field fails as well.
        Json params = row.sentExtra;
        params["probe"] = 1;
        EXPECT_EQ(call.params(), params);
        EXPECT_EQ(call.request["engineType"], 1);
        EXPECT_GT(call.session(), 0);
        // A request without the field counts as not persistent, so wrappers may leave it out.
        EXPECT_EQ(call.request.value("persistent", false), row.persistent);
        EXPECT_EQ(run.answers, (std::vector<Json>{{{"op", row.name}}}));
        // Applies to the persistent rows too: asking for a lasting callback does not keep it when
        // the answer itself is an ordinary one.
        EXPECT_EQ(run.filedAfterAnswer, 0u);  // the answer was not persistent
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, OutsideSdkWrappersOnPhoneTest, ::testing::Values("android", "ios"));

// The same rows on the desktop. No native call may leave whatever the row says, and an answer may
// not come inside the call. The row's desktop value decides the rest.
TEST(OutsideSdkWrappersOnDesktopTest, NoNativeCallAndOnlyTheDesktopsOwnAnswers) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const Outcome run = runOn("windows", row);
        EXPECT_TRUE(run.calls.empty());
        EXPECT_FALSE(run.answeredInsideCall);
        switch (row.desktop) {
            case Desktop::Nothing:
                EXPECT_TRUE(run.answers.empty());
                // Zero shows that the callback was not left behind, where it would wait for an
                // answer that cannot come.
                EXPECT_EQ(run.filedAfterAnswer, 0u);
                break;
            case Desktop::FiledNeverAnswered:
                EXPECT_TRUE(run.answers.empty());
                // The callback stays filed after the frames, which sets these operations apart
                // from the ones that do nothing.
                EXPECT_EQ(run.filedAfterAnswer, 1u);
                break;
            case Desktop::Answers:
                // One answer within the two frames, and not one per frame. Its content is not
                // compared here, since the desktop makes up its own and the scripted record plays
                // no part.
                EXPECT_EQ(run.answers.size(), 1u);
                break;
        }
    }
}

}  // namespace
