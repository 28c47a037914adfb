/*
 * Drives the scene manager through a headless director and checks what a switch leaves behind: the
 * node tree, the running pair of scene and background, the events sent and whether touches get
 * through. The bed's constructor registers the test scenes and calls init, so a test can enter a
 * scene at once. bed.enter switches synchronously and runs a frame, while enterScene called
 * directly leaves the frames to the test. The manager is reached through getInstance, so a test
 * works on one shared object and not on a local copy.
 */
#include <gtest/gtest.h>

#include "config/CoreEventDefines.h"
#include "core/ext/NodeEx.h"
#include "core/manager/CameraManager.h"
#include "core/manager/ScreenTestKit.h"
#include "core/util/ScreenMetrics.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    // gtest makes a new fixture object for each test, so the layouts, class registration and init
    // are done again before each body.
    ScreenTestBed bed;
};

TEST_F(SceneManagerTest, TenLayersInOrderUnderACentredRootAndTheSwallowLayerAbove) {
    SceneManager& s = bed.scenes();
    eng::Node* root = s.getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getPosition(), (eng::Vec2{display().cx, display().cy}));
    // Compared by pointer with the root's children, so the sibling order itself is fixed here:
    // level 1 panels come before the broad UI and level 2 panels after it.
    const eng::Node* expected[] = {s.getBgLayer(),     s.getSceneLayer(),      s.getPanelV1Node(), s.getBroadUI(),
                                   s.getPanelV2Node(), s.getTutorialNode(),    s.getLoadingNode(), s.getExitAlertNode(),
                                   s.getWindNode(),    s.getAnounncementNode()};
    ASSERT_EQ(root->getChildrenCount(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(root->getChildren()[i].get(), expected[i]) << i;
    // The swallow layer hangs on the scene and not on the root, which is why the count of ten
    // leaves it out.
    eng::Node* swallow = bed.scene().getChildByName("swallowLayer");
    ASSERT_NE(swallow, nullptr);
    EXPECT_EQ(swallow->getLocalZOrder(), 998);
}

TEST_F(SceneManagerTest, AsynchronousSwitchKeepsTheOldPairAndSwallowsTouchesUntilBothAreLoaded) {
    CountingScene* a = bed.enter("SceneA");
    ASSERT_NE(a, nullptr);
    int taps = 0;
    NodeEx::addNodeClick(
        *bed.scenes().getSceneLayer(), [&] { ++taps; }, true, true);
    // Gives the layer an area that can be hit. Its middle, (50, 50), is turned into world space
    // for the tap, and the layer outlives the switch, so the same point serves before and after.
    bed.scenes().getSceneLayer()->setContentSize({100, 100});
    const eng::Vec2 point = bed.scenes().getSceneLayer()->convertToWorldSpace({50, 50});

    EventLog log({CORE_SCENE_ENTER});
    bool completed = false;
    // BgB's layout has a picture to decode, so the pair is not ready when the call returns and the
    // checks below see the switch in progress.
    bed.scenes().enterScene("t.scene.SceneB", "t.scene.BgB", true, false, [&](BaseScene* scene, BaseScene* bg) {
        completed = scene && bg && scene->getClsName() == "SceneB" && bg->getClsName() == "BgB";
    });
    // A second request while the first prepares is dropped.
    bed.scenes().enterScene("t.scene.SceneA");
    EXPECT_TRUE(bed.scenes().isPreparing());
    EXPECT_TRUE(bed.scenes().isSwallow());
    EXPECT_EQ(bed.scenes().getRunScene(), a);
    bed.headless().tap(point);
    EXPECT_EQ(taps, 0);

    bed.headless().pumpUntil([&] { return !bed.scenes().isPreparing(); });
    bed.frames(1);
    ASSERT_TRUE(completed);
    EXPECT_EQ(bed.scenes().getRunScene()->getClsName(), "SceneB");
    EXPECT_EQ(bed.scenes().getRunSceneBg()->getClsName(), "BgB");
    EXPECT_NE(bed.scenes().getRunSceneBg()->layout(), nullptr);
    EXPECT_EQ(bed.scenes().getSceneLayer()->getChildrenCount(), 1u);
    // One event only: the log was made after SceneA was entered, and the dropped second request
    // must not announce itself either.
    EXPECT_EQ(log.seen, (std::vector<std::string>{CORE_SCENE_ENTER}));
    EXPECT_EQ(log.last, (Json{{"sceneName", "SceneB"}, {"bgName", "BgB"}}));
    EXPECT_FALSE(bed.scenes().isSwallow());
    bed.headless().tap(point);
    EXPECT_EQ(taps, 1);
}

TEST_F(SceneManagerTest, ScenesThatCannotBeBuiltNeverLeaveTouchesSwallowed) {
    EventLog log({CORE_SCENE_ENTER});
    // A layout that cannot load still gives a scene.
    bed.scenes().enterScene("t.scene.Broken");
    bed.frames(2);
    ASSERT_NE(bed.scenes().getRunScene(), nullptr);
    EXPECT_EQ(bed.scenes().getRunScene()->getClsName(), "Broken");
    // Without a background the event still carries bgName, as empty text.
    EXPECT_EQ(log.last, (Json{{"sceneName", "Broken"}, {"bgName", ""}}));
    // An unknown module ends the switch at once.
    bed.scenes().enterScene("t.scene.Nowhere");
    // No frame is run before these checks, so the switch must already be over when enterScene
    // returns, with the earlier scene still running.
    EXPECT_FALSE(bed.scenes().isPreparing());
    EXPECT_FALSE(bed.scenes().isSwallow());
    EXPECT_EQ(bed.scenes().getRunScene()->getClsName(), "Broken");
    EXPECT_THROW(bed.scenes().enterScene(""), std::invalid_argument);
}

TEST_F(SceneManagerTest, AFactoryThatThrowsEndsTheSwitchReportsItAndLeavesTheNextSwitchFree) {
    // The return type is written out because a lambda that only throws would otherwise be deduced
    // to return void.
    SceneManager::createSceneClass("t.scene.Throwing",
                                   [](const Json&) -> std::unique_ptr<BaseScene> { throw std::runtime_error("no A"); });
    SceneManager::createSceneClass(
        "t.scene.ThrowingBg", [](const Json&) -> std::unique_ptr<BaseScene> { throw std::runtime_error("no bg"); });
    CountingScene* a = bed.enter("SceneA");
    ASSERT_NE(a, nullptr);
    eng::Node& layer = *bed.scenes().getSceneLayer();
    layer.setContentSize({100, 100});
    int taps = 0;
    NodeEx::addNodeClick(
        layer, [&] { ++taps; }, true, true);

    struct Case {
        const char* scene;
        const char* bg;
        const char* error;
    };
    // The second case pairs a good scene with a failing background, so a half-built pair must not
    // replace SceneA. With both values of asyn this makes four failed switches.
    for (const Case& c :
         {Case{"t.scene.Throwing", "", "no A"}, Case{"t.scene.SceneB", "t.scene.ThrowingBg", "no bg"}}) {
        for (bool asyn : {false, true}) {
            // Only enterScene runs while the output is captured, so the failure must be printed
            // before the call returns, in the asynchronous form too.
            testing::internal::CaptureStdout();
            bed.scenes().enterScene(c.scene, c.bg, asyn);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_NE(out.find(c.error), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("enter scene ") + c.scene + " failed"), std::string::npos) << out;
            EXPECT_FALSE(bed.scenes().isPreparing()) << c.scene << asyn;
            EXPECT_FALSE(bed.scenes().isSwallow()) << c.scene << asyn;
            bed.frames(2);
            EXPECT_EQ(bed.scenes().getRunScene(), a);
            // taps adds up over the four runs, so each run compares with its own starting count.
            const int before = taps;
            bed.headless().tap(layer.convertToWorldSpace({50, 50}));
            EXPECT_EQ(taps, before + 1) << "touches reach the running scene";
        }
    }
    // After four failures the layer still holds one child, the first SceneA, and its destroy hook
    // has not run.
    EXPECT_EQ(layer.getChildrenCount(), 1u);
    EXPECT_EQ(a->destroys, 0);
    ASSERT_NE(bed.enter("SceneB"), nullptr);
    EXPECT_EQ(bed.scenes().getRunScene()->getClsName(), "SceneB");
}

