/*
 * Checks how a location request is answered on the desktop and on a phone. The desktop calls back
 * with a fixed sample before the call returns, while the phone starts a native call and passes its
 * answer on later. The scripted native side stands in for the phone, so each test can see whether
 * a call was made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/config/CMNEventConfig.h"
#include "common/controller/LocationController.h"
#include "core/event/EventCallbacks.h"
#include "sdk/NativeBridge.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

class LocationControllerTest : public eng::test::HeadlessDirectorTest {};

TEST_F(LocationControllerTest, TheDesktopAnswersItsSampleAtOnceAndOnlyOnce) {
    std::vector<Json> answers;
    LocationController::onceLocation([&](const Json& record) { answers.push_back(record); });
    ASSERT_EQ(answers.size(), 1u) << "before onceLocation returns";
    EXPECT_EQ(answers[0]["city"], "长沙市");
    EXPECT_EQ(answers[0]["district"], "岳麓区");
    EXPECT_TRUE(answers[0].contains("latitude"));
    // Extra frames give a late second answer the chance to show up.
    headless.stepFrames(3);
    EXPECT_EQ(answers.size(), 1u) << "the wrapper's own sample goes nowhere";
}

TEST_F(LocationControllerTest, APhoneStartsTheFixWithItsOptionsAndPassesTheAnswerOn) {
    auto phone = ScriptedNativeSide::install("android");
    phone->provide("com/mirowa/sdk/amap/AMapUtils", "startOnceLocate");
    std::vector<Json> answers;
    // Through the event, as the waiting screen asks.
    const int64_t token = EventCallbacks::getInstance().stash([&](const Json& record) { answers.push_back(record); });
    // The event's JSON cannot hold a function, so it carries the number under which the callback
    // was stashed.
    LocationController::onceLocation(Json{{"callback", token}});
    const auto* call = phone->lastCall("com/mirowa/sdk/amap/AMapUtils", "startOnceLocate");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->params()["locationMode"], 2);
    EXPECT_TRUE(answers.empty());
    // The answer is matched to its call by session, and frames must run before it is delivered.
    phone->answer(call->session(), {{"location", {{"city", "长沙市"}}}});
    headless.stepFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["location"]["city"], "长沙市");
}

TEST_F(LocationControllerTest, AnEventWithoutACallbackAsksNothing) {
    auto phone = ScriptedNativeSide::install("android");
    phone->provide("com/mirowa/sdk/amap/AMapUtils", "startOnceLocate");
    // No data, a token nobody stashed, and data without a callback.
    for (const Json& data : {Json(), Json{{"callback", 999}}, Json{{"other", 1}}})
        LocationController::onceLocation(data);
    EXPECT_EQ(phone->lastCall("com/mirowa/sdk/amap/AMapUtils", "startOnceLocate"), nullptr);
}

}  // namespace
