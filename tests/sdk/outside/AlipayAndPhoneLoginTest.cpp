/*
 * Checks the Alipay and phone-login wrappers against a scripted phone, and checks how their
 * readers turn a native answer into a verdict. The tests with a phone share one flow: start a
 * headless director, install the phone, make the call, then step a frame, because answers reach
 * callbacks with the frame and not inside the call. The reader tests need neither director nor
 * phone and feed JSON straight in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/NativeBridge.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/aliyun/AliyunUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// The Android side is addressed by this slash-separated path, while the iOS tests below reach the
// same wrapper as plain AlipayUtils.
const std::string kAli = "com/mirowa/sdk/alipay/AlipayUtils";

// Builds a request without parameters whose callback notes who was answered and with what, so an
// answer 2 for "pay2:" is stored as "pay2:2". The callback holds got by reference, so the vector
// must outlive the frame that delivers the answer.
NativeParams recorder(std::vector<std::string>& got, const char* who) {
    return {{}, [&got, who](const Json& ret, const Json&) { got.push_back(who + ret.dump()); }};
}

TEST(AlipayTest, OnlyTheLatestRequestOfAnOperationIsAnswered) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("android");
    for (const char* method : {"payV2", "authV2", "shareText"}) phone->provide(kAli, method);
    std::vector<std::string> got;

    AliyunUtils::pay(recorder(got, "pay1:"));
    // Read before the second pay, because lastCall gives the newest call of a method and this
    // session could not be fetched afterwards.
    const int64_t first = phone->lastCall(kAli, "payV2")->session();
    AliyunUtils::auth(recorder(got, "auth:"));  // another operation's slot is left alone
    const int64_t auth = phone->lastCall(kAli, "authV2")->session();
    AliyunUtils::pay(recorder(got, "pay2:"));
    const int64_t second = phone->lastCall(kAli, "payV2")->session();
    AliyunUtils::shareText(recorder(got, "share:"));
    phone->answer(first, 1);
    phone->answer(second, 2);
    phone->answer(auth, 3);
    headless.stepFrames(1);
    // The answer 1 is missing because the second pay took over the slot of the first. The auth
    // sent between the two pays keeps its own slot and still gets 3.
    EXPECT_EQ(got, (std::vector<std::string>{"pay2:2", "auth:3"}));
    EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 1u);  // the share, still live
}

// Nothing is provided on this phone, so the call finds no taker, and the callback still counts as
// filed. The phone-login wrapper differs here: its refused call ends with a count of 0.
TEST(AlipayTest, ARefusedCallKeepsItsCallback) {
    eng::test::HeadlessDirector headless;
    ScriptedNativeSide::install("ios");  // the phone has no Alipay class
    AliyunUtils::registerApp({{{"appId", "x"}}, [](const Json&, const Json&) {}});
    EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 1u);
}

// A payment counts as paid for status 9000 alone, given as text or as a whole number inside
// resultDic. Other readable statuses are passed on with paid false, so a caller can tell 6001 from
// 8000.
TEST(AlipayTest, OnlyThePaidStatusIsAPayment) {
    struct Case {
        Json answer;
        bool paid;
        // Expected as text whatever the answer's type: the number 9000 becomes "9000". It stays
        // empty when no usable status is found, as with true or 9000.5.
        const char* status;
    };
    const std::vector<Case> cases = {
        {{{"resultDic", {{"resultStatus", "9000"}, {"result", "..."}}}}, true, "9000"},
        {{{"resultDic", {{"resultStatus", 9000}}}}, true, "9000"},
        {{{"resultDic", {{"resultStatus", "6001"}}}}, false, "6001"},  // cancelled by the player
        {{{"resultDic", {{"resultStatus", "8000"}}}}, false, "8000"},  // still being processed
        {{{"resultStatus", "9000"}}, false, ""},                       // outside resultDic
        {{{"resultDic", "9000"}}, false, ""},
        {{{"resultDic", {{"resultStatus", true}}}}, false, ""},
        {{{"resultDic", {{"resultStatus", 9000.5}}}}, false, ""},
        {nullptr, false, ""},
        {"9000", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        const AliyunUtils::PayResult r = AliyunUtils::readPayResult(c.answer);
        EXPECT_EQ(r.paid, c.paid);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(AlipayTest, ThePaymentAnswerIsLoggedWithItsStatusAndReachesTheCaller) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("ios");
    phone->answerWith("AlipayUtils", "pay", {{"resultDic", {{"resultStatus", "6001"}}}});
    Json got;
    // Capturing has to start before the call and end after the frame, so that the line logged for
    // the delivered answer falls inside it.
    testing::internal::CaptureStdout();
    AliyunUtils::pay(
        {{{"orderInfo", "o"}, {"schemeStr", AliyunUtils::SCHEME}}, [&](const Json& ret, const Json&) { got = ret; }});
    headless.stepFrames(1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("alipay pay resultStatus: 6001 (not paid)"), std::string::npos) << out;
    // The wrapper reads the status for its log line but hands the answer on unchanged.
    EXPECT_EQ(got, (Json{{"resultDic", {{"resultStatus", "6001"}}}}));
    EXPECT_EQ(phone->lastCall("AlipayUtils", "pay")->params()["schemeStr"], "vudaraAlipay");
}

// The flag must be a JSON boolean inside an object. The number 1, the text "true" and a bare true
// are read as false, so a malformed answer never passes a check.
TEST(PhoneLoginTest, TheChecksAreTrueOnlyForATrueFlag) {
    for (const auto& [answer, expected] : std::vector<std::pair<Json, bool>>{{{{"result", true}}, true},
                                                                             {{{"result", false}}, false},
                                                                             {{{"result", "true"}}, false},
                                                                             {{{"result", 1}}, false},
                                                                             {Json::object(), false},
                                                                             {nullptr, false},
                                                                             {true, false}}) {
        SCOPED_TRACE(answer.dump());
        EXPECT_EQ(AliyunPhoneUtils::readResult(answer), expected);
    }
}

// The result is judged first: without "ok" the kind is Failed and the token stays empty, even when
// the answer carries tk-2. With "ok", a non-empty text token gives Token. Lacking one, code 700001
// gives Quiet, as number or text, and 700002 gives NoToken.
TEST(PhoneLoginTest, TheLoginPageAnswerDecidesTheNextStep) {
    using Kind = AliyunPhoneUtils::LoginToken::Kind;
    struct Case {
        Json answer;
        Kind kind;
        const char* token;
    };
    const std::vector<Case> cases = {
        {{{"result", "ok"}, {"token", "tk-1"}, {"resultCode", 600000}}, Kind::Token, "tk-1"},
        {{{"result", "ok"}, {"token", ""}, {"resultCode", 700001}}, Kind::Quiet, ""},
        {{{"result", "ok"}, {"resultCode", "700001"}}, Kind::Quiet, ""},
        {{{"result", "ok"}, {"token", ""}, {"resultCode", 700002}}, Kind::NoToken, ""},
        {{{"result", "ok"}, {"token", 12345}}, Kind::NoToken, ""},  // a token must be a text
        {{{"result", "fail"}, {"token", "tk-2"}}, Kind::Failed, ""},
        {{{"token", "tk-3"}}, Kind::Failed, ""},
        {nullptr, Kind::Failed, ""},
        {Json::array({"ok"}), Kind::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        const AliyunPhoneUtils::LoginToken r = AliyunPhoneUtils::readLoginToken(c.answer);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.token, c.token);
    }
}

TEST(PhoneLoginTest, TheDesktopHasNoCarrierLoginAndARefusedCallDropsItsCallback) {
    for (const char* platform : {"windows", "android"}) {
        SCOPED_TRACE(platform);
        eng::test::HeadlessDirector headless;
        ScriptedNativeSide::install(platform);  // without the carrier class
        // Support follows from the platform and not from the class being there: this Android phone
        // lacks the carrier class and still reports true.
        EXPECT_EQ(AliyunPhoneUtils::isSupported(), std::string(platform) == "android");
        // The callback fails the test if it runs, so a refused call must be dropped silently and
        // not answered with an error.
        AliyunPhoneUtils::simSupportedIsOK({{}, [](const Json&, const Json&) { FAIL(); }});
        headless.stepFrames(1);
        EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 0u);
    }
}

}  // namespace
