// The start as the player sees it, against the peer: the start scene asks for versions and
// runs the hot update to its end, maintenance shows its notice with the hidden environment
// switch behind 21 taps, and the update panel's texts. Pictures of the update screen during a
// download and of the maintenance notice are kept under test-artifacts/update for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/controller/HostController.h"
#include "common/controller/MiniGameController.h"
#include "common/controller/UpdateController.h"
#include "common/run.h"
#include "common/views/panel/client/ClientChangePanel.h"
#include "common/views/panel/server/ServerStopPanel.h"
#include "config/AppConfig.h"
#include "config/BuildSettings.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/NodeCapture.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"
#include "lobby/run.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/scene/UpdateScene.h"
#include "platform/PlatformManager.h"
#include "sdk/vudara/VudaraService.h"
#include "support/HotUpdateFolder.h"
#include "support/PeerHttpFixture.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace fs = std::filesystem;
using MSG = VudaraMsgConfig;

// A whole client start against a local peer. A test sets the peer's version reply first, then
// enters the start scene and waits for the panel it expects; the environment switch test skips the
// scene and opens its panel through the controller.
class StartScreensTest : public peer_test::PeerHttpFixture {
protected:
    StartScreensTest() {
        eng::test::HeadlessDirector::useWritableDir(director(), scratchPath("w"));
        AppConfig::applyDesignResolution(director());
        SceneManager::getInstance().init(&scene());
        ScheduleUtils::getInstance().init(scene());
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["id"] = PLT_MW_WIN_TEST;
        PlatformManager& platform = PlatformManager::getInstance();
        // The edition goes in before init(), so that the test platform's id is in place when the
        // platform is set up.
        platform.setEdition(std::move(edition));
        platform.init();
        // Both hosts point at the peer, so the version request lands on /web/version, the path
        // that versionReply() answers.
        platform.hostGlobals().HOST_WEB_URL = url("/web/");
        platform.hostGlobals().HOST_CONFIG_URL = url("/cfg/");
        platform.hostGlobals().HOST_ENV = "test";
        common::run();
        lobby::run();
        // Serves the scratch folder "hot" under /hot/. The update test counts on this folder still
        // being served after versionReply() has set its own route.
        routes(Json{{"folders", {{{"path", "/hot/"}, {"folder", (scratch / "hot").string()}}}}}.dump());
        EventUtils::registeEventListener("StartScreensTest", CORE_SHOW_TOAST,
                                         [this](const Json& e) { toasts.push_back(e["data"]["str"]); });
    }
    // The toast listener holds a pointer to this fixture while the event registry outlives it, so
    // it must be removed here. Listeners that a test adds under the same name go with it.
    ~StartScreensTest() override { EventUtils::removeAllListeners("StartScreensTest"); }

    // The reply body is JSON packed as a string inside the route's JSON, hence the two dumps. The
    // outer code is 0 in each case; the tests vary the content, where status 0 lets the start go
    // on and 2 brings the maintenance notice.
    void versionReply(const Json& content) {
        routes(Json{{"http", Json::array({{{"method", "POST"},
                                           {"path", "/web/version"},
                                           {"body", Json{{"code", 0}, {"content", content}}.dump()},
                                           {"contentType", "application/json"}}})}}
                   .dump());
    }
    // A failed assertion returns from this helper alone; the calling test runs on and fails at its
    // own waits.
    void enterStart() {
        SceneManager::getInstance().enterScene(UpdateScene::MODULE_PATH, {}, false);
        ASSERT_TRUE(pumpUntil([] { return SceneManager::getInstance().getRunScene() != nullptr; }));
    }
    // Opens nothing: it looks up a panel that is already open and casts it. The result is null
    // when there is no such panel or it has another type.
    template <class T>
    T* open(const char* cls) {
        return dynamic_cast<T*>(PanelManager::getInstance().getPanel(cls));
    }
    // A panel can be registered before its layout has arrived, so tests wait for this before they
    // reach for its children.
    bool loaded(const char* cls) {
        BasePanel* panel = PanelManager::getInstance().getPanel(cls);
        return panel && panel->isActive() && panel->layout();
    }
    eng::Node* startNode(const char* name) {
        BaseScene* s = SceneManager::getInstance().getRunScene();
        return s && s->layout() ? s->layout()->getChildByName(name) : nullptr;
    }
    void tap(const eng::Node& node) { headless.tap(eng::test::HeadlessDirector::centreOf(node)); }
    // Half a second runs out the open animation, so that taps hit nodes at their final place and
    // pictures show the finished panel.
    void settle() {
        headless.advance(0.5);
        headless.stepFrames(2);
    }
    eng::Image shoot(const std::string& name) { return shootScreen(director(), artefacts_, name); }

    std::vector<std::string> toasts;
    fs::path artefacts_ = fs::path("test-artifacts") / "update";
};

