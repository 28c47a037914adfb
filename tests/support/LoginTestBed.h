#pragma once

// The client as it starts, up to the login: a headless screen on the start scene, the common
// and lobby areas started, the host service pointing at the peer's stream on a loopback port,
// and a record of the events the login and the reconnect controllers raise. The writable
// folder outlives a restart of the client (reboot) so what was saved can be read back.
// The version service and the configuration host are a port of the bed's own that never
// answers: the start's version chain stays waiting, and the tests drive the login themselves,
// whatever listens on the machine's ports and however fast its failures would come.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/HostController.h"
#include "common/controller/LoginController.h"
#include "common/run.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "common/views/common/ToastNode.h"
#include "config/AppConfig.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcClient.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Label.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/run.h"
#include "lobby/views/scene/UpdateScene.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "platform/PlatformManager.h"
#include "support/SilentPort.h"
#include "support/ToastTexts.h"
#include "support/engine/HeadlessDirector.h"

class LoginTestBed : public ::testing::Test {
protected:
    static constexpr const char* kTag = "LoginTestBed";
    // What the robot account's login gives, as the peer's login scenario has it.
    static constexpr const char* kUserId = "100234-3";
    static constexpr const char* kToken = "tk-session-1";

    struct Event {
        std::string name;
        Json data;
    };

    LoginTestBed() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("phz_login_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
    }
    ~LoginTestBed() override {
        hd_.reset();
        if (peerHttp) peerHttp->stop();
        if (peer) peer->stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static Json scenarioFile(const std::string& name) {
        return readJson(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/" + name);
    }
    // A scenario of the demo world, which the tests share with the run script.
    static Json worldFile(const std::string& name) {
        return readJson(std::string(PHZ_SOURCE_DIR) + "/res/peer/" + name);
    }
    static Json readJson(const std::string& path) {
        std::ifstream file(path);
        return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // Rules given first win over the login scenario's.
    void startPeer(const Json& firstRules = Json::array()) {
        peer = std::make_unique<peer::PeerServer>();
        ASSERT_TRUE(peer->addScenario(Json{{"rules", firstRules}}));
        ASSERT_TRUE(peer->addScenario(scenarioFile("login.json")));
        ASSERT_TRUE(peer->start());
    }

    // The peer's HTTP side on a free port, serving the pictures these scenarios paint; from
    // then on the stream's replies name it where they name a picture. Started before the
    // client asks for what shows them.
    void startPeerHttp(const std::vector<Json>& scenarios) {
        peerHttp = std::make_unique<peer::PeerHttp>(*peer);
        for (const Json& scenario : scenarios) ASSERT_TRUE(peerHttp->addScenario(scenario));
        ASSERT_TRUE(peerHttp->start("127.0.0.1", 0));
    }

    // Starts the client. `edition` changes the shipped edition's fields; `beforePlatform` runs
    // on the new director before the platform starts (a scripted phone is installed there).
    void boot(const Json& edition = Json::object(), const std::function<void()>& beforePlatform = {},
              int gatewayPort = 0) {
        hd_.reset();
        hd_.emplace(frameWidth, frameHeight, designWidth);
        eng::test::HeadlessDirector::useWritableDir(director(), dir_.string());
        if (beforePlatform) beforePlatform();
        AppConfig::applyDesignResolution(director());
        SceneManager::getInstance().init(&hd_->scene());
        ScheduleUtils::getInstance().init(hd_->scene());
        PlatformEdition shipped = PlatformEdition::shipped();
        shipped.fields["webUrl"] = versionHost_.httpBase();
        shipped.fields["configUrl"] = versionHost_.httpBase();
        for (const auto& [key, value] : edition.items()) shipped.fields[key] = value;
        PlatformManager& platform = PlatformManager::getInstance();
        platform.setEdition(std::move(shipped));
        platform.init();
        HostController::Settings settings;
        settings.gatewayHost = "127.0.0.1";
        settings.gatewayPort = gatewayPort ? gatewayPort : peer ? peer->port() : 1;
        settings.fallbackBase = versionHost_.httpBase();
        director().setService(std::make_unique<HostController>(director(), settings));
        common::run();
        lobby::run();
        SceneManager::getInstance().enterScene(UpdateScene::MODULE_PATH, {}, false);
        hd_->pumpUntil([] { return SceneManager::getInstance().getRunScene() != nullptr; }, 0.f);
        for (const char* name :
             {CMNEventConfig::CMN_EVT_LOGINSUCESS, CMNEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC,
              CMNEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO, CMNEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY,
              CMNEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS, CMNEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME,
              CMNEventConfig::MATCH_EVT_CHECK_TIMERINFO, CORE_SHOW_TOAST}) {
            const std::string n = name;
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
    }

    // The screen of the next boot, in pixels; the design width follows from it as at a start.
    void useScreen(int width, int height) {
        frameWidth = width;
        frameHeight = height;
        designWidth = static_cast<float>(width);
    }
    eng::Director& director() { return hd_->director(); }
    // The text a label shows, or "<no label>" for anything else.
    static std::string textOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : "<no label>";
    }
    // A finger's tap at the node's centre, and the frames that take it in.
    void tapNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.05);
    }
    LoginController& login() { return LoginController::getInstance(); }
    bool pumpUntil(const std::function<bool()>& done) { return hd_->pumpUntil(done); }
    // No request of the default stream waits for its reply.
    static bool streamAnswered() {
        const GrpcClient* client = MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC);
        return !client || client->getPending().empty();
    }
    // With no room in play a login leads into the lobby; dialogs opened during that switch go
    // with the start scene, so tests that open one after a login wait for the lobby first.
    // The first login's requests (the binding rewards among them) hold the loading mask, which
    // takes every touch, until they are answered: the lobby is ready once it is down.
    bool waitForLobby() {
        return pumpUntil([] {
            SceneManager& scenes = SceneManager::getInstance();
            if (scenes.isPreparing() || !scenes.getRunScene()) return false;
            const std::string shown = scenes.getRunScene()->getClsName();
            const LoadingNode* mask = LoadingFrame::getNode();
            return (shown == "LobbyScene" || shown == "GoldLobbyScene") && (!mask || !mask->isVisible());
        });
    }
    void advance(double seconds) { hd_->advance(seconds); }
    // Draws one frame without moving time: logic steps draw nothing, so a shot taken after them
    // would show the last frame drawn before.
    void drawFrame() { hd_->stepFrames(1, 0.f); }

