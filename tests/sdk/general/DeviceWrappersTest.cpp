#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Clipboard.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/AppContactUtils.h"
#include "sdk/general/BatteryUtils.h"
#include "sdk/general/CaptureScreenUtils.h"
#include "sdk/general/ClipboardUtils.h"
#include "sdk/general/NativeUtils.h"
#include "sdk/general/NetworkUtils.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/general/SMSUtils.h"
#include "sdk/general/TelephoneUtils.h"
#include "sdk/general/VibrateUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// Where one operation's call goes on one platform, and whether the phone has that class
// and method (when it does not, the call is refused and the callback never runs).
struct Target {
    std::string cls;
    std::string method;
    bool exists;
};

struct Row {
    const char* name;
    std::function<void(NativeParams)> op;
    Target android;
    Target ios;
    bool persistent = false;
};

Row both(const char* name, std::function<void(NativeParams)> op, const std::string& a, const std::string& i,
         const std::string& method, bool persistent = false) {
    return {name, std::move(op), {a, method, true}, {i, method, true}, persistent};
}
Row split(const char* name, std::function<void(NativeParams)> op, const std::string& a, const std::string& i,
          const std::string& androidMethod, const std::string& iosMethod) {
    return {name, std::move(op), {a, androidMethod, true}, {i, iosMethod, true}};
}
Row androidOnly(const char* name, std::function<void(NativeParams)> op, const std::string& cls,
                const std::string& method, bool persistent = false) {
    return {name, std::move(op), {cls, method, true}, {cls, method, false}, persistent};
}
Row iosOnly(const char* name, std::function<void(NativeParams)> op, const std::string& cls, const std::string& method) {
    return {name, std::move(op), {cls, method, false}, {cls, method, true}};
}

const std::string G = "com/mirowa/sdk/general/";

