#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BuildPaths.h"
#include "common/controller/HostController.h"
#include "common/run.h"
#include "common/views/NoticeTestBed.h"
#include "core/manager/PanelManager.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "lobby/run.h"
#include "lobby/views/scene/LobbyScene.h"
#include "peer/PeerServer.h"
#include "platform/PlatformManager.h"
#include "support/SilentPort.h"

// The common area started over the lobby as the program runs it, for game 1001 on the desktop
// channel, with its stream connected to the peer playing a scenario file of tests/scenarios.
// The device clock follows the virtual clock, so the server time the peer's frames set moves
// on as the test steps. The scenarios' dates are those of the Asia/Shanghai time zone, which the
// bed sets for its lifetime.
class CommonPeerTestBed : public NoticeTestBed {
protected:
    static constexpr int kGameId = 1001;
    static constexpr int64_t kDeviceStart = 1700000000;

    explicit CommonPeerTestBed(const std::string& scenarioFile) {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        ::setenv("TZ", "Asia/Shanghai", 1);
        ::tzset();
        ScheduleUtils::getInstance().init(hd_.scene());
        TimeUtils::setDeviceClock([this] { return kDeviceStart + static_cast<int64_t>(director().getTotalTime()); });
        PlatformManager& platform = director().setService(std::make_unique<PlatformManager>());
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["gameId"] = kGameId;
        // The start screen asks the version service: a port of the bed's own that never answers,
        // not whatever listens on the edition's fixed address.
        edition.fields["webUrl"] = versionHost_.httpBase();
        edition.fields["configUrl"] = versionHost_.httpBase();
        platform.setEdition(std::move(edition));
        platform.init();
        HostController::Settings hosts;
        hosts.fallbackBase = versionHost_.httpBase();
        director().setService(std::make_unique<HostController>(director(), hosts));
        common::run();
        lobby::run();
        peer_ = std::make_unique<peer::PeerServer>();
        std::string error;
        EXPECT_TRUE(
            peer_->scenario().loadFile(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/" + scenarioFile, &error))
            << error;
        EXPECT_TRUE(peer_->start());
    }
    ~CommonPeerTestBed() override {
        peer_->stop();
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        ::setenv("TZ", "Asia/Shanghai", 1);
        ::tzset();
        ScheduleUtils::getInstance().init(hd_.scene());
        TimeUtils::setDeviceClock(nullptr);
        if (savedTz_) {
            ::setenv("TZ", savedTz_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    // Connects the stream. Each connection stands in for a login that succeeds at once and
    // runs `afterLogin`.
    void connect(std::function<void()> afterLogin = {}) {
        MessageCenter::getInstance().createNetClient(
            "127.0.0.1", peer_->port(),
            [afterLogin](bool) {
                if (afterLogin) afterLogin();
            },
            MessageCenter::NET_TYPE_GRPC);
    }
    // For the stream's reconnections, whose back-off runs on the real clock: up to a minute
    // of it, without moving virtual time.
    bool waitForStream(const std::function<bool()>& done) { return hd_.pumpUntil(done, 0.f, 60000); }
    // Ends the stream once the peer has seen its `n`th one open (the client may count itself
    // connected a moment before).
    void closeStreamOnceOpen(int n) {
        ASSERT_TRUE(waitForStream([&] { return peer_->connectCount() >= n; }));
        peer_->closeStreams(grpc::StatusCode::OK);
    }
    // How many requests on `path` reached the peer.
    int requestsOn(const std::string& path) const {
        int n = 0;
        for (const auto& r : peer_->received()) n += r.path == path;
        return n;
    }
    void enterScene(const std::string& modulePath) {
        scenes().enterScene(modulePath, {}, false);
        pumpUntil([this] { return !scenes().isPreparing(); });
    }
    // A scene or panel class known only by the class name the marquee compares.
    static void defineScene(const std::string& clsName) {
        SceneManager::createSceneClass("testing." + clsName,
                                       [clsName](const Json&) { return std::make_unique<BaseScene>(clsName); });
    }
    static void definePanel(const std::string& clsName) {
        PanelManager::createPanelClass("testing." + clsName,
                                       [clsName](const Json&) { return std::make_unique<BasePanel>(clsName); });
    }
    BasePanel* openPanel(const std::string& clsName) {
        BasePanel* panel = PanelManager::getInstance().createPanel("testing." + clsName, {}, false);
        hd_.stepFrames(2);  // a panel announces itself a frame after it is shown
        return panel;
    }
    void closePanel(const std::string& clsName) {
        PanelManager::getInstance().closePanel(clsName, true, true);
        hd_.stepFrames(2);
    }

    std::unique_ptr<peer::PeerServer> peer_;

private:
    std::optional<std::string> savedTz_;
    SilentPort versionHost_;
};
