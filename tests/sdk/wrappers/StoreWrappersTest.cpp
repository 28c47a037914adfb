/*
 * Checks the channel SDK, video ad and App Store wrappers against a scripted phone. A table of
 * rows first runs on android, ios and windows, comparing the native call made with the answers the
 * caller gets. The fixture tests then work on single sessions: they make a request, read its
 * session number off the recorded call, answer that session by hand, step a frame and look at what
 * the callback collected. Since answers are matched by session alone, a test can answer a replaced
 * or removed request and expect silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrapperTable.h"
#include "sdk/appstore/AppStorePayUtils.h"
#include "sdk/mwone/MWOneAdSdkUtils.h"
#include "sdk/mwone/MWOneSdkUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using wrappers::Row;

const std::string kMw = MWOneSdkUtils::CLASS;
const std::string kAd = MWOneAdSdkUtils::CLASS;
const std::string kStore = "AppstorePayUtils";

// A channel SDK operation: its class is the Android one everywhere, so iOS refuses it.
Row channel(const char* name, void (*op)(NativeParams), const char* method, const char* kind, bool persistent = false) {
    // The one record is both what the phone is told to answer and what the caller must receive, so
    // a row also proves that a failure without `data` passes through unchanged. `kind` is separate
    // from `method` because they can differ: switchAccount answers with type "switch", exitGame
    // with "exit".
    const Json answer{{"type", kind}, {"result", false}, {"msg", "取消"}};
    // The call is made on both phones, but only android has the method. With no "ios" entry in the
    // expected answers, expectRow wants an empty list there, so the refused call must stay silent.
    return {name, op, kMw, method, persistent, {"android", "ios"}, {"android"}, answer, {{"android", {answer}}}};
}

// "ad-7" equals the `extra` in probeFields(). Where the phone gives no answer, as in the ios and
// windows rows, the expected record therefore shows that the wrapper copies `extra` from the
// caller's request.
Json adAnswer(const char* channel, const char* action) {
    return Json{{"channel", channel}, {"type", "advideo"}, {"action", action}, {"extra", "ad-7"}};
}

// An App Store call that sends {data = the caller's record} with session 0, on iOS only.
Row storeDirect(const char* name, void (*op)(const Json&), const char* method) {
    // These operations take a plain record, so the lambda drops the callback and no answers are
    // expected. The final true sets sessionZero, which makes expectRow check for session 0 and
    // skip comparing the parameters, because here they are wrapped in `data`.
    return {name, [op](NativeParams p) { op(p.fields); }, kStore, method, false, {"ios"}, {"ios"}, nullptr, {}, true};
}

// For the two ad operations the ios and windows answers differ from the android one: ios expects a
// failure on channel "null", windows expects success on channel "winTest", and showVideoAd on
// windows expects two answers in that order.
std::vector<Row> rows() {
    const Json loaded = adAnswer("gdt", "advideoloadersuc");
    const Json shown =
        Json{{"channel", "gdt"}, {"type", "advideo"}, {"action", "advideocomplete"}, {"extra", "ad-7"}, {"money", 30}};
    const Json purchase{{"type", AppStorePayUtils::MessageType::GET_PRODUCTS}, {"data", {{"products", Json::array()}}}};
    return {
        channel("init", MWOneSdkUtils::init, "init", "init"),
        channel("login", MWOneSdkUtils::login, "login", "login"),
        channel("pay", MWOneSdkUtils::pay, "pay", "pay", true),
        channel("switchAccount", MWOneSdkUtils::switchAccount, "switchAccount", "switch"),
        channel("checkPay", MWOneSdkUtils::checkPay, "checkPay", "checkPay"),
        channel("completePay", MWOneSdkUtils::completePay, "completePay", "completePay"),
        channel("exitGame", MWOneSdkUtils::exitGame, "exitGame", "exit"),
        channel("report", MWOneSdkUtils::report, "report", "report"),
        channel("custom", MWOneSdkUtils::custom, "custom", "custom"),
        channel("realName", MWOneSdkUtils::realName, "realName", "realName"),
        channel("openRealName", MWOneSdkUtils::openRealName, "openRealName", "openRealName"),
        {"preloadVideoAd",
         MWOneAdSdkUtils::preloadVideoAd,
         kAd,
         "preloadVideoAd",
         true,
         {"android", "ios"},
         {"android"},
         loaded,
         {{"android", {loaded}},
          {"ios", {adAnswer("null", "advideoloaderfailed")}},
          {"windows", {adAnswer("winTest", "advideoloadersuc")}}}},
        {"showVideoAd",
         MWOneAdSdkUtils::showVideoAd,
         kAd,
         "showVideoAd",
         true,
         {"android", "ios"},
         {"android"},
         shown,
         {{"android", {shown}},
          {"ios", {adAnswer("null", "advideofailed")}},
          {"windows", {adAnswer("winTest", "advideocomplete"), adAnswer("winTest", "advideodismiss")}}}},
        {"AppStore addListener",
         AppStorePayUtils::addListener,
         kStore,
         "addListener",
         true,
         {"android", "ios"},
         {"ios"},
         purchase,
         {{"ios", {purchase}}}},
        {"AppStore removeListener",
         AppStorePayUtils::removeListener,
         kStore,
         "removeListener",
         false,
         {"android", "ios"},
         {"ios"},
         Json{{"ok", true}},
         {{"ios", {Json{{"ok", true}}}}}},
        storeDirect("AppStore getProducts", AppStorePayUtils::getProducts, "getProducts"),
        storeDirect("AppStore completePay", AppStorePayUtils::completePay, "comletePay"),
        storeDirect("AppStore checkTransactions", AppStorePayUtils::checkTransactions, "checkTransactions"),
        storeDirect("AppStore pay", AppStorePayUtils::pay, "pay"),
    };
}

TEST(StoreWrappersTest, EachOperationOnEachPlatform) {
    // Each row gets its own director and phone in runOn, so sessions and listeners from one row
    // cannot reach the next.
    for (const char* platform : {"android", "ios", "windows"})
        for (const Row& row : rows()) wrappers::expectRow(platform, row);
}

class StoreWrappersOnPhoneTest : public eng::test::HeadlessDirectorTest {
protected:
    // Installing again replaces phone_, so calls recorded by an earlier phone can no longer be
    // reached through lastSession().
    std::shared_ptr<ScriptedNativeSide> phone(const char* platform) {
        phone_ = ScriptedNativeSide::install(platform);
        return phone_;
    }
    // The callback keeps a reference to `into`, so the vector must outlive every answer that may
    // still be delivered to it.
    NativeParams recording(std::vector<Json>& into, Json fields = Json::object()) {
        return {std::move(fields), [&into](const Json& ret, const Json&) { into.push_back(ret); }};
    }
    // The result of lastCall is dereferenced unchecked: the wrapper must already have called this
    // method on the current phone.
    int64_t lastSession(const std::string& cls, const std::string& method) {
        return phone_->lastCall(cls, method)->session();
    }
    void tick() { headless.stepFrames(1); }

    std::shared_ptr<ScriptedNativeSide> phone_;
};

// Login and pay each keep one live request. A second request drops the first callback without
// telling it anything, and only the second session's answer gets through.
TEST_F(StoreWrappersOnPhoneTest, OnlyTheLatestLoginOrPaymentIsAnswered) {
    phone("android")->provide(kMw, "login");
    phone_->provide(kMw, "pay");
    // This login record also serves the pay round, which expects it to arrive unchanged although
    // its type is not "pay".
    const Json login{{"type", "login"}, {"result", true}, {"data", {{"openId", "o1"}, {"authToken", "t1"}}}};
    for (const char* method : {"login", "pay"}) {
        SCOPED_TRACE(method);
        const auto op = std::string(method) == "login" ? MWOneSdkUtils::login : MWOneSdkUtils::pay;
        std::vector<Json> first, second;
        op(recording(first));
        const int64_t firstSession = lastSession(kMw, method);
        op(recording(second));
        const int64_t secondSession = lastSession(kMw, method);
        // If both requests shared a session, the late answer could not be told from the current
        // one.
        EXPECT_NE(firstSession, secondSession);
        phone_->answer(firstSession, login, true);  // late answer to the replaced request
        phone_->answer(secondSession, login, true);
        tick();
        EXPECT_TRUE(first.empty());
        EXPECT_EQ(second, (std::vector<Json>{login}));
    }
}

// Replacement works per operation. The show request sits between two preloads and must survive the
// second one, while the first preload must not.
TEST_F(StoreWrappersOnPhoneTest, ANewVideoRequestReplacesTheLiveOneOfItsOperation) {
    phone("android")->provide(kAd, "preloadVideoAd");
    phone_->provide(kAd, "showVideoAd");
    std::vector<Json> firstLoad, secondLoad, shown;
    MWOneAdSdkUtils::preloadVideoAd(recording(firstLoad, {{"extra", "a"}}));
    const int64_t first = lastSession(kAd, "preloadVideoAd");
    MWOneAdSdkUtils::showVideoAd(recording(shown, {{"extra", "b"}}));
    const int64_t show = lastSession(kAd, "showVideoAd");
    MWOneAdSdkUtils::preloadVideoAd(recording(secondLoad, {{"extra", "c"}}));
    const int64_t second = lastSession(kAd, "preloadVideoAd");

    const Json start{{"channel", "gdt"}, {"type", "advideo"}, {"action", "advideostart"}, {"extra", "b"}};
    const Json end{{"channel", "gdt"}, {"type", "advideo"}, {"action", "advideoend"}, {"extra", "b"}};
    const Json loaded{{"channel", "gdt"}, {"type", "advideo"}, {"action", "advideoloadersuc"}, {"extra", "c"}};
    // This record carries the second request's `extra` "c" but goes to the first session. It must
    // still be dropped, so the session decides and not the content.
    phone_->answer(first, loaded, true);
    phone_->answer(show, start, true);
    phone_->answer(show, end, true);  // a persistent request hears every answer
    phone_->answer(second, loaded, true);
    tick();
    EXPECT_TRUE(firstLoad.empty());
    EXPECT_EQ(shown, (std::vector<Json>{start, end}));
    EXPECT_EQ(secondLoad, (std::vector<Json>{loaded}));
}

// No frame is stepped between the call and the check, so both answers have to arrive while
// showVideoAd is still running. The numeric `extra` shows that the value need not be a string.
TEST(StoreWrappersOnDesktopTest, AShowAnswersCompletionThenDismissalBeforeItReturns) {
    eng::test::HeadlessDirector headless;
    std::vector<std::string> actions;
    MWOneAdSdkUtils::showVideoAd(
        {{{"extra", 3}}, [&](const Json& ret, const Json&) { actions.push_back(ret.value("action", "")); }});
    EXPECT_EQ(actions, (std::vector<std::string>{"advideocomplete", "advideodismiss"}));
}

// Adding a listener replaces the one before it, and removing it silences later purchase messages.
TEST_F(StoreWrappersOnPhoneTest, TheAppStoreListenerIsOneAndRemovable) {
    phone("ios")->provide(kStore, "addListener");
    phone_->provide(kStore, "removeListener");
    std::vector<Json> first, second;
    AppStorePayUtils::addListener(recording(first));
    const int64_t firstSession = lastSession(kStore, "addListener");
    AppStorePayUtils::addListener(recording(second));
    const int64_t secondSession = lastSession(kStore, "addListener");
    const Json done{{"type", AppStorePayUtils::MessageType::COMPLETE_TRANSACTIONS}, {"data", {{"transactionId", "1"}}}};
    phone_->answer(firstSession, done, true);
    phone_->answer(secondSession, done, true);
    tick();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<Json>{done}));

    // No answer to removeListener is scripted, so the listener has to go through the call itself
    // and not through a reply from the phone.
    AppStorePayUtils::removeListener();
    EXPECT_EQ(phone_->lastCall(kStore, "removeListener")->params(), Json::object());
    phone_->answer(secondSession, done, true);
    tick();
    // Still the one message from before the removal; a count of 2 would mean the listener was
    // still registered.
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(StoreWrappersOnPhoneTest, CompletingAPurchaseSendsTheTransactionWithoutSession) {
    phone("ios")->provide(kStore, "comletePay");
    AppStorePayUtils::completePay(Json{{"transactionId", "1000000123"}});
    // Compares the whole request, including the wrapping in `data` that the table's session 0 rows
    // leave unchecked. An extra key, such as a persistent flag, would also fail here.
    EXPECT_EQ(phone_->lastCall(kStore, "comletePay")->request,
              (Json{{"engineType", 1}, {"session", 0}, {"params", {{"data", {{"transactionId", "1000000123"}}}}}}));
}

// Each family's answers that the caller cannot read, and what the caller gets instead.
TEST_F(StoreWrappersOnPhoneTest, AMalformedAnswerReachesTheCallerAsAFailure) {
    // One request per case hears each `malformed` answer in order, then `wellFormed`. The caller
    // must get `failure` once for each malformed answer and the last one unchanged.
    struct Case {
        const char* name;
        std::function<void(NativeParams)> op;
        std::string cls, method;
        Json fields;
        std::vector<Json> malformed;
        Json wellFormed;
        Json failure;
    };
    // The failure's type belongs to the operation and is not copied from the answer: an answer of
    // type 7 still becomes a failure of type "login".
    const Json loginFailure{{"type", "login"}, {"result", false}, {"msg", "malformed SDK answer"}};
    const Json payFailure{{"type", "pay"}, {"result", false}, {"msg", "malformed SDK answer"}};
    // Every unreadable purchase message becomes a PAY failure with code UNKNOWN, whatever type the
    // message itself had.
    const Json storeFailure{
        {"type", AppStorePayUtils::MessageType::PAY},
        {"data", {{"code", AppStorePayUtils::ErrorType::UNKNOWN}, {"msg", "malformed purchase message"}}}};
    // The lists go from values that are no record at all to records with one bad field: a missing
    // or mistyped key, a success without its `data`, a number where text belongs or the reverse.
    // For ads, `money` may be absent, as in the well-formed click, but "30" as text is refused.
    // The ad failure carries "ad-9" even when the answer had no `extra`, so it comes from the
    // request.
    const std::vector<Case> cases{
        {"login",
         MWOneSdkUtils::login,
         kMw,
         "login",
         Json::object(),
         {"ok",
          1,
          Json::object(),
          {{"type", "login"}, {"result", "true"}},
          {{"type", "login"}, {"result", true}},
          {{"type", "login"}, {"result", true}, {"data", {{"openId", 42}, {"authToken", "t"}}}},
          {{"type", 7}, {"result", false}},
          {{"type", "login"}, {"result", false}, {"msg", {{"text", "x"}}}}},
         {{"type", "login"}, {"result", true}, {"data", {{"openId", "o"}, {"authToken", "t"}, {"appId", "a"}}}},
         loginFailure},
        {"pay",
         MWOneSdkUtils::pay,
         kMw,
         "pay",
         Json::object(),
         {nullptr, {{"type", "pay"}, {"result", true}}, {{"type", "pay"}, {"result", true}, {"data", "T1"}}},
         {{"type", "pay"}, {"result", true}, {"data", {{"transNo", "T1"}, {"isReOder", false}}}},
         payFailure},
        {"showVideoAd",
         MWOneAdSdkUtils::showVideoAd,
         kAd,
         "showVideoAd",
         {{"extra", "ad-9"}},
         {"advideocomplete",
          Json::array(),
          {{"channel", "gdt"}, {"extra", "ad-9"}},
          {{"action", 5}},
          {{"action", "advideocomplete"}, {"money", "30"}}},
         {{"channel", "gdt"}, {"type", "advideo"}, {"action", "advideoclick"}, {"extra", "ad-9"}},
         {{"channel", "null"}, {"type", "advideo"}, {"action", "advideofailed"}, {"extra", "ad-9"}}},
        {"AppStore listener",
         AppStorePayUtils::addListener,
         kStore,
         "addListener",
         Json::object(),
         {"x",
          {{"type", "4"}},
          {{"type", 4}},
          {{"type", 4}, {"data", {{"transactionId", 1}, {"receiptData", "r"}}}},
          {{"type", 4}, {"data", {{"transactionId", "1"}, {"receiptData", "r"}, {"orderInfo", 9}}}},
          {{"type", 3}, {"data", {{"msg", "no code"}}}}},
         {{"type", 4}, {"data", {{"transactionId", "1"}, {"receiptData", "r"}, {"orderInfo", ""}}}},
         storeFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The class picks the platform, since App Store calls are answered on ios and the others
        // on android.
        phone(c.cls == kStore ? "ios" : "android")->provide(c.cls, c.method);
        std::vector<Json> got;
        c.op(recording(got, c.fields));
        const int64_t session = lastSession(c.cls, c.method);
        // All answers go to the same session, so a malformed one must not end the request;
        // otherwise the well-formed answer that follows would be lost.
        for (const Json& bad : c.malformed) phone_->answer(session, bad, true);
        phone_->answer(session, c.wellFormed, true);
        tick();
        // For pay, three malformed answers give three copies of payFailure, and with the
        // well-formed answer the caller must have received four records.
        std::vector<Json> expected(c.malformed.size(), c.failure);
        expected.push_back(c.wellFormed);
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
