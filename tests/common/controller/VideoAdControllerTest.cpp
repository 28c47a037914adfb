#include <gtest/gtest.h>

#include <vector>

#include "common/config/CMNEnums.h"
#include "common/controller/VideoAdController.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class VideoAdControllerTest : public eng::test::HeadlessDirectorTest {
protected:
    VideoAdController& ads() { return VideoAdController::getInstance(); }
    const Json task = CMNEnums::VideoAdType::TASK;
    std::vector<Json> answers;
    VideoAdController::Callback record() {
        return [this](const Json& a) { answers.push_back(a); };
    }
};

TEST_F(VideoAdControllerTest, TheDesktopLoadsAndCompletesAtOnce) {
    ads().preloadVideoAd(task, record());
    ads().showVideoAd(task, record());
    headless.stepFrames(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (Json{{"loaded", true}, {"channel", "winTest"}}));
    EXPECT_EQ(answers[1]["complete"], true);
    EXPECT_EQ(answers[1]["channel"], "winTest");
    EXPECT_EQ(ads().pendingCount(), 0u);
}

TEST_F(VideoAdControllerTest, AnswersReachTheirOwnRequestOnce) {
    ads().preloadVideoAd(task, record());  // request 2
    ads().showVideoAd(task, record());     // request 3
    headless.stepFrames(3);
    answers.clear();
    ads().showVideoAd(task, record());  // request 4
    headless.stepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    // A late end of an answered request, and answers naming no request, call nobody.
    for (const Json& late :
         {Json{{"extra", 4}, {"action", "advideoend"}, {"channel", "x"}},
          Json{{"extra", 77}, {"action", "advideocomplete"}}, Json{{"extra", 4}}, Json("not a record")}) {
        ads().onAnswer(late);
    }
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(VideoAdControllerTest, RequestsWithoutTypeOrCallbackAskTheSdkNothing) {
    ads().preloadVideoAd(nullptr, record());
    ads().showVideoAd(task, {});
    headless.stepFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ads().pendingCount(), 0u);
}

}  // namespace
