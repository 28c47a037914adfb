// The developer's SDK test screen: its layout, the files it copies, what each button sends,
// and a picture of it kept under test-artifacts/sdk in the build directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LayerColor.h"
#include "engine/draw/Image.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Button.h"
#include "sdk/SdkTestScene.h"
#include "sdk/rn/ReactNativeUtil.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/engine/ScreenPictures.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace fs = std::filesystem;

const std::string kRnA = ReactNativeUtil::ANDROID_CLASS;
const std::vector<std::string> kTitles{"展示IM", "隐藏IM", "打开App", "关闭App", "隐藏App", "展示App"};

class SdkTestSceneTest : public eng::test::HeadlessDirectorTest {
protected:
    SdkTestSceneTest() {
        writable_ = fs::temp_directory_path() /
                    ("phz-sdktest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(writable_);
        eng::test::HeadlessDirector::useWritableDir(director(), writable_.string());
    }
    ~SdkTestSceneTest() override { fs::remove_all(writable_); }

    SdkTestScene& open(const char* platform) {
        phone_ = ScriptedNativeSide::install(platform);
        testing::internal::CaptureStdout();
        SdkTestScene& scene = SdkTestScene::start(director());
        headless.advance(SdkTestScene::SETUP_DELAY + 0.02);
        log_ = testing::internal::GetCapturedStdout();
        return scene;
    }
    eng::Button* button(const std::string& title) {
        return dynamic_cast<eng::Button*>(director().getRunningScene()->getChildByName(title));
    }
    void click(const std::string& title) {
        ASSERT_NE(button(title), nullptr) << title;
        headless.tap(eng::test::HeadlessDirector::centreOf(*button(title)));
    }

    fs::path writable_;
    std::shared_ptr<ScriptedNativeSide> phone_;
    std::string log_;
};

TEST_F(SdkTestSceneTest, ButtonsInAGridOverAGreyPanelAndTheCopiedFiles) {
    open("android");
    const eng::Size screen = director().getVisibleSize();
    auto* panel = dynamic_cast<eng::LayerColor*>(director().getRunningScene()->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize().width, screen.width - 128.f);
    EXPECT_EQ(panel->getContentSize().height, screen.height - 64.f);
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        ASSERT_NE(button(kTitles[i]), nullptr) << kTitles[i];
        const float x = static_cast<float>(i % 4) * 200.f + 64.f;
        const float y = screen.height - 180.f - static_cast<float>(i / 4) * 64.f;
        EXPECT_EQ(button(kTitles[i])->getPosition().x, x) << kTitles[i];
        EXPECT_EQ(button(kTitles[i])->getPosition().y, y) << kTitles[i];
    }
    for (const char* file : {"d1/d2/d3/HelloWorld.png", "t1/t2/t3/t4/t5/t6/t7/ice.png", "HelloWorld.png", "ice.png"}) {
        EXPECT_TRUE(fs::is_regular_file(writable_ / file)) << file;
    }
    for (const char* line : {"pathComponents(\"/tmp/scratch/\") = (\"/\", \"tmp\", \"scratch\", \"/\")",
                             "stringByDeletingLastPathComponent(\"/tmp/lock/\") = \"/tmp\"",
                             "lastPathComponent(\"scratch///\") = \"scratch\"", "lastPathComponent(\"\") = nothing"}) {
        EXPECT_NE(log_.find(line), std::string::npos) << line;
    }
}

TEST_F(SdkTestSceneTest, FiveColumnsOnIOS) {
    open("ios");
    const float top = director().getVisibleSize().height - 180.f;
    EXPECT_EQ(button("展示App")->getPosition().x, 64.f) << "the sixth button starts the second row";
    EXPECT_EQ(button("展示App")->getPosition().y, top - 64.f);
    EXPECT_EQ(button("隐藏App")->getPosition().x, 4 * 200.f + 64.f);
    EXPECT_EQ(button("隐藏App")->getPosition().y, top);
}

TEST_F(SdkTestSceneTest, EachButtonCallsItsWrapper) {
    SdkTestScene& scene = open("android");
    for (const char* m : {"showIM", "hideIM", "closeApp", "hideApp", "showApp"}) phone_->provide(kRnA, m);
    phone_->answerWith(kRnA, "openApp", {{"id", 42}});

    struct Row {
        std::string title;
        std::string method;
        Json params;
    };
    const std::string writable = director().getService<eng::FileUtils>().getWritablePath();
    const std::vector<Row> before{
        {"展示IM", "showIM", {{"jsMainComponentName", "app"}, {"launchOptions", ReactNativeUtil::imLaunchOptions()}}},
        {"隐藏IM", "hideIM", Json::object()},
        {"关闭App", "closeApp", {{"id", 0}}},
        {"隐藏App", "hideApp", {{"id", 0}}},
        {"展示App", "showApp", {{"id", 0}}},
        {"打开App",
         "openApp",
         {{"jsMainComponentName", "demo"}, {"jsBundleFile", writable + "android/js.android.jsbundle"}}},
    };
    for (const Row& row : before) {
        SCOPED_TRACE(row.title);
        testing::internal::CaptureStdout();
        click(row.title);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("==>> click " + row.title), std::string::npos);
        ASSERT_NE(phone_->lastCall(kRnA, row.method), nullptr);
        Json params = phone_->lastCall(kRnA, row.method)->params();
        if (params.contains("launchOptions")) params["launchOptions"]["time"] = row.params["launchOptions"]["time"];
        EXPECT_EQ(params, row.params);
    }

    headless.stepFrames(1);
    EXPECT_EQ(scene.currentApp(), 42);
    phone_->clear();
    headless.advance(SdkTestScene::HIDE_AFTER_OPEN - 0.5);
    EXPECT_TRUE(phone_->callsTo(kRnA, "hideApp").empty());
    headless.advance(0.6);
    ASSERT_NE(phone_->lastCall(kRnA, "hideApp"), nullptr) << "the opened app is hidden five seconds later";
    EXPECT_EQ(phone_->lastCall(kRnA, "hideApp")->params(), (Json{{"id", 42}}));
    click("关闭App");
    EXPECT_EQ(phone_->lastCall(kRnA, "closeApp")->params(), (Json{{"id", 42}}));
}

TEST_F(SdkTestSceneTest, Screenshot) {
    open("android");
    headless.stepFrames(2);
    const auto image = shootScreen(director(), fs::path("test-artifacts") / "sdk", "sdk_test_scene");
    // The frame is the design size here: y runs down in the picture.
    const auto panel = image.at(image.width() - 100, image.height() - 100);
    EXPECT_EQ((std::vector<int>{panel.r, panel.g, panel.b}), (std::vector<int>{48, 48, 48}));
    const eng::Vec2 centre = eng::test::HeadlessDirector::centreOf(*button("隐藏IM"));
    const auto face = image.at(static_cast<int>(centre.x) + 60, image.height() - static_cast<int>(centre.y));
    EXPECT_NE((std::vector<int>{face.r, face.g, face.b}), (std::vector<int>{48, 48, 48})) << "a painted button";
}

}  // namespace
