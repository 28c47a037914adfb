// Resizing the desktop window keeps the design-resolution rule, the screen metrics and the
// scene root at the centre of the screen.
#include <gtest/gtest.h>

#include "MainScene.h"
#include "MyApp.h"
#include "config/CoreEventDefines.h"
#include "core/manager/ScreenTestKit.h"
#include "core/util/ScreenMetrics.h"
#include "platform/PlatformManager.h"

namespace {

class WindowResizeTest : public ::testing::Test {
protected:
    // The platform config is set before MyApp is built and run, so the start scene is known by the
    // time the app looks for it. Two frames then pass before a test body reads the scene tree.
    WindowResizeTest() {
        PlatformManager::getInstance().setViewConfig(Json{{"startScene", "t.scene.SceneA"}});
        app = std::make_unique<MyApp>(bed.director());
        app->run();
        bed.frames(2);
    }
    eng::Node* swallowLayer() {
        eng::Node* main = bed.scene().getChildByName(MyApp::DEFAULT_SCENE);
        return main ? main->getChildByName("swallowLayer") : nullptr;
    }
    // The heights in the tables are rounded to one decimal, so they get a tolerance of 0.5, while
    // widths are compared exactly. The ASSERT leaves this helper alone; a calling test still runs
    // on.
    void expectLaidOutFor(float designWidth, float designHeight) {
        const eng::Director& d = bed.director();
        EXPECT_EQ(d.getDesignSize().width, designWidth);
        EXPECT_NEAR(d.getDesignSize().height, designHeight, 0.5);
        EXPECT_EQ(display().sizeInPixels, d.getFrameSize());
        EXPECT_EQ(display().width, designWidth);
        EXPECT_NEAR(display().height, designHeight, 0.5);
        EXPECT_EQ(display().c_right, designWidth / 2);
        EXPECT_EQ(SceneManager::getInstance().getRoot()->getPosition(), (eng::Vec2{display().cx, display().cy}));
        ASSERT_NE(swallowLayer(), nullptr);
        EXPECT_EQ(swallowLayer()->getContentSize(), (eng::Size{display().width, display().height}));
    }

    ScreenTestBed bed;
    // Declared after the bed and so destroyed before it: the app holds the bed's director, which
    // has to outlive it.
    std::unique_ptr<MyApp> app;
};

struct Resize {
    int w, h;
    float designWidth, designHeight;
    bool low, wide;
};

TEST_F(WindowResizeTest, EachSizeTakesTheDesignRuleAndRecentresTheRoot) {
    EventLog log({CORE_WINDOW_RESIZE});
    // The aspect picks the design width and the height follows as designWidth * h / w, for example
    // 1624 * 1000 / 2165 = 750.1. Rows of exactly 1.34 and 1.95 pin both limits as inclusive.
    const Resize sizes[] = {
        {1024, 768, 1334, 1000.5f, true, false},   // 4:3
        {2165, 1000, 1624, 750.1f, false, true},   // wide
        {1920, 1080, 1334, 750.4f, false, false},  // 16:9, both flags off again
        {1340, 1000, 1334, 995.5f, true, false},   // exactly 1.34
        {1950, 1000, 1624, 832.8f, false, true},   // exactly 1.95
    };
    for (const Resize& r : sizes) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        bed.director().setFrameSize(r.w, r.h);
        expectLaidOutFor(r.designWidth, r.designHeight);
        EXPECT_EQ(display().CC_LOW_RATIO, r.low);
        EXPECT_EQ(display().CC_WIDTH_RATIO, r.wide);
    }
    // The log starts after the fixture has run the app, so it holds one event per size and none
    // from the start.
    EXPECT_EQ(log.seen.size(), std::size(sizes));
}

// In portrait the width stays at 750 and the height alone follows the frame: 750 * 1500 / 750 =
// 1500.
TEST_F(WindowResizeTest, UprightTheTurnedDesignWidthStays) {
    SceneManager::getInstance().portrait();
    expectLaidOutFor(750, 1334);
    bed.director().setFrameSize(750, 1500);
    expectLaidOutFor(750, 1500);
    // Turned back, the frame is 1500 x 750: an aspect of 2 takes the wide design.
    SceneManager::getInstance().landscape();
    // The height is 1624 * 750 / 1500 = 812.
    expectLaidOutFor(1624, 812);
    EXPECT_TRUE(display().CC_WIDTH_RATIO);
}

}  // namespace
