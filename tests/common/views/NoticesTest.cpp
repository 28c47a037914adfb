/*
 * Checks how toasts, the loading mask, alerts and the exit alert behave over time and under taps.
 * The tests on the fixture run on a headless screen where virtual time moves only as far as they
 * advance it, so pauses, holds and fades can be checked from both sides of their limits. Alerts
 * load their layout later than the call, so the tests first wait for them, then run out the open
 * animation, and tap after that. The last test leaves the fixture out to see what happens when the
 * scene manager has no layers.
 */
#include <vector>

#include "NoticeTestBed.h"
#include "common/views/DisplayUtils.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/AlertExit.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "common/views/common/Toast.h"
#include "common/views/common/ToastNode.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Label.h"

namespace {

using NoticesTest = NoticeTestBed;

// A new toast pushes the older ones up by 140: after three shows they lie at 280, 140 and 0. An
// older toast that leaves moves nobody.
TEST_F(NoticesTest, ToastsStackUpwardsAndEachFadesOnItsOwn) {
    ToastNode* first = Toast::show("第一");
    hd_.advance(1);
    ToastNode* second = Toast::show("第二");
    ToastNode* third = Toast::show("第三\n两行");
    ASSERT_TRUE(first && second && third);
    EXPECT_FLOAT_EQ(first->getPositionY(), 280);
    EXPECT_FLOAT_EQ(second->getPositionY(), 140);
    EXPECT_FLOAT_EQ(third->getPositionY(), 0);
    hd_.stepFrames(1);
    eng::Node* back = third->layout()->getChildByName("back");
    EXPECT_FLOAT_EQ(back->getContentSize().width, 905);
    // The frame keeps its width of 905 and takes its height from the text, plus 11.6, so that two
    // lines fit.
    EXPECT_NEAR(back->getContentSize().height, third->toastTxt->getCascadeBoundingBox().size.height + 11.6f, 1e-3);
    EXPECT_EQ(third->toastTxt->getString(), "第三\n两行");

    hd_.advance(1.6);  // 2.6 s after the first: it faded out and went
    EXPECT_EQ(Toast::liveCount(), 2u);
    EXPECT_FLOAT_EQ(second->getPositionY(), 140) << "the others stay where they are";
    EXPECT_EQ(second->getOpacity(), 255);
    // The second toast was shown at 1 s and the clock is now at 3.2 s, so its age is 2.2 s: fading
    // but not yet gone. At 2.6 s it has left, as the first one had.
    hd_.advance(0.6);
    EXPECT_LT(second->getOpacity(), 255) << "2 s after its show the second one fades";
    hd_.advance(0.4);
    EXPECT_EQ(Toast::liveCount(), 0u);
}

TEST_F(NoticesTest, TheMaskSwallowsAtOnceShowsAfterAPauseAndLetsGoAfterItsHold) {
    addProbe();
    DisplayUtils::showLoading("ignored text");
    LoadingNode* mask = LoadingFrame::getNode();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());

    tapCentre();
    EXPECT_EQ(probeClicks, 0) << "touches are blocked from the call on";
    hd_.advance(0.285, 0.01f);  // 29 frames: 0.29 s
    EXPECT_EQ(mask->getOpacity(), 0);
    tapCentre();
    EXPECT_EQ(probeClicks, 0) << "also while the mask is still transparent";
    hd_.advance(0.015, 0.01f);  // 0.31 s
    EXPECT_EQ(mask->getOpacity(), 255);
    // The 0.3 s pause and the default hold of 10 s add up to 10.3 s; the clock is now at 10.31 s.
    hd_.advance(10);
    EXPECT_FALSE(mask->isVisible()) << "hidden 10.3 s after the call";
    tapCentre();
    EXPECT_EQ(probeClicks, 1);
}

TEST_F(NoticesTest, ShowingAgainRestartsTheHoldAndHideBringsBackThePause) {
    LoadingFrame::show(Json{{"str", "x"}, {"time", 15}});
    LoadingNode* mask = LoadingFrame::getNode();
    // The default hold would have ended at 10.3 s, so a mask still up at 14 s shows that the 15
    // was taken from the JSON.
    hd_.advance(14);
    EXPECT_TRUE(mask->isVisible()) << "a hold of 15 s";
    // About one second of the old hold was left. Still visible after 4.9 s and hidden after 5.1 s,
    // the mask must have started a new hold of 5 s, without a pause before it.
    LoadingFrame::show("again", 5.f);
    EXPECT_EQ(mask->getOpacity(), 255) << "a revealed mask stays revealed";
    hd_.advance(4.9);
    EXPECT_TRUE(mask->isVisible());
    hd_.advance(0.2);
    EXPECT_FALSE(mask->isVisible());

    LoadingFrame::show();
    // Half a second takes the mask past its pause, so it is revealed before the hide; otherwise
    // the opacity of 0 at the end would prove nothing.
    hd_.advance(0.5);
    LoadingFrame::hide();
    EXPECT_FALSE(mask->isVisible());
    LoadingFrame::show();
    EXPECT_EQ(mask->getOpacity(), 0) << "after a hide the transparent pause runs again";
}