TEST_F(SceneManagerTest, TheDirectorsRestartTurnsBackToLandscapeFirst) {
    eng::Director& director = bed.director();
    ASSERT_TRUE(director.hasRestartHandler());
    bed.scenes().portrait();
    ASSERT_EQ(director.getFrameSize(), (eng::Size{750, 1334}));
    // Made after the turn to portrait, so the log hears only the turn that restart causes.
    EventLog log({CORE_CHANGE_ORIENTATION});
    director.restart();
    EXPECT_TRUE(director.isRestartRequested());
    EXPECT_EQ(bed.scenes().getOrientation(), "landscape");
    EXPECT_EQ(director.getFrameSize(), (eng::Size{1334, 750}));
    EXPECT_EQ(log.last, (Json{{"orientation", "landscape"}}));
}

TEST_F(SceneManagerTest, PanelsCloseWithTheSwitchUnlessKept) {
    bed.enter("SceneA");
    bed.open("Page");
    // keepPanels is true here, so the page stays open over SceneB. The next enter leaves it false
    // and the page must go.
    bed.enter("SceneB", true);
    EXPECT_NE(bed.panels().getPanel("Page"), nullptr);
    bed.enter("SceneA");
    bed.frames(2);
    EXPECT_EQ(bed.panels().getPanel("Page"), nullptr);
    EXPECT_EQ(bed.scenes().getPanelV1Node()->getChildrenCount(), 0u);
}