// Follows the whole chain: the version reply names release 1.0.1 and its download address, the
// manifest is fetched from there, and the login then opens the stream to the host and port of the
// same reply.
TEST_F(StartScreensTest, TheStartAsksForVersionsSetsTheStreamMetadataAndEndsTheUpdate) {
    peer_test::HotUpdateFolder(scratch / "hot" / "1.0.1").publish({}, "1.0.1");
    // Must start before the reply is built, because the reply carries the server's port.
    ASSERT_TRUE(server.start());
    versionReply({{"status", 0},
                  {"env", "test"},
                  {"hotUpdate", "1.0.1"},
                  {"cdns", {url("/hot/")}},
                  {"k8sServer", "127.0.0.1"},
                  {"k8sPort", server.port()}});
    bool connected = false;
    // Registered before the scene is entered, so the connection cannot be missed.
    EventUtils::registeEventListener("StartScreensTest", CORE_GRPC_CONNECTED,
                                     [&connected](Json&) { connected = true; });
    enterStart();
    ASSERT_TRUE(pumpUntil([&connected] { return connected; })) << "the login opens the stream";
    headless.advance(0.5);
    EXPECT_EQ(PanelManager::getInstance().getPanel("UpdatePanel"), nullptr) << "the panel closes for the login";
    EXPECT_EQ(MiniGameController::getInstance().backedUpVersion("phz"), "1.0.1");
    EXPECT_EQ(receivedOn("/web/version").size(), 1u);
    EXPECT_EQ(receivedOn("/hot/1.0.1/manifile.json").size(), 1u);
    // The comparison is between vectors, so a change in the order of the keys fails as well as a
    // missing one.
    const auto& keys = MessageCenter::getInstance().getMetaKeys();
    EXPECT_EQ(keys, (std::vector<std::string>{"env", "authcode", "gameid", "platformid", "channelid"}));
    ASSERT_NE(startNode("btn_custom"), nullptr);
    EXPECT_TRUE(startNode("btn_custom")->isVisible()) << "the version reply left customer service open";
}

TEST_F(StartScreensTest, MaintenanceShowsItsNoticeAndThe21stTapOpensTheSwitch) {
    versionReply({{"status", 2}, {"stopMsg", "服务器停机维护，请稍后再来"}});
    enterStart();
    ASSERT_TRUE(pumpUntil([this] { return loaded("ServerStopPanel"); }));
    settle();
    auto* stop = open<ServerStopPanel>("ServerStopPanel");
    ASSERT_NE(stop, nullptr);
    auto* text = dynamic_cast<eng::Label*>(stop->layout()->getChildByName("txt"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "服务器停机维护，请稍后再来");
    EXPECT_FALSE(startNode("btn_custom")->isVisible()) << "the update data never arrived";
    EXPECT_TRUE(receivedOn("/hot/").empty());

    // The second round shows that the count begins again once the switch has opened: it takes
    // another 21 taps, not one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < ServerStopPanel::kTapsToSwitch; ++i) tap(*text);
        // Gives a panel opened too early the time to show up before its absence is checked.
        headless.advance(0.3);
        EXPECT_EQ(PanelManager::getInstance().getPanel("ClientChangePanel"), nullptr) << "twenty taps do nothing";
        tap(*text);
        ASSERT_TRUE(pumpUntil([this] { return loaded("ClientChangePanel"); }));
        PanelManager::getInstance().closePanel("ClientChangePanel", true, true);
        headless.advance(0.3);
    }
    EXPECT_NE(PanelManager::getInstance().getPanel("ServerStopPanel"), nullptr) << "the notice stays";
}

