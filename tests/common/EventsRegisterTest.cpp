// The core asks for toasts, the loading mask and the exit alert by event; once the common
// area has started, those events reach the common dialogs.
#include "common/config/ResConfig.h"
#include "common/run.h"
#include "common/views/NoticeTestBed.h"
#include "common/views/common/AlertExit.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "common/views/common/Toast.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "lobby/run.h"
#include "lobby/views/scene/UpdateScene.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {

// Sends core events by name and checks what the player would notice: how many toasts are live,
// whether a tap gets past the loading mask to a probe, and whether the exit alert is open. The
// fixture starts the common area before the lobby and settles on a plain scene before a test body
// runs. The last test sends no event and reads the chat launch options directly.
class EventsRegisterTest : public NoticeTestBed {
protected:
    EventsRegisterTest() {
        common::run();
        lobby::run();
        // The start scene's picture without its version request, which would end in an alert.
        SceneManager::createSceneClass("test.views.scene.StartBackdrop", [](const Json&) {
            return std::make_unique<BaseScene>("StartBackdrop", UpdateScene::LAYOUT_PATH);
        });
        scenes().enterScene("test.views.scene.StartBackdrop", {}, false);
        // Entering a scene may not be complete on return, so wait for both a running scene and the
        // end of its preparation.
        pumpUntil([this] { return scenes().getRunScene() != nullptr && !scenes().isPreparing(); });
        hd_.stepFrames(2);
    }
};

TEST_F(EventsRegisterTest, CoreDisplayEventsReachTheCommonDialogs) {
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"str", "网络连接失败"}});
    EXPECT_EQ(Toast::liveCount(), 1u);
    // The text is looked up under "str", which this body lacks; the count stays at the 1 left by
    // the first toast.
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"nostr", 1}});
    EXPECT_EQ(Toast::liveCount(), 1u) << "a toast request without text shows nothing";

    addProbe();
    EventUtils::dispatchEvent(CORE_SHOW_LOADING, Json("正在连接服务器..."));
    ASSERT_NE(LoadingFrame::getNode(), nullptr);
    tapCentre();
    EXPECT_EQ(probeClicks, 0) << "the mask swallows touches";
    EventUtils::dispatchEvent(CORE_HIDE_LOADING);
    hd_.stepFrames(2);
    // The click counter is never reset, so a total of 1 means that only this second tap arrived.
    tapCentre();
    EXPECT_EQ(probeClicks, 1) << "hidden again, touches get through";

    EventUtils::dispatchEvent(CORE_ALERT_EXIT);
    ASSERT_NE(AlertExit::getLiveAlert(), nullptr);
    EventUtils::dispatchEvent(CORE_ALERT_EXIT);
    hd_.stepFrames(1);
    EXPECT_EQ(AlertExit::getLiveAlert(), nullptr) << "a second request closes the exit alert";
}

TEST_F(EventsRegisterTest, StartingTheAreaAgainKeepsOneListenerPerEvent) {
    // The fixture has already started the area once. A second listener left by this start would
    // turn the single dispatch below into two toasts.
    common::run();
    EXPECT_TRUE(EventUtils::hasListener("COMMON_CUSTOM_EVENT", CORE_SHOW_TOAST));
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"str", "一次"}});
    EXPECT_EQ(Toast::liveCount(), 1u);
}

TEST_F(EventsRegisterTest, TheChatAppIsLaunchedAsNobodyBeforeTheFirstLogin) {
    const Json options = ReactNativeUtil::imLaunchOptions();
    EXPECT_EQ(options["code"], -1);
    EXPECT_EQ(options["guid"], "");
    EXPECT_EQ(options["token"], "");
    EXPECT_EQ(options["avatar"], ResConfig::COMMON_DEFAULT_HEAD);
    EXPECT_EQ(options["nickName"], "No User");
    EXPECT_EQ(options["clientVersion"], "1.0.1");
}

}  // namespace
