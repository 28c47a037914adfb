#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Service.h"
#include "sdk/rn/RNApp.h"

// What a bundle is launched with that the platform layer does not know itself: the
// logged-in user and the client version. The login and update modules fill it in; until
// then a bundle gets the empty user and the first version.
struct RNLaunchUser {
    long long code = -1;
    std::string guid;
    std::string token;  // a secret: sent to the bundle, never logged
    std::string avatar;
    std::string nickName = "No User";
};
struct RNLaunchSource {
    std::function<RNLaunchUser()> user;
    std::function<std::string()> clientVersion;
};

// The sub-apps of the embedded runtime and their once-per-run start. One per director;
// main thread only.
class RNAppManager : public Service<RNAppManager> {
public:
    using ReadyCallback = std::function<void(const std::string& name)>;

    // The configured sub-apps.
    RNAppManager();
    // The given sub-apps, in order.
    explicit RNAppManager(const std::vector<RNAppConfig>& configs);
    RNAppManager(const RNAppManager&) = delete;
    RNAppManager& operator=(const RNAppManager&) = delete;

    // Starts every sub-app's update check side by side; a second call does nothing. The
    // callback gets the name of each sub-app that became ready.
    void init(std::optional<std::string> env, ReadyCallback callback);
    RNApp* findWithName(const std::string& name);
    const std::vector<std::unique_ptr<RNApp>>& apps() const { return apps_; }
    bool isInit() const { return isInit_; }
    const std::optional<std::string>& env() const { return env_; }

    void setLaunchSource(RNLaunchSource source) { source_ = std::move(source); }
    RNLaunchUser launchUser() const;
    std::string clientVersion() const;

    static constexpr const char* DEFAULT_CLIENT_VERSION = "1.0.1";

private:
    std::vector<std::unique_ptr<RNApp>> apps_;
    bool isInit_ = false;
    std::optional<std::string> env_;
    RNLaunchSource source_;
};
