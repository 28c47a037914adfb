// Pictures of the notices over the start scene, kept under test-artifacts/notices in the
// build directory for a look; the checks compare them with the bare scene.
#include <filesystem>

#include "NoticeTestBed.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Image.h"
#include "engine/draw/NodeCapture.h"
#include "lobby/run.h"
#include "lobby/views/scene/UpdateScene.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Each picture is compared with the bare one, and the notice before has to be gone before the next
// is shown, or its leftovers count as changes.
class NoticeScreenshotsTest : public NoticeTestBed {
protected:
    NoticeScreenshotsTest() {
        std::filesystem::create_directories(artefacts_);
        lobby::run();
        // The start scene's picture without its version request, which would end in an alert.
        SceneManager::createSceneClass("test.views.scene.StartBackdrop", [](const Json&) {
            return std::make_unique<BaseScene>("StartBackdrop", UpdateScene::LAYOUT_PATH);
        });
        scenes().enterScene("test.views.scene.StartBackdrop", {}, false);
        // A fatal gtest assertion cannot stand in a constructor, so the result of the wait is
        // dropped here and the test begins by asserting that a scene runs.
        pumpUntil([this] { return scenes().getRunScene() != nullptr && !scenes().isPreparing(); });
        hd_.stepFrames(2);
    }
    eng::Image shoot(const std::string& name) { return shootScreen(director(), artefacts_, name); }

    std::filesystem::path artefacts_ = std::filesystem::path("test-artifacts") / "notices";
};

TEST_F(NoticeScreenshotsTest, ToastAlertAndMaskOverTheStartScene) {
    ASSERT_NE(scenes().getRunScene(), nullptr);
    const eng::Image bare = shoot("start_scene");

    DisplayUtils::showToast("网络连接失败，请稍后重试");
    hd_.stepFrames(2);
    const eng::Image toast = shoot("toast");
    EXPECT_GT(changedPixels(bare, toast, 300, 350, 1030, 400), 1000) << "the toast frame at the centre";
    EXPECT_EQ(changedPixels(bare, toast, 0, 0, 200, 200), 0) << "nothing else changes";
    // A toast is gone 2.6 s after its show, so 3 s keep it out of the alert's picture.
    hd_.advance(3);

    DisplayUtils::openAlert("确定要离开房间吗？", "", {}, "取 消", {});
    pumpUntil([] {
        return PanelManager::getInstance().getTopPanel() && PanelManager::getInstance().getTopPanel()->layout();
    });
    // The wait above moves no virtual time, so the open animation still has to be run here.
    hd_.advance(0.5);
    hd_.stepFrames(2);
    const eng::Image alert = shoot("alert");
    // The corner holds 200 x 200 = 40000 pixels, so more than three quarters of it must change.
    EXPECT_GT(changedPixels(bare, alert, 0, 0, 200, 200), 30000) << "the dim mask covers the screen";
    EXPECT_GT(changedPixels(bare, alert, 300, 200, 1030, 560), 100000) << "the board";
    PanelManager::getInstance().closeAllPanel();
    // The corner check of the mask picture demands 0 changed pixels, so the alert's dim layer must
    // have left by then.
    hd_.advance(0.5);

    DisplayUtils::showLoading();
    // The mask stays at opacity 0 for its first 0.3 s; a picture taken earlier would show no
    // spinner.
    hd_.advance(0.4);
    hd_.stepFrames(2);
    const eng::Image mask = shoot("loading");
    EXPECT_GT(changedPixels(bare, mask, 560, 300, 770, 450), 500) << "the spinner at the centre";
    EXPECT_EQ(changedPixels(bare, mask, 0, 0, 200, 200), 0) << "the swallow layer is transparent";
}

}  // namespace
