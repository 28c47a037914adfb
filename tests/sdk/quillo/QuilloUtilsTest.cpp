// Sharing into the Quillo chat app on a scripted phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/quillo/QuilloUtils.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

// The scripted side records the same class under its slashed path on android and under its short
// name on ios.
const std::string kContactA = "com/mirowa/sdk/general/AppContactUtils";
const std::string kContactI = "AppContactUtils";

class QuilloUtilsTest : public eng::test::HeadlessDirectorTest {
protected:
    // The callback captures the fixture, so one answers_ list collects the answers of all the
    // shares in a test, in order of arrival.
    NativeParams recording(Json fields) {
        return {std::move(fields), [this](const Json& ret, const Json&) { answers_.push_back(ret); }};
    }
    std::vector<Json> answers_;
};

TEST_F(QuilloUtilsTest, WithoutTheAppTheShareAnswersAtOnceWithTheDownloadPage) {
    auto phone = ScriptedNativeSide::install("ios");
    // The method is provided without an answer, so init can ask about the app but never learns the
    // result in this test.
    phone->provide(kContactI, "queryApp");
    phone->provide(QuilloUtils::IOS_CLASS, "share");
    QuilloUtils::shareImage(recording({{"imageUrl", "/tmp/a.png"}, {"uid", 7}}));
    // No frame has been stepped, so the refusal must have come from within the share call itself.
    EXPECT_EQ(answers_,
              (std::vector<Json>{{{"error", "quilloappnoexit"}, {"url", QuilloUtils::ANDROID_DOWNLOAD_PAGE}}}))
        << "before init: the Android page";

    QuilloUtils::init();
    ASSERT_NE(phone->lastCall(kContactI, "queryApp"), nullptr);
    EXPECT_EQ(phone->lastCall(kContactI, "queryApp")->params(), (Json{{"scheme", QuilloUtils::IOS_SCHEME}}));
    // The query is still open, and an unknown state counts as not installed. The page is now the
    // iOS one, so init is what picks it.
    QuilloUtils::shareWebUrl(recording({{"title", "t"}, {"webpageUrl", "https://example.com"}, {"uid", 7}}));
    EXPECT_EQ(answers_.back(), (Json{{"error", "quilloappnoexit"}, {"url", QuilloUtils::IOS_DOWNLOAD_PAGE}}))
        << "the answer about the app has not come yet";
    EXPECT_TRUE(phone->callsTo(QuilloUtils::IOS_CLASS, "share").empty());
}

TEST_F(QuilloUtilsTest, AnInstalledAppGetsTheShareRecordAndTheCallbackTravelsAsTheSession) {
    auto phone = ScriptedNativeSide::install("android");
    // This time the query has its answer ready, but isInstalled is looked at only after a frame
    // has been stepped to deliver it.
    phone->answerWith(kContactA, "queryApp", {{"isInstalled", true}});
    phone->provide(QuilloUtils::ANDROID_CLASS, "share");
    QuilloUtils::init();
    EXPECT_EQ(phone->lastCall(kContactA, "queryApp")->params(), (Json{{"scheme", QuilloUtils::ANDROID_PACKAGE}}));
    headless.stepFrames(1);
    ASSERT_TRUE(QuilloUtils::isInstalled());

    // The fields go whole into shareContent, and guid is also copied to the top level. The second
    // share carries a uid instead, which stays inside shareContent only.
    QuilloUtils::shareWebUrl(recording({{"title", "t"}, {"webpageUrl", "https://example.com"}, {"guid", "9-1"}}));
    QuilloUtils::shareImage(recording({{"imageUrl", "/tmp/a.png"}, {"uid", 7}}));
    const auto shares = phone->callsTo(QuilloUtils::ANDROID_CLASS, "share");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].params(),
              (Json{{"shareContent", {{"title", "t"}, {"webpageUrl", "https://example.com"}, {"guid", "9-1"}}},
                    {"type", "news"},
                    {"guid", "9-1"}}));
    EXPECT_EQ(shares[1].params(),
              (Json{{"shareContent", {{"imageUrl", "/tmp/a.png"}, {"uid", 7}}}, {"type", "imageShare"}}));
    // A session other than 0 means the callback was filed with the bridge; it stays silent until
    // that session is answered.
    EXPECT_NE(shares[1].session(), 0);
    EXPECT_TRUE(answers_.empty());
    phone->answer(shares[1].session(), {{"result", "success"}});
    headless.stepFrames(1);
    EXPECT_EQ(answers_, (std::vector<Json>{{{"result", "success"}}}));
}

TEST_F(QuilloUtilsTest, TheDesktopAsksNothing) {
    auto desktop = ScriptedNativeSide::install("windows");
    QuilloUtils::init();
    QuilloUtils::shareImage(recording({{"imageUrl", "/tmp/a.png"}}));
    // Neither the query of init nor the share reaches the native side, yet the caller still gets
    // its refusal without a frame being stepped.
    EXPECT_TRUE(desktop->calls().empty());
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0]["error"], "quilloappnoexit");
}

}  // namespace
