#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "config/PlatformSettings.h"
#include "config/ServerBase.h"
#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Director;
}

// Asks the version service, once per start, which servers to use and what to update, and keeps
// the answers for the run: the gateway, the environment name, the feature switches and the
// service URLs. It sets the stream metadata, stops the start for maintenance or a package that
// is too old, and carries out the developers' environment switch. The sources are tried one
// after the other: the web base URL, the fallback address, then the configuration file.
// One per director, made by the common start; it reads the platform's addresses at its first
// reach. Main thread only.
class HostController : public Service<HostController> {
public:
    enum SERVER_STATE : int { NORMAL = 0, STOP_SERVICE = 1, CLOSE = 2 };

    static constexpr const char* ENV_KEY = "ENV_HOST_CONTROLLER_KEY";
    static constexpr const char* WHITE_KEY = "ENV_HOST_WHITE_KEY";
    static constexpr const char* SERVER_STOP_PANEL = "common.views.panel.server.ServerStopPanel";
    static constexpr const char* CLIENT_CHANGE_PANEL = "common.views.panel.client.ClientChangePanel";
    static constexpr const char* CLIENT_INFO_PANEL = "common.views.panel.client.ClientInfoPanel";
    static constexpr int kVersionAttempts = 5;
    static constexpr int kConfigAttempts = 10;
    static constexpr float kRestartDelay = 1.0f;

    // Built-in values of the service that are no secrets (those live in BuildSettings).
    struct Settings {
        std::string gatewayHost = "grpc.tuvo-games.cn";
        int gatewayPort = 50062;
        std::string fallbackBase = ServerBase::current(kEditionSettings.versionFallbackUrl);
        std::string gameHost = "game.tuvo-games.cn";
        int gamePort = 8888;
        std::string helpUrl = "https://help.tuvo-games.cn/";
        std::string onlineCustomerUrl = "https://kf.tuvo-games.cn/";
        std::string itemUrl = "https://res.tuvo-games.cn/item/";
        std::string logUrl = "https://log.tuvo-games.cn/log/upload";
        // Stored while whitelist mode is on; never the access code itself.
        std::string whitelistMark = "white-on";
    };

    // Work of the hot update that it takes over once it exists: the content record to check
    // (setUpdateInfo and startCheck) and the new-package download.
    struct UpdateHooks {
        std::function<void(const Json& content)> startCheck;
        std::function<void(const std::string& downloadUrl)> downloadNewApp;
        // The client's integer version from the update's version file; without it the
        // application version of the platform record is used.
        std::function<int()> clientIntVersion;
    };

    explicit HostController(eng::Director& director);
    HostController(eng::Director& director, Settings settings);
    HostController(const HostController&) = delete;
    HostController& operator=(const HostController&) = delete;

    void setUpdateHooks(UpdateHooks hooks) { hooks_ = std::move(hooks); }
    // The user id saved by the last login, for the version query; without a source it carries none.
    void setSavedUserIdSource(std::function<std::string()> source) { savedUserId_ = std::move(source); }

    void initWeb();
    void initByIP();
    void init();
    void setGameInfo(const Json& content);
    void changeEnv(const std::string& code, const std::string& env, bool white);

    std::pair<std::string, int> getK8sHost() const { return {k8sHost_, k8sPort_}; }
    const std::string& getK8sServer() const { return k8sHost_; }
    const std::string& getK8sEnvValue() const { return env_; }
    const std::string& getK8sEnvKey() const { return envKey_; }
    bool isInProduction() const;
    const std::string& getHelpUrl() const { return helpUrl_; }
    const std::string& getOnlineCustomerUrl() const { return onlineCustomerUrl_; }
    const std::string& getItemUrl() const { return itemUrl_; }
    const std::string& getHotUrl() const { return hotUrl_; }
    const std::string& getGameUrl() const { return gameUrl_; }
    const std::string& getAppDownloadUrl() const { return appDownloadUrl_; }
    std::string getLogUrl() const;
    std::pair<std::string, int> getGameHost() const { return {gameHost_, gamePort_}; }
    const std::string& getConfigHost() const { return configUrl_; }
    void setConfigHost(const std::string& url);
    bool isUseGrpc() const { return true; }
    const Json& getCustomInfo() const { return customer_; }

    void openServerStopPanel(const std::string& message);
    void openClientChange();
    void openClientInfo();

    // Whitelist mode: the mark is stored under WHITE_KEY.
    bool checkIsTest();
    // The version query, every value percent-encoded, keys in their fixed order.
    std::string versionQuery();
    // major * 10000 + minor * 100 + patch of the application version.
    static int clientIntVersion(const std::string& versionName);

private:
    friend class Service<HostController>;
    void firstReach();
    void askVersion(const std::string& base, std::function<void()> onFailure);
    // False when the reply is not a usable version reply (the next source is then asked).
    bool processReply(const std::string& body);
    void takeOver(const Json& content);
    bool blockedByState(const Json& content);
    bool needsNewPackage(const Json& content);
    int myIntVersion() const;
    void takeConfig(const std::optional<std::string>& body);
    void takeGateway(const Json& record);
    void configFailed();
    void migrateOldWhiteMark();
    // Keeps a https base's scheme for the sources asked after it.
    std::string secured(const std::string& url) const;

    eng::Director& director_;
    Settings settings_;
    UpdateHooks hooks_;
    std::function<std::string()> savedUserId_;

    std::string configUrl_;
    std::string webUrl_;
    std::string env_;
    std::string k8sHost_;
    int k8sPort_;
    std::string appDownloadUrl_;
    std::string helpUrl_;
    std::string onlineCustomerUrl_;
    std::string itemUrl_;
    std::string hotUrl_;
    std::string gameUrl_;
    std::string gameHost_;
    int gamePort_;
    Json customer_ = nullptr;
    Json others_ = nullptr;
    std::string envKey_ = "env";
    bool httpsOnly_ = false;
    eng::TimerHandle restart_;
};
