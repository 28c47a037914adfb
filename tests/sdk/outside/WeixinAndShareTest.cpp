/*
 * Drives the WeixinUtils and ShareSDKUtils calls against a scripted phone and checks what crosses
 * the bridge in both directions. A test that follows a callback sends a request, takes the session
 * number from the recorded call, answers by that number and steps one frame before it looks at
 * what the callbacks noted. The platform name given to the scripted side decides the class name a
 * call is recorded under and which content type is chosen. The reader functions are tested apart
 * from this, on plain Json values, with neither a director nor a phone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/NativeBridge.h"
#include "sdk/sharesdk/ShareAnswer.h"
#include "sdk/sharesdk/ShareSDKUtils.h"
#include "sdk/wx/WeixinUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

const std::string kWx = "com/mirowa/sdk/wx/WeixinUtils";
const std::string kShare = "com/mirowa/sdk/sharesdk/ShareSDKUtils";

// The callback holds a reference to the vector and the bare pointer, so both must outlive it; the
// tests pass a local vector and string literals. An answer of 2 to the tag "auth2:" is noted as
// "auth2:2".
NativeParams recorder(std::vector<std::string>& got, const char* who) {
    return {{}, [&got, who](const Json& ret, const Json&) { got.push_back(who + ret.dump()); }};
}

TEST(WeixinTest, ASecondAuthSilencesTheFirstAndTheListenerKeepsAnswering) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("ios");
    std::vector<std::string> got;
    WeixinUtils::auth(recorder(got, "auth1:"));  // refused here: the callback stays filed
    // The session has to be read before the next auth, because lastCall would then give the second
    // request.
    const int64_t first = phone->lastCall("WeixinUtils", "auth")->session();
    WeixinUtils::auth(recorder(got, "auth2:"));
    const int64_t second = phone->lastCall("WeixinUtils", "auth")->session();
    WeixinUtils::addReqListener(recorder(got, "req:"));
    const int64_t listener = phone->lastCall("WeixinUtils", "addReqListener")->session();
    // The first session is answered although a second auth has replaced it; no "auth1:1" may show
    // up in the list below.
    phone->answer(first, 1);
    phone->answer(second, 2);
    // The last argument keeps the callback filed after the answer, which is why the same session
    // can be answered a second time with 4.
    phone->answer(listener, 3, true);
    phone->answer(listener, 4, true);
    headless.stepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"auth2:2", "req:3", "req:4"}));
    EXPECT_TRUE(NativeBridge::getInstance().hasCallback(listener));
}

TEST(WeixinTest, TheSignatureCheckIsAlwaysOnWhereItIsSent) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("android");
    // The caller asks for false and true must still go out, while prepayid passes through
    // unchanged. The null callback shows that pay can be sent with nobody waiting for the answer.
    WeixinUtils::pay({{{"checkSignature", false}, {"prepayid", "p1"}}, nullptr});
    EXPECT_EQ(phone->lastCall(kWx, "pay")->params(), (Json{{"checkSignature", true}, {"prepayid", "p1"}}));
}

TEST(WeixinTest, AnswerReadersTakeAMalformedAnswerAsAFailure) {
    EXPECT_TRUE(WeixinUtils::readInstalled({{"isInstalled", true}}));
    // Only a real boolean true counts: the string "true", an empty object and a null value all
    // read as not installed.
    for (const Json& no : {Json{{"isInstalled", false}}, Json{{"isInstalled", "true"}}, Json::object(), Json()})
        EXPECT_FALSE(WeixinUtils::readInstalled(no)) << no.dump();

    EXPECT_EQ(WeixinUtils::readAuthCode({{"resp", {{"errCode", 0}, {"code", "c1"}}}}), "c1");
    // A code is given only when resp is an object with the number 0 as errCode and a non-empty
    // string as code. The string "0", a missing errCode, or a code of 7 each lose the whole
    // answer.
    for (const Json& no :
         {Json{{"resp", {{"errCode", -2}, {"code", "c1"}}}}, Json{{"resp", {{"errCode", "0"}}}},
          Json{{"resp", {{"errCode", 0}, {"code", ""}}}}, Json{{"resp", {{"errCode", 0}, {"code", 7}}}},
          Json{{"resp", {{"code", "c1"}}}}, Json{{"resp", "ok"}}, Json{{"errCode", 0}}, Json()})
        EXPECT_FALSE(WeixinUtils::readAuthCode(no)) << no.dump();

    // Paid and failed are two flags because an answer can be neither: without an errCode nothing
    // is known about the payment.
    struct PayCase {
        Json answer;
        bool paid;
        bool failed;
    };
    // errCode 0 is paid and -1 is failed. The string "0" is present but not the number, so it
    // counts as failed, while an empty resp or a null answer leaves both flags false.
    for (const PayCase& c :
         {PayCase{{{"resp", {{"errCode", 0}}}}, true, false}, PayCase{{{"resp", {{"errCode", -1}}}}, false, true},
          PayCase{{{"resp", {{"errCode", "0"}}}}, false, true}, PayCase{{{"resp", Json::object()}}, false, false},
          PayCase{Json(), false, false}}) {
        SCOPED_TRACE(c.answer.dump());
        const WeixinUtils::PayResult r = WeixinUtils::readPayResult(c.answer);
        EXPECT_EQ(r.paid, c.paid);
        EXPECT_EQ(r.failed, c.failed);
    }
}

TEST(ShareTest, EveryShareKeepsItsOwnCallbackUntilItsAnswer) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("android");
    std::vector<std::string> got;
    ShareSDKUtils::share(recorder(got, "1:"));
    const int64_t first = phone->lastCall(kShare, "share")->session();
    ShareSDKUtils::share(recorder(got, "2:"));
    const int64_t second = phone->lastCall(kShare, "share")->session();
    // The answers come in the reverse order of the requests, so a callback slot shared by both
    // shares would show up as a wrong tag.
    phone->answer(second, {{"result", "success"}});
    phone->answer(first, {{"error", ShareSDKUtils::QQ_NOT_INSTALLED}});
    headless.stepFrames(1);
    EXPECT_EQ(got,
              (std::vector<std::string>{R"(2:{"result":"success"})", R"(1:{"error":"QQClientNotExistException"})"}));
    EXPECT_EQ(ShareSDKUtils::webpageType(), ShareSDKUtils::ContentType::WebpageWithAndroid);
    // The content type follows the platform at the moment of the call: the same function gives
    // another value once the ios side is installed.
    ScriptedNativeSide::install("ios");
    EXPECT_EQ(ShareSDKUtils::webpageType(), ShareSDKUtils::ContentType::Auto);
}

TEST(ShareTest, OnlyASuccessResultIsASuccess) {
    struct Case {
        Json answer;
        bool success;
        const char* error;
        const char* url;
    };
    // An error outranks a result, so "cancel" together with "success" is no success. An error that
    // is empty or not a string, a result other than the string "success", and an answer that is no
    // object all become MALFORMED; a missing url reads as empty.
    const std::vector<Case> cases = {
        {{{"result", "success"}}, true, "", ""},
        {{{"error", "QQClientNotExistException"}, {"url", "https://example.com/qq"}},
         false,
         "QQClientNotExistException",
         "https://example.com/qq"},
        {{{"error", "cancel"}, {"result", "success"}}, false, "cancel", ""},
        {{{"error", 3}}, false, ShareAnswer::MALFORMED, ""},
        {{{"error", ""}}, false, ShareAnswer::MALFORMED, ""},
        {{{"result", "fail"}}, false, ShareAnswer::MALFORMED, ""},
        {{{"result", true}}, false, ShareAnswer::MALFORMED, ""},
        {Json::object(), false, ShareAnswer::MALFORMED, ""},
        {"success", false, ShareAnswer::MALFORMED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        const ShareAnswer a = ShareAnswer::read(c.answer);
        EXPECT_EQ(a.success, c.success);
        EXPECT_EQ(a.error, c.error);
        EXPECT_EQ(a.url, c.url);
    }
}

}  // namespace
