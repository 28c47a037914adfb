#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/controller/HostController.h"
#include "common/controller/NewPackageFlow.h"
#include "core/Json.h"
#include "core/util/Service.h"
#include "sdk/vudara/VudaraService.h"

namespace eng {
class Director;
}

// Keeps the client's version facts and brings the installed resources up to date before the
// login: it owns the local manifests, asks the native shell to compare them with the remote
// one and to download and install what changed, shows the shell's progress on the start
// screen, restarts after an install and then starts the login. When the package is too old it
// runs the new-package flow; during play it answers the server's update push with an offer to
// restart. One per director; main thread only.
class UpdateController : public Service<UpdateController> {
public:
    static constexpr const char* TAG = "UpdateController";
    static constexpr const char* CLIENT_FILE = "__CLIENT__.json";
    static constexpr const char* PACKAGE_FILE = "__RES_FILES__.json";
    static constexpr const char* WRITE_FILE = "__RES_FILES_WRITE__.json";
    static constexpr const char* BACKUP_FILE = "__RES_FILES__BACKUP_.json";
    static constexpr const char* DEFAULT_REMOTE_FILE = "manifile.json";
    static constexpr const char* UPDATE_PANEL = "UpdatePanel";
    static constexpr const char* START_SCENE = "UpdateScene";
    static constexpr const char* DEFAULT_VERSION = "1.0.1";
    static constexpr int DEFAULT_INT_VERSION = 10001;

    // What the start screen offers; the lobby fills it in when it starts.
    struct Screen {
        // The update panel's progress, when the panel is open and loaded.
        std::function<void(const std::string& text, std::optional<double> percent)> updateProgress;
        // The start scene's customer button, while the start scene runs.
        std::function<void()> updateCustomer;
    };

    // Builds nothing yet: the controller starts at its first reach (firstReach).
    explicit UpdateController(eng::Director& director);
    ~UpdateController();
    UpdateController(const UpdateController&) = delete;
    UpdateController& operator=(const UpdateController&) = delete;
    // What the host service hands over to the hot update. The controller starts at its first
    // reach, while the version query is built, since the query carries the client's version.
    static HostController::UpdateHooks hostHooks();

    void setScreen(Screen screen) { screen_ = std::move(screen); }
    // Whether the player sits at a table, for the update push; none until rooms exist.
    void setInGameSource(std::function<bool()> source) { inGame_ = std::move(source); }

    const std::string& getClientVersion() const { return clientVersion_; }
    int getClientIntVersion() const { return clientIntVersion_; }
    const std::string& getAssertVersion() const { return assetVersion_; }
    const std::string& getResFolder() const { return resFolder_; }
    const std::string& getHotUrl() const { return hotUrl_; }
    const std::string& getRemoteFile() const { return remoteFile_; }
    const std::string& getPackagePath() const { return packagePath_; }

    void setUpdateInfo(const Json& content);
    void startCheck();
    void enterGame();
    void downloadNewApp(const std::string& url, bool retry = false) { package_.downloadNewApp(url, retry); }
    void showDownload(const Json& message);

    // The start steps, open for the tests of their edge cases.
    void cleanMaskGame();
    void checkLocalFile();

    // major * 10000 + minor * 100 + patch of a three-part version; nothing otherwise.
    static std::optional<int> intVersionOf(const std::string& version);

private:
    friend class Service<UpdateController>;
    // Listens to the shell and the update pushes, and reads the packaged manifest and the
    // client version.
    void firstReach();
    void init();
    void readClientVersion();
    void onShellMessage(const Json& message);
    void onGameStatus(const Json& game);
    void onUpdatePush(const Json& data);
    void showProgress(const std::string& text, std::optional<double> percent);
    std::string writable(const std::string& name) const;

    eng::Director& director_;
    Screen screen_;
    std::function<bool()> inGame_;
    VudaraService::Listener listener_;
    NewPackageFlow package_;
    std::string clientVersion_ = DEFAULT_VERSION;
    int clientIntVersion_ = DEFAULT_INT_VERSION;
    std::string assetVersion_;
    std::string resFolder_;
    std::string hotUrl_;
    std::string remoteFile_ = DEFAULT_REMOTE_FILE;
    std::string packagePath_;
    bool started_ = false;
};