BasePanel* topAlert() {
    return PanelManager::getInstance().getTopPanel();
}

// The newest alert once it is loaded and on screen.
BasePanel* waitForAlert(NoticeTestBed& bed, BasePanel* previous = nullptr) {
    // `previous` keeps a wait for a second alert from ending at once on the first, which is loaded
    // already. The result of the wait is dropped: if it runs out, whatever lies on top is
    // returned, so callers check the pointer.
    bed.pumpUntil(
        [&] { return topAlert() && topAlert() != previous && topAlert()->layout() && topAlert()->isRunning(); });
    return topAlert();
}

TEST_F(NoticesTest, AnAlertWithTextAloneShowsOneCentredOkThatClosesBeforeItsCallback) {
    int calls = 0;
    // Starts as true so that the final check holds only if the callback ran and found the alert
    // closed or closing.
    bool openWhenCalled = true;
    DisplayUtils::openAlert("内容", "", [&] {
        ++calls;
        openWhenCalled = topAlert() && !topAlert()->isClosing();
    });
    BasePanel* alert = waitForAlert(*this);
    hd_.stepFrames(2);
    ASSERT_NE(alert, nullptr);
    eng::Node* root = alert->layout();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(static_cast<eng::Label*>(root->getChildByName("txt"))->getString(), "内容");
    EXPECT_FALSE(root->getChildByName("btn_cancel")->isVisible());
    EXPECT_FALSE(root->getChildByName("close")->isVisible());
    eng::Node* ok = root->getChildByName("btn_ok");
    EXPECT_FLOAT_EQ(ok->getPositionX(), 0);
    EXPECT_EQ(static_cast<eng::Label*>(ok->getChildByName("txt"))->getString(), "确 认");
    hd_.advance(0.5);  // the open animation
    tapNode(*ok);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(openWhenCalled);
}

// Unlike the plain alert above, the second one here survives its OK: two taps give two calls and
// it still lies on top.
TEST_F(NoticesTest, AKeptAlertCallsOnEveryClickAndTheNewestAlertLiesOnTop) {
    int kept = 0, older = 0;
    DisplayUtils::openAlert(
        "旧", "好", [&] { ++older; }, "不", [&] { ++older; });
    BasePanel* first = waitForAlert(*this);
    hd_.stepFrames(2);
    DisplayUtils::openAlert(
        "留", "", [&] { ++kept; }, "", {}, false, {}, true);
    BasePanel* second = waitForAlert(*this, first);
    hd_.stepFrames(2);
    hd_.advance(0.5);
    ASSERT_NE(second, first);
    eng::Node* ok = second->layout()->getChildByName("btn_ok");
    tapNode(*ok);
    tapNode(*ok);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(topAlert(), second);

    // The back key closes the newest without a callback.
    PanelManager::getInstance().popPanel();
    hd_.advance(0.5);
    EXPECT_EQ(topAlert(), first);
    // The older alert comes back with its own button texts, and neither of its callbacks has run.
    EXPECT_EQ(
        static_cast<eng::Label*>(first->layout()->getChildByName("btn_cancel")->getChildByName("txt"))->getString(),
        "不");
    EXPECT_EQ(older, 0);
    EXPECT_EQ(kept, 2);
}

TEST_F(NoticesTest, TheExitAlertTogglesClosesOnATapOutsideAndOkEndsTheGame) {
    AlertExit::showAlert();
    ASSERT_NE(AlertExit::getLiveAlert(), nullptr);
    // The alert is there right after the call, while its closing is looked at after a frame has
    // run.
    hd_.stepFrames(1);
    AlertExit::showAlert();
    hd_.stepFrames(1);
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr) << "the second request closes it";

    AlertExit::showAlert();
    hd_.stepFrames(1);
    // The point lies in a corner of the screen, far from the alert in the middle.
    tap({20, 20});
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr) << "a tap outside closes it";

    AlertExit::showAlert();
    hd_.stepFrames(1);
    // This step comes last because the director has ended after it.
    tapNode(*AlertExit::getLiveAlert()->layout()->getChildByName("btn_ok"));
    EXPECT_TRUE(director().isEnded());
}

// Uses TEST and not the fixture, whose constructor would give the scene manager its layers.
// Showing a notice then has to leave a null pointer and not crash.
TEST(NoticesWithoutLayers, NothingIsShown) {
    eng::test::HeadlessDirector headless;  // its scene manager was never set up
    EXPECT_EQ(Toast::show("无层"), nullptr);
    LoadingFrame::show();
    EXPECT_EQ(LoadingFrame::getNode(), nullptr);
    AlertExit::showAlert();
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr);
}

}  // namespace
