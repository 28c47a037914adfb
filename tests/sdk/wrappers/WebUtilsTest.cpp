/*
 * Checks the web view wrappers on a scripted phone. A table first runs each listed operation on
 * android, ios and windows. The fixture tests then follow the open instances on android: an answer
 * to push that has a usable `id` marks that instance open, and closing it through pop or
 * popWithInstanceId also drops the callback of the push that opened it. The last test covers which
 * addresses push passes on to the phone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrapperTable.h"
#include "sdk/NativeBridge.h"
#include "sdk/h5/WebUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using wrappers::Row;

const std::string kWebA = WebUtils::ANDROID_CLASS;
const std::string kWebI = WebUtils::IOS_CLASS;

// `name` serves as the row's label, the native method and the content of the answer, so it must be
// spelled as the phone's method is. The platform selects which of the two native classes is
// expected.
Row web(const char* name, void (*op)(NativeParams), const std::string& platform, bool persistent = false) {
    const Json answer{{"op", name}};
    return {name,       op,         platform == "ios" ? kWebI : kWebA,
            name,       persistent, {platform},
            {platform}, answer,     {{platform, {answer}}}};
}

TEST(WebUtilsTest, EachOperationOnEachPlatform) {
    const std::vector<std::pair<const char*, void (*)(NativeParams)>> ops{
        {"launch", WebUtils::launch},
        {"push", WebUtils::push},
        {"pop", WebUtils::pop},
        {"popWithInstanceId", WebUtils::popWithInstanceId},
        {"isCanBack", WebUtils::isCanBack},
        {"back", WebUtils::back},
        {"isCanForward", WebUtils::isCanForward},
        {"forward", WebUtils::forward},
        {"clearCache", WebUtils::clearCache},
        {"clearHistory", WebUtils::clearHistory},
        {"clearFormData", WebUtils::clearFormData},
        {"canUseTbsPlayer", WebUtils::canUseTbsPlayer},
        {"openVideo", WebUtils::openVideo},
    };
    for (const auto& [name, op] : ops) {
        // Only push stays registered after an answer, because its page goes on reporting events.
        // The std::string is needed to compare the text and not the pointers.
        const bool persistent = std::string(name) == "push";
        wrappers::expectRow("android", web(name, op, "android", persistent));
        wrappers::expectRow("ios", web(name, op, "ios", persistent));
        // "none" matches no real platform, so on windows expectRow finds neither a call nor an
        // answer to expect.
        wrappers::expectRow("windows", web(name, op, "none", persistent));  // no native call at all
    }
}

class WebViewsTest : public eng::test::HeadlessDirectorTest {
protected:
    // The base class has already built the director when this body runs, so the phone is installed
    // on the current one.
    WebViewsTest() {
        phone_ = ScriptedNativeSide::install("android");
        for (const char* m : {"push", "pop", "popWithInstanceId"}) phone_->provide(kWebA, m);
    }
    NativeParams recording(std::vector<Json>& into, Json fields = Json::object()) {
        return {std::move(fields), [&into](const Json& ret, const Json&) { into.push_back(ret); }};
    }
    int64_t lastSession(const char* method) const { return phone_->lastCall(kWebA, method)->session(); }
    void tick() { headless.stepFrames(1); }

    std::shared_ptr<ScriptedNativeSide> phone_;
};

// Two pushes are live at once: session `a` reports id 1 and session `b` id 2. Closing id 1 must
// leave the second page open and its callback working.
TEST_F(WebViewsTest, ClosingOneInstanceSilencesOnlyItsPush) {
    std::vector<Json> first, second, closed;
    WebUtils::push(recording(first, {{"url", "https://example.com/help"}}));
    const int64_t a = lastSession("push");
    WebUtils::push(recording(second, {{"url", "http://example.com/rule"}}));
    const int64_t b = lastSession("push");
    phone_->answer(a, {{"id", 1}, {"event", "opened"}}, true);
    phone_->answer(b, {{"id", 2}, {"event", "opened"}}, true);
    tick();
    EXPECT_TRUE(WebUtils::isOpen(1));
    EXPECT_TRUE(WebUtils::isOpen(2));

    WebUtils::popWithInstanceId(recording(closed, {{"id", 1}}));
    EXPECT_EQ(phone_->lastCall(kWebA, "popWithInstanceId")->params(), (Json{{"id", 1}}));
    // This answer has no `id`, so the instance to close can only be known from the request's id 1.
    phone_->answer(lastSession("popWithInstanceId"), {{"closed", true}});
    tick();
    EXPECT_FALSE(WebUtils::isOpen(1));
    EXPECT_FALSE(NativeBridge::getInstance().hasCallback(a));

    // The callback of `a` is gone, so this event is dropped and `first` keeps just its "opened"
    // record, while `b` still receives "loaded".
    phone_->answer(a, {{"id", 1}, {"event", "late"}}, true);
    phone_->answer(b, {{"id", 2}, {"event", "loaded"}}, true);
    tick();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, (std::vector<Json>{{{"id", 2}, {"event", "opened"}}, {{"id", 2}, {"event", "loaded"}}}));
    EXPECT_EQ(closed, (std::vector<Json>{{{"closed", true}}}));
}

// Unlike popWithInstanceId, pop is sent here without an id, so the instance to close is learned
// from the phone's answer. The text id "w1" shows that ids may be strings as well as numbers.
TEST_F(WebViewsTest, PopClosesTheInstanceItsAnswerNamesAndPassesOtherAnswersOn) {
    std::vector<Json> opened, popped;
    WebUtils::push(recording(opened));
    const int64_t a = lastSession("push");
    phone_->answer(a, {{"id", "w1"}}, true);
    tick();
    ASSERT_TRUE(WebUtils::isOpen("w1"));

    WebUtils::pop(recording(popped));
    phone_->answer(lastSession("pop"), {{"id", "w9"}});  // no such instance: only passed on
    tick();
    EXPECT_TRUE(WebUtils::isOpen("w1"));
    WebUtils::pop(recording(popped));
    phone_->answer(lastSession("pop"), {{"id", "w1"}});
    tick();
    EXPECT_FALSE(WebUtils::isOpen("w1"));
    EXPECT_FALSE(NativeBridge::getInstance().hasCallback(a));
    EXPECT_EQ(popped, (std::vector<Json>{{{"id", "w9"}}, {{"id", "w1"}}}));
}

// Answers without a usable `id` (missing, of another type, no record at all) leave the open
// instances as they are and still reach the caller unchanged.
TEST_F(WebViewsTest, APushAnswerWithoutAUsableIdReachesTheCallerAndOpensNothing) {
    std::vector<Json> got;
    WebUtils::push(recording(got));
    const int64_t a = lastSession("push");
    // In turn: no `id`, a record as `id`, a fraction as `id`, plain text and null.
    const std::vector<Json> answers{{{"event", "progress"}}, {{"id", {{"n", 1}}}}, {{"id", 1.5}}, "text", nullptr};
    for (const Json& answer : answers) phone_->answer(a, answer, true);
    tick();
    EXPECT_EQ(got, answers);
    EXPECT_FALSE(WebUtils::isOpen(Json{{"n", 1}}));
    EXPECT_FALSE(WebUtils::isOpen(1.5));
    WebUtils::pop(recording(got));
    phone_->answer(lastSession("pop"), "garbage");
    tick();
    EXPECT_EQ(got.back(), "garbage");
    // An unreadable answer to pop closes nothing, so the push must still be registered.
    EXPECT_TRUE(NativeBridge::getInstance().hasCallback(a));
}

TEST_F(WebViewsTest, OnlyHttpAndHttpsPagesOpen) {
    // Other schemes, an empty text, a number and an https address with nothing after the slashes
    // are all refused.
    for (const Json& url : {Json("file:///data/data/app/secret"), Json("javascript:alert(1)"), Json("intent://x"),
                            Json(""), Json(42), Json("https://")}) {
        SCOPED_TRACE(url.dump());
        std::vector<Json> got;
        WebUtils::push(recording(got, {{"url", url}}));
        EXPECT_TRUE(phone_->callsTo(kWebA, "push").empty());
        // A refused push must not leave its callback registered, as no answer would ever come to
        // release it.
        EXPECT_EQ(NativeBridge::getInstance().callbackCount(), 0u);
    }
    std::vector<Json> got;
    // The scheme is matched without regard to case, so "HTTPS" is accepted.
    WebUtils::push(recording(got, {{"url", "HTTPS://example.com/a?b=c"}}));
    EXPECT_EQ(phone_->callsTo(kWebA, "push").size(), 1u);
}

}  // namespace
