/*
 * Brings the client up on a test director and watches the outcome: the design resolution chosen
 * for a window, the scene that runs, what the start installs, and the answers to the back key and
 * to background and foreground. The start tests write project.json first if they need one, then
 * call start, which hands over the platform configuration before the app is built and run. Scene
 * and platform managers are process-wide singletons, so the checks read their state directly. The
 * clock is a field of the fixture, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include "MainScene.h"
#include "MyApp.h"
#include "common/config/ResConfig.h"
#include "config/AppConfig.h"
#include "config/CoreEventDefines.h"
#include "core/manager/ScreenTestKit.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "core/view/ViewSounds.h"
#include "platform/PlatformManager.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// A window size and what must come of it. The height follows from the width: designWidth * h / w,
// so 1920 by 1080 at width 1334 gives 750.375.
struct Ratio {
    int w, h;
    float designWidth;
    float designHeight;
    bool low, wide;
};

class DesignResolutionTest : public ::testing::TestWithParam<Ratio> {};

// The width is one of two fixed values and is compared exactly; the height is computed and gets a
// tolerance of one unit.
TEST_P(DesignResolutionTest, FixedWidthByAspectRatio) {
    const Ratio r = GetParam();
    eng::test::HeadlessDirector hd(r.w, r.h);
    const DesignResolution chosen = AppConfig::applyDesignResolution(hd.director());
    EXPECT_EQ(chosen.width, r.designWidth);
    EXPECT_EQ(display().CC_LOW_RATIO, r.low);
    EXPECT_EQ(display().CC_WIDTH_RATIO, r.wide);
    EXPECT_EQ(hd.director().getDesignSize().width, r.designWidth);
    EXPECT_NEAR(display().height, r.designHeight, 1.0);
}

// The rows at 1.34 and 1.95 pin the limits: both values already belong to the special case, low
// and wide respectively. Only ratios between them get neither flag.
INSTANTIATE_TEST_SUITE_P(Ratios, DesignResolutionTest,
                         ::testing::Values(Ratio{1333, 1000, 1334, 1000.75f, true, false},   // 1.333
                                           Ratio{1340, 1000, 1334, 995.5f, true, false},     // exactly 1.34
                                           Ratio{1950, 1000, 1624, 832.8f, false, true},     // exactly 1.95
                                           Ratio{2165, 1000, 1624, 750.1f, false, true},     // 2.165
                                           Ratio{1920, 1080, 1334, 750.4f, false, false}));  // 16:9

// The real start on a test director, with test modules beside the shipped ones.
class StartUpTest : public ::testing::Test {
protected:
    // The modules note their names when they are loaded, so the list shows both which ran and in
    // what order. The broken one throws without leaving a note.
    StartUpTest() {
        ViewRegistry::registerModule("t.mod.first", [this] { required.push_back("first"); });
        ViewRegistry::registerModule("t.mod.broken", [] { throw std::runtime_error("broken module"); });
        ViewRegistry::registerModule("t.mod.root", [this] { required.push_back("root"); });
        TimeUtils::setDeviceClock([this] { return now; });
    }
    // The installed clock reads a field of this fixture and must be taken out before the fixture
    // goes.
    ~StartUpTest() override { TimeUtils::setDeviceClock({}); }

    // No value means that the platform gives no configuration and project.json counts; an empty
    // object is a given configuration without entries. A few frames run before the return so that
    // the start can get going.
    MainScene& start(std::optional<Json> platformConfig) {
        PlatformManager::getInstance().setViewConfig(std::move(platformConfig));
        app = std::make_unique<MyApp>(bed.director());
        MainScene& main = app->run();
        bed.frames(3);
        return main;
    }
    std::string runningScene() {
        BaseScene* s = SceneManager::getInstance().getRunScene();
        return s ? s->getClsName() : "";
    }

    // Declared before the app, so it is destroyed after it and the director outlives the app that
    // was built on it.
    ScreenTestBed bed;
    std::unique_ptr<MyApp> app;
    std::vector<std::string> required;
    int64_t now = 1700000000;
};

TEST_F(StartUpTest, ThePlatformViewConfigurationReplacesProjectJsonWhole) {
    // Names another scene and the root module, so any merging of the two sources would show in the
    // scene or in the list of loaded modules.
    bed.write("project.json", Json{{"startScene", "t.scene.SceneA"}, {"depends", {"t.mod.root"}}}.dump());
    MainScene& main = start(Json{{"startScene", "t.scene.SceneB"},
                                 {"depends", {"t.mod.first", "t.mod.broken"}},
                                 {"startRunRoot", "t.mod.root"}});
    EXPECT_EQ(runningScene(), "SceneB");
    // The dependencies load in their listed order and the startRunRoot module after them; an
    // exception in one does not stop the rest.
    EXPECT_EQ(required, (std::vector<std::string>{"first", "root"}));  // the broken one is skipped
    EXPECT_FALSE(main.getViewConfig().contains("isOpen3D"));
}

// The core names neither the interface sounds nor the banned words: the start installs them.
TEST_F(StartUpTest, TheStartInstallsWhatTheCoreTakesFromAbove) {
    // Read before the start, so that the later values are shown to come from it.
    EXPECT_EQ(ViewSounds::get().buttonClick, "");
    start(Json{{"startScene", "t.scene.SceneA"}});
    EXPECT_EQ(ViewSounds::get().buttonClick, ResConfig::BUTTON_CLICK_EFF);
    EXPECT_EQ(ViewSounds::get().panelClose, ResConfig::PANEL_CLOSE_EFF);
    EXPECT_EQ(StringUtil::isContainBindwords("你是傻逼吗"), "傻逼");
    EXPECT_FALSE(StringUtil::isContainBindwords("你好").has_value());
}

TEST_F(StartUpTest, ProjectJsonAloneAndTheFallbackStart) {
    bed.write("project.json", Json{{"startScene", "t.scene.SceneA"}, {"startBg", "t.scene.BgB"}}.dump());
    start(std::nullopt);
    // The scene may still be preparing after the frames in start, so its name is read once that is
    // over.
    bed.headless().pumpUntil([] { return !SceneManager::getInstance().isPreparing(); });
    EXPECT_EQ(runningScene(), "SceneA");
    ASSERT_NE(SceneManager::getInstance().getRunSceneBg(), nullptr);
    EXPECT_EQ(SceneManager::getInstance().getRunSceneBg()->getClsName(), "BgB");
}

TEST_F(StartUpTest, WithoutAStartSceneTheUpdateScreenComesUpMasked) {
    start(Json::object());
    bed.headless().pumpUntil([] { return !SceneManager::getInstance().isPreparing(); });
    EXPECT_EQ(runningScene(), "UpdateScene");
    EXPECT_EQ(SceneManager::getInstance().getMaskKeyBackMaps().count("UpdateScene"), 1u);
    EXPECT_TRUE(ResManager::getInstance().getResSize("common/demo/bg.jpg").has_value());
    // The back key does nothing on the masked update screen, even with a panel open.
    bed.open("Page");
    // Logging begins after the start and takes in only the events named here, so an empty log
    // means that the key raised no request to quit.
    EventLog log({CORE_ALERT_EXIT});
    bed.director().dispatchAppEvent(eng::AppEvent::BackKey);
    EXPECT_NE(bed.panels().getPanel("Page"), nullptr);
    EXPECT_TRUE(log.seen.empty());
}

// Three presses: the first closes Dialog, which was opened last, the second closes Page, and the
// third finds no panel and raises the request to quit. A frame runs after each closing press so
// that the panel is gone before the next. With the key disabled, a fourth press adds nothing.
TEST_F(StartUpTest, BackKeyClosesOnlyTheTopPanelThenAsksToQuit) {
    start(Json{{"startScene", "t.scene.SceneA"}});
    bed.open("Page");
    bed.open("Dialog");
    EventLog log({CORE_ALERT_EXIT});
    bed.director().dispatchAppEvent(eng::AppEvent::BackKey);
    bed.frames(1);
    EXPECT_EQ(bed.panels().getPanel("Dialog"), nullptr);
    EXPECT_NE(bed.panels().getPanel("Page"), nullptr);
    EXPECT_TRUE(log.seen.empty());
    bed.director().dispatchAppEvent(eng::AppEvent::BackKey);
    bed.frames(1);
    bed.director().dispatchAppEvent(eng::AppEvent::BackKey);
    EXPECT_EQ(log.seen, (std::vector<std::string>{CORE_ALERT_EXIT}));
    SceneManager::getInstance().setBackKeyEnable(false);
    bed.director().dispatchAppEvent(eng::AppEvent::BackKey);
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(StartUpTest, ForegroundAfterHalfAnHourIsATimeOver) {
    start(Json{{"startScene", "t.scene.SceneA"}});
    EventLog log({CORE_ENTER_BACKGROUND, CORE_ENTER_FOREGROUND, CORE_BACK_TIMEOVER});
    bed.director().dispatchAppEvent(eng::AppEvent::Background);
    // One unit below the limit still counts as a normal return; exactly the limit, in the second
    // round, is already a time over. That event then comes in place of the foreground event, not
    // beside it.
    now += MainScene::BACK_TIME_OVER - 1;
    bed.director().dispatchAppEvent(eng::AppEvent::Foreground);
    bed.director().dispatchAppEvent(eng::AppEvent::Background);
    now += MainScene::BACK_TIME_OVER;
    bed.director().dispatchAppEvent(eng::AppEvent::Foreground);
    EXPECT_EQ(log.seen, (std::vector<std::string>{CORE_ENTER_BACKGROUND, CORE_ENTER_FOREGROUND, CORE_ENTER_BACKGROUND,
                                                  CORE_BACK_TIMEOVER}));
}

}  // namespace
