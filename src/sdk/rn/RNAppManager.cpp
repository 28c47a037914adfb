#include "sdk/rn/RNAppManager.h"

#include <stdexcept>

#include "core/Global.h"
#include "engine/core/Director.h"

RNAppManager::RNAppManager() : RNAppManager(RNAppConfigs::list()) {}

RNAppManager::RNAppManager(const std::vector<RNAppConfig>& configs) {
    for (const RNAppConfig& config : configs) apps_.push_back(std::make_unique<RNApp>(config, env_));
}

void RNAppManager::init(std::optional<std::string> env, ReadyCallback callback) {
    if (isInit_) return;
    isInit_ = true;
    env_ = std::move(env);
    releasePrint("==>> RNAppManager:init env = " + env_.value_or(""));
    for (const auto& app : apps_) {
        app->launch([name = app->config().name, callback](bool ready) {
            if (ready && callback) callback(name);
        });
    }
}

RNApp* RNAppManager::findWithName(const std::string& name) {
    for (const auto& app : apps_) {
        if (app->config().name == name) return app.get();
    }
    return nullptr;
}

RNLaunchUser RNAppManager::launchUser() const {
    return source_.user ? source_.user() : RNLaunchUser{};
}

std::string RNAppManager::clientVersion() const {
    return source_.clientVersion ? source_.clientVersion() : DEFAULT_CLIENT_VERSION;
}