TEST_F(StartScreensTest, TheSwitchStartsFromTheCurrentEnvironmentAndChecksTheCode) {
    struct Case {
        const char* env;
        int index;
        std::vector<std::string> toasts;
    };
    // Confirming at once sends the environment the panel opened with: refused when it is the
    // current one; an environment without a toggle opens on the first and so switches.
    const Case cases[] = {{"test", 1, {"选择环境与当前环境相同"}},
                          {"production", 3, {"选择环境与当前环境相同"}},
                          {"nowhere", 0, {"取消白名单模式", "切换成功，1秒中后重启"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        toasts.clear();
        PlatformManager::getInstance().hostGlobals().HOST_ENV = c.env;
        // A new controller for each case, made after the environment is set, so that nothing of
        // the case before carries over.
        director().setService(std::make_unique<HostController>(director()));
        HostController::getInstance().openClientChange();
        ASSERT_TRUE(pumpUntil([this] { return loaded("ClientChangePanel"); }));
        settle();
        auto* change = open<ClientChangePanel>("ClientChangePanel");
        EXPECT_EQ(change->selectedIndex(), c.index);
        auto* box = dynamic_cast<eng::EditBox*>(change->layout()->getChildByName("editbox"));
        ASSERT_NE(box, nullptr);
        // The right code is typed in, so the toasts depend on the chosen environment alone.
        box->setText(BuildSettings::envSwitchCode());
        settle();
        tap(*change->layout()->getChildByName("btn_ok"));
        EXPECT_EQ(toasts, c.toasts);
        // The old panel must be gone before the next case, or the wait there would end at once on
        // it and its old index.
        PanelManager::getInstance().closeAllPanel();
        headless.advance(0.3);
    }
}

TEST_F(StartScreensTest, TheUpdatePanelShowsAWholePercentAndKeepsItsBarWithoutOne) {
    versionReply({{"status", 2}});
    enterStart();
    ASSERT_TRUE(pumpUntil([this] { return loaded("UpdatePanel"); }));
    auto* panel = open<UpdatePanel>("UpdatePanel");
    eng::Node& root = *panel->layout();
    auto* bar = dynamic_cast<eng::LoadingBar*>(root.getChildByPath("progress/bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100.f) << "the first tip comes with a full bar";
    // With a percent, the text passed in goes to the "name" label and "txt" shows the fixed
    // download tip. The bar takes the fraction, 12.34, while the label shows 12%.
    panel->updateProgress("下载文件大小：1.50MB", 12.34);
    EXPECT_FLOAT_EQ(bar->getPercent(), 12.34f);
    EXPECT_EQ(dynamic_cast<eng::Label*>(root.getChildByName("percent"))->getString(), "12%");
    EXPECT_EQ(dynamic_cast<eng::Label*>(root.getChildByName("txt"))->getString(), UpdatePanel::DOWNLOAD_TIP);
    EXPECT_TRUE(root.getChildByName("name")->isVisible());
    // Without a percent the text itself goes to "txt", the size and percent labels are hidden, and
    // the bar stays at 12.34 and does not fall to zero.
    panel->updateProgress("下载更新文件失败，请稍后重试", std::nullopt);
    EXPECT_FALSE(root.getChildByName("name")->isVisible());
    EXPECT_FALSE(root.getChildByName("percent")->isVisible());
    EXPECT_FLOAT_EQ(bar->getPercent(), 12.34f);
    EXPECT_EQ(dynamic_cast<eng::Label*>(root.getChildByName("txt"))->getString(), "下载更新文件失败，请稍后重试");
}

TEST_F(StartScreensTest, PicturesOfADownloadAndOfTheMaintenanceNotice) {
    // Held back until the download picture is taken.
    routes(R"({"http": [{"method": "POST", "path": "/web/version", "status": 200, "delayMs": 1500,
                         "contentType": "application/json",
                         "body": "{\"code\":0,\"content\":{\"status\":2,\"stopMsg\":\"服务器正在维护中，预计30分钟后开服\"}}"}]})");
    enterStart();
    ASSERT_TRUE(pumpUntil([this] { return loaded("UpdatePanel"); }));
    settle();
    // Taken after the panel has settled, so that its open animation does not count as a change in
    // the comparison with the download.
    const eng::Image first = shoot("start");
    // Plays in a download status the way the SDK reports it. 1730000 of 3145728 bytes is 54.9952
    // percent, which two decimals round to 55.00; the size is 3 x 1048576 bytes, shown as 3.00MB.
    VudaraService::getInstance().onServiceCallback(Json{
        {"msgType", MSG::ID_DSEGAMEUPDATESTATUS},
        {"game", {{"status", MSG::UPDATESTATUS_DOWNLOAD}, {"curSize", 1730000}, {"size", 3145728}, {"gameId", "9999"}}}}
                                                       .dump());
    headless.stepFrames(2);
    const eng::Image download = shoot("downloading");
    auto* panel = open<UpdatePanel>("UpdatePanel");
    EXPECT_EQ(dynamic_cast<eng::Label*>(panel->layout()->getChildByName("name"))->getString(), "下载文件大小：3.00MB");
    // 55.00 with two decimals, so 55 and not the 54 of the bare quotient.
    EXPECT_EQ(dynamic_cast<eng::Label*>(panel->layout()->getChildByName("percent"))->getString(), "55%");
    EXPECT_GT(changedPixels(first, download, 300, 560, 1040, 640), 3000) << "the bar and the caption change";
    // The upper 300 rows, over the full width of 1334, must stay the same to the pixel.
    EXPECT_EQ(changedPixels(first, download, 0, 0, 1334, 300), 0) << "the logo stays";

    // The delayed version reply comes in during this wait, and its status 2 brings up the notice.
    ASSERT_TRUE(pumpUntil([this] { return loaded("ServerStopPanel"); }));
    settle();
    const eng::Image stop = shoot("maintenance");
    EXPECT_GT(changedPixels(download, stop, 300, 200, 1030, 560), 50000) << "the notice board";
}

}  // namespace