    std::vector<Event> eventsNamed(const std::string& name) const {
        std::vector<Event> out;
        for (const Event& e : events) {
            if (e.name == name) out.push_back(e);
        }
        return out;
    }
    // The frames the peer received on a path, oldest first.
    std::vector<peer::PeerRecord> receivedOn(const std::string& path) const {
        std::vector<peer::PeerRecord> out;
        for (const peer::PeerRecord& r : peer->received()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }
    static Json bodyOf(const peer::PeerRecord& r) { return Json::parse(r.json, nullptr, false); }

    // The texts of the alerts on screen, bottom first.
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index))) {
                if (!alert->isClosing()) out.push_back(alert->tipTxt);
            }
        }
        return out;
    }
    bool alertShown(const std::string& text) const {
        for (const std::string& t : alertTexts()) {
            if (t == text) return true;
        }
        return false;
    }
    // The toasts on screen, oldest first.
    std::vector<std::string> toastTexts() { return toastsUnder(hd_->scene()); }
    static std::vector<std::string> toastsUnder(eng::Node& node) { return test_support::toastTextsUnder(node); }
    std::string storedRecord() {
        const auto [host, port] = HostController::getInstance().getK8sHost();
        return director().getService<eng::KeyValueStore>().getStringForKey(std::string(LoginController::CURUSER_KEY) +
                                                                           host + ":" + std::to_string(port));
    }
    // Logs in with the desktop's robot account and waits for the announcement.
    // A first login queues its dialogs (the register dialog of a player without a head, then the
    // binding and activity pop-ups), which open as their data arrives: every panel is put away
    // until three whole seconds pass with none open and every request answered (a fast build
    // steps virtual seconds faster than the peer answers, so a late reply could open one after).
    void putAwayLoginDialogs() {
        for (int i = 0, quiet = 0; i < 15 && quiet < 3; ++i) {
            PopManager::removeAllPop();
            PanelManager::getInstance().closeAllPanel();
            advance(1);
            const bool answered = hd_->pumpUntil(streamAnswered, 0.f);
            quiet = answered && PanelManager::getInstance().getStackPanels().empty() ? quiet + 1 : 0;
        }
        ASSERT_TRUE(PanelManager::getInstance().getStackPanels().empty());
    }

    void loginByAccount() {
        login().startLogin();
        ASSERT_TRUE(pumpUntil([this] { return !eventsNamed(CMNEventConfig::CMN_EVT_LOGINSUCESS).empty(); }));
    }

    // The screen the next boot starts on: a frame in pixels and the design width it shows.
    int frameWidth = 1334;
    int frameHeight = 750;
    float designWidth = 1334.f;
    std::vector<Event> events;
    std::unique_ptr<peer::PeerServer> peer;
    std::unique_ptr<peer::PeerHttp> peerHttp;
    std::optional<eng::test::HeadlessDirector> hd_;
    std::filesystem::path dir_;
    SilentPort versionHost_;
};