TEST_F(SceneManagerTest, OrientationSwapsFrameAndDesignAndAnnouncesOnlyARealTurn) {
    EventLog log({CORE_CHANGE_ORIENTATION});
    int callbacks = 0;
    // The bed starts in landscape, so nothing turns: the callback still runs, but no event is
    // sent.
    bed.scenes().landscape([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.seen.empty());

    bed.scenes().portrait([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(bed.scenes().getOrientation(), "portrait");
    EXPECT_EQ(bed.director().getFrameSize(), (eng::Size{750, 1334}));
    EXPECT_NEAR(display().width, 750, 0.5);
    EXPECT_NEAR(display().height, 1334, 1);
    EXPECT_EQ(log.last, (Json{{"orientation", "portrait"}}));
    // The turn changes the display's centre, and the root has to be moved there or the layers
    // would sit off centre.
    EXPECT_EQ(bed.scenes().getRoot()->getPosition(), (eng::Vec2{display().cx, display().cy}));
    bed.scenes().landscape();
    EXPECT_EQ(bed.director().getFrameSize(), (eng::Size{1334, 750}));
}

TEST_F(SceneManagerTest, NotchInsetsOnlyTheSidesInLandscape) {
    // The rectangle starts 44 in from the left, and a width smaller by 88 leaves another 44 on the
    // right. The full height leaves the top alone.
    bed.director().setSafeArea({44, 0, display().width - 88, display().height});
    bed.scenes().updateSafeArea();
    EXPECT_NEAR(display().safe_left, 44, 0.01);
    EXPECT_NEAR(display().safe_right, display().width - 44, 0.01);
    EXPECT_NEAR(display().safe_top, display().top, 0.01);
    // display() is read without going through the bed, so the inset is taken out and the metrics
    // are worked out again before the test ends.
    bed.director().clearSafeArea();
    bed.scenes().updateSafeArea();
}

TEST_F(SceneManagerTest, BackKeyMaskAndThreeDimensionalCameraBookkeeping) {
    bed.scenes().addMaskKeyBackScene("UpdateScene");
    EXPECT_EQ(bed.scenes().getMaskKeyBackMaps().count("UpdateScene"), 1u);
    bed.scenes().removeMaskKeyBackScene("UpdateScene");
    EXPECT_TRUE(bed.scenes().getMaskKeyBackMaps().empty());
    EXPECT_THROW(bed.scenes().addMaskKeyBackScene(""), std::invalid_argument);

    EXPECT_FALSE(bed.scenes().is3DMode());
    bed.scenes().open3DMode(true);
    // The flag's value is not fixed by the test, only that it differs from the default. It is kept
    // to compare with the one given on reopening.
    const uint16_t first = bed.scenes().getBgLayer()->getCameraMask();
    EXPECT_NE(first, CameraManager::DEFAULT_FLAG);
    bed.scenes().open3DMode(false);
    EXPECT_EQ(bed.scenes().getBgLayer()->getCameraMask(), CameraManager::DEFAULT_FLAG);
    bed.scenes().open3DMode(true);
    EXPECT_EQ(bed.scenes().getBgLayer()->getCameraMask(), first);  // the freed flag is handed out again
    bed.frames(1);
    // The lookup name is USER followed directly by the flag, without an underscore.
    EXPECT_NE(bed.scene().getChildByName("USER" + std::to_string(first)), nullptr);
    EXPECT_EQ(bed.scene().getChildByName("USER_" + std::to_string(first)), nullptr);
}

}  // namespace