std::vector<Row> rows() {
    const std::string appA = G + "AppContactUtils", appI = "AppContactUtils";
    const std::string batA = G + "BatteryStatusUtils", batI = "BatteryUtils";
    const std::string clipA = G + "ClipboardUtils", clipI = "ClipboardUtils";
    const std::string natA = G + "AndroidExclusiveUtils", natI = "iOSExclusiveUtils";
    const std::string oriA = G + "OrientationUtils", oriI = "OrientationUtils";
    const std::string netA = G + "NetworkChangeUtils", netI = "ConnectUtils";
    const std::string telA = G + "TelephonyUtils", telI = "TelephoneUtils";
    const std::string perm = G + "PermissionsUtils", sms = G + "SMSUtils", vibA = G + "VibrateUtils";
    return {
        both("AppContactUtils.addListener", AppContactUtils::addListener, appA, appI, "addListener", true),
        both("AppContactUtils.removeListener", AppContactUtils::removeListener, appA, appI, "removeListener"),
        both("AppContactUtils.getUri", AppContactUtils::getUri, appA, appI, "getUri"),
        both("AppContactUtils.launchApp", AppContactUtils::launchApp, appA, appI, "launchApp"),
        split("AppContactUtils.launchAppWithScheme", AppContactUtils::launchAppWithScheme, appA, appI,
              "launchAppWithScheme", "launchApp"),
        both("AppContactUtils.isInstalledApp", AppContactUtils::isInstalledApp, appA, appI, "queryApp"),
        iosOnly("AppContactUtils.getLaunchOptions", AppContactUtils::getLaunchOptions, appI, "getLaunchOptions"),
        iosOnly("AppContactUtils.cleanLaunchOptions", AppContactUtils::cleanLaunchOptions, appI, "cleanLaunchOptions"),
        both("AppContactUtils.installPackage", AppContactUtils::installPackage, appA, appI, "installPackage"),
        both("AppContactUtils.hasInstallUnKnownApkPermission", AppContactUtils::hasInstallUnKnownApkPermission, appA,
             appI, "hasInstallUnKnownApkPermission"),
        both("BatteryUtils.getState", BatteryUtils::getState, batA, batI, "getState"),
        both("BatteryUtils.addListener", BatteryUtils::addListener, batA, batI, "addListener", true),
        both("BatteryUtils.removeListener", BatteryUtils::removeListener, batA, batI, "removeListener"),
        both("ClipboardUtils.readFromClipboard", ClipboardUtils::readFromClipboard, clipA, clipI, "readFromClipboard"),
        both("ClipboardUtils.writeToClipboard", ClipboardUtils::writeToClipboard, clipA, clipI, "writeToClipboard"),
        both("NativeUtils.showActivityIndicator", NativeUtils::showActivityIndicator, natA, natI,
             "showActivityIndicator"),
        both("NativeUtils.hideActivityIndicator", NativeUtils::hideActivityIndicator, natA, natI,
             "hideActivityIndicator"),
        both("NativeUtils.showAlertView", NativeUtils::showAlertView, natA, natI, "showAlertView"),
        both("NativeUtils.fetchRAMInfo", NativeUtils::fetchRAMInfo, natA, natI, "fetchRAMInfo"),
        both("NativeUtils.changeOrientation", NativeUtils::changeOrientation, oriA, oriI, "changeOrientation"),
        both("NativeUtils.recoverOrientation", NativeUtils::recoverOrientation, oriA, oriI, "recoverOrientation"),
        androidOnly("NativeUtils.getDisplayCutout", NativeUtils::getDisplayCutout, natA, "getDisplayCutout"),
        iosOnly("NativeUtils.getSafeAreaInsets", NativeUtils::getSafeAreaInsets, natI, "getSafeAreaInsets"),
        both("NativeUtils.isSpecialScreen", NativeUtils::isSpecialScreen, natA, natI, "isSpecialScreen"),
        androidOnly("NativeUtils.openSettings", NativeUtils::openSettings, natA, "openSettings"),
        both("NativeUtils.fetchDeviceInfo", NativeUtils::fetchDeviceInfo, natA, natI, "fetchDeviceInfo"),
        both("NetworkUtils.addNetStateObserver", NetworkUtils::addNetStateObserver, netA, netI, "addObserver", true),
        both("NetworkUtils.removeNetStateObserver", NetworkUtils::removeNetStateObserver, netA, netI, "removeObserver"),
        both("NetworkUtils.getCurrentStatus", NetworkUtils::getCurrentStatus, netA, netI, "getCurrentStatus"),
        androidOnly("PermissionsUtils.requestPermissions", PermissionsUtils::requestPermissions, perm,
                    "requestPermissions"),
        androidOnly("PermissionsUtils.checkPermissions", PermissionsUtils::checkPermissions, perm, "checkPermissions"),
        androidOnly("PermissionsUtils.shouldShowRequestPermissionRationale",
                    PermissionsUtils::shouldShowRequestPermissionRationale, perm,
                    "shouldShowRequestPermissionRationale"),
        androidOnly("PermissionsUtils.isShouldOpenSetting", PermissionsUtils::isShouldOpenSetting, perm,
                    "isShouldOpenSetting"),
        androidOnly("SMSUtils.addListener", SMSUtils::addListener, sms, "addListener", true),
        androidOnly("SMSUtils.removeListener", SMSUtils::removeListener, sms, "removeListener"),
        androidOnly("SMSUtils.addObserver", SMSUtils::addObserver, sms, "addObserver", true),
        androidOnly("SMSUtils.removeObserver", SMSUtils::removeObserver, sms, "removeObserver"),
        androidOnly("SMSUtils.fetchSmsMessages", SMSUtils::fetchSmsMessages, sms, "fetchSmsMessages"),
        both("TelephoneUtils.getPhoneState", TelephoneUtils::getPhoneState, telA, telI, "getState"),
        both("TelephoneUtils.callPhone", TelephoneUtils::callPhone, telA, telI, "call"),
        both("TelephoneUtils.addListener", TelephoneUtils::addListener, telA, telI, "addListener", true),
        both("TelephoneUtils.removeListener", TelephoneUtils::removeListener, telA, telI, "removeListener"),
        iosOnly("VibrateUtils.vibrate", VibrateUtils::vibrate, "VibrateUtils", "vibrate"),
        iosOnly("VibrateUtils.feedback", VibrateUtils::feedback, "VibrateUtils", "feedback"),
        androidOnly("VibrateUtils.singleVibrate", VibrateUtils::singleVibrate, vibA, "singleVibrate"),
        androidOnly("VibrateUtils.continuesVibrate", VibrateUtils::continuesVibrate, vibA, "continuesVibrate"),
        androidOnly("VibrateUtils.vibrationCancel", VibrateUtils::vibrationCancel, vibA, "vibrationCancel"),
    };
}

// One operation on a fresh director whose phone plays `platform` and has the classes the
// real phone of that platform has; gives the answers its callback received.
struct Outcome {
    std::vector<ScriptedNativeSide::Call> calls;
    std::vector<Json> answers;
    bool answeredInsideCall = false;
};

Outcome runOn(const std::string& platform, const Row& row) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install(platform);
    const Target& t = platform == "ios" ? row.ios : row.android;
    if (t.exists) phone->answerWith(t.cls, t.method, {{"op", row.name}});
    Outcome run;
    row.op(NativeParams{{{"probe", 1}}, [&](const Json& ret, const Json&) { run.answers.push_back(ret); }});
    run.answeredInsideCall = !run.answers.empty();
    headless.stepFrames(2);
    run.calls = phone->calls();
    return run;
}

class DeviceWrappersOnPhoneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DeviceWrappersOnPhoneTest, EachOperationReachesItsClassAndMethod) {
    const std::string platform = GetParam();
    for (const Row& row : rows()) {
        SCOPED_TRACE(platform + " " + row.name);
        const Target& t = platform == "ios" ? row.ios : row.android;
        const Outcome run = runOn(platform, row);
        ASSERT_EQ(run.calls.size(), 1u);
        const ScriptedNativeSide::Call& call = run.calls[0];
        EXPECT_EQ(call.cls, t.cls);
        EXPECT_EQ(call.method, t.method);
        EXPECT_EQ(call.params(), (Json{{"probe", 1}}));
        EXPECT_EQ(call.request.value("persistent", false), row.persistent);
        EXPECT_FALSE(run.answeredInsideCall);
        if (t.exists) {
            EXPECT_EQ(run.answers, (std::vector<Json>{{{"op", row.name}}}));
        } else {
            EXPECT_TRUE(run.answers.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, DeviceWrappersOnPhoneTest, ::testing::Values("android", "ios"));

TEST(DeviceWrappersOnDesktopTest, NoNativeCallAndOnlyTheDesktopAnswers) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const Outcome run = runOn("windows", row);
        EXPECT_TRUE(run.calls.empty());
        EXPECT_FALSE(run.answeredInsideCall);
        const std::string name = row.name;
        if (name == "NativeUtils.changeOrientation") {
            EXPECT_EQ(run.answers, (std::vector<Json>{nullptr}));
        } else if (name == "ClipboardUtils.writeToClipboard") {
            EXPECT_EQ(run.answers, (std::vector<Json>{{{"result", "ok"}}}));
        } else if (name == "ClipboardUtils.readFromClipboard") {
            ASSERT_EQ(run.answers.size(), 1u);
            EXPECT_TRUE(run.answers[0].contains("text"));
        } else {
            EXPECT_TRUE(run.answers.empty());
        }
    }
}

TEST(DeviceWrappersOnDesktopTest, TheClipboardIsTheEnginesOwn) {
    eng::test::HeadlessDirector headless;
    ClipboardUtils::writeToClipboard({{{"type", "text"}, {"text", "房间号 123456"}}, nullptr});
    EXPECT_EQ(headless.director().getService<eng::Clipboard>().getText(), "房间号 123456");
    std::string read;
    ClipboardUtils::readFromClipboard({{}, [&](const Json& ret, const Json&) { read = ret.value("text", ""); }});
    headless.stepFrames(1);
    EXPECT_EQ(read, "房间号 123456");
}

TEST(DeviceWrappersTest, InstallProbesByPlatform) {
    struct Case {
        const char* platform;
        bool shellInstalls;  // the phone has installPackage and allowInstallUnKnownApk
        bool installMethod;
        bool allowInstall;
    };
    for (const Case& c : {Case{"windows", true, true, false}, Case{"android", true, true, true},
                          Case{"android", false, false, false}, Case{"ios", true, false, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.shellInstalls ? " with installer" : " without"));
        eng::test::HeadlessDirector headless;
        auto phone = ScriptedNativeSide::install(c.platform);
        if (c.shellInstalls) {
            for (const char* cls : {"com/mirowa/sdk/general/AppContactUtils", "AppContactUtils"}) {
                phone->provide(cls, "installPackage");
                phone->provide(cls, "allowInstallUnKnownApk");
            }
        }
        EXPECT_EQ(AppContactUtils::isInstallPackageMethod(), c.installMethod);
        EXPECT_EQ(AppContactUtils::allowInstallUnKnownApk(), c.allowInstall);
        if (std::string(c.platform) == "android") {
            const auto* probe = phone->lastCall("com/mirowa/sdk/general/AppContactUtils", "installPackage");
            ASSERT_NE(probe, nullptr);
            EXPECT_EQ(probe->request, (Json{{"engineType", 1}, {"session", 0}, {"params", {{"fileUrl", ""}}}}));
        } else {
            EXPECT_TRUE(phone->calls().empty());
        }
    }
}

TEST(DeviceWrappersTest, CaptureScreenIsADirectCallThatKeepsItsCallback) {
    for (const char* platform : {"windows", "android", "ios"}) {
        SCOPED_TRACE(platform);
        eng::test::HeadlessDirector headless;
        auto phone = ScriptedNativeSide::install(platform);
        phone->provide("com/mirowa/sdk/general/CaptureScreenUtils", "captureScreen");
        const bool ok = CaptureScreenUtils::captureScreen({{}, [](const Json&, const Json&) {}});
        EXPECT_EQ(ok, std::string(platform) == "android");  // the iOS phone lacks the class here
        EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 1u);
    }
}

TEST(DeviceWrappersTest, ASecondListenerSilencesTheFirstAndRemoveEmptiesTheSlot) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("android");
    const std::string cls = "com/mirowa/sdk/general/BatteryStatusUtils";
    phone->provide(cls, "addListener");
    phone->provide(cls, "removeListener");
    std::vector<std::string> got;
    auto recorder = [&](const char* who) {
        return NativeParams{{}, [&got, who](const Json& ret, const Json&) { got.push_back(who + ret.dump()); }};
    };

    BatteryUtils::removeListener();  // an empty slot: the remove call still goes out
    EXPECT_EQ(phone->callsTo(cls, "removeListener").size(), 1u);

    BatteryUtils::addListener(recorder("first"));
    const int64_t first = phone->lastCall(cls, "addListener")->session();
    BatteryUtils::addListener(recorder("second"));
    const int64_t second = phone->lastCall(cls, "addListener")->session();
    phone->answer(first, 1, true);
    phone->answer(second, 2, true);
    headless.stepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"second2"}));

    BatteryUtils::removeListener();
    phone->answer(second, 3, true);
    headless.stepFrames(1);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 0u);
}

}  // namespace
