#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// The facade for the edition's facts and the channel's operations. This build holds what the
// start needs: the platform name, the view configuration of the platform record and the exit
// with its fallback (the exit alert through CORE_ALERT_EXIT). One per director, so every
// test director starts from the shipped record. Main thread only.
class PlatformManager {
public:
    static PlatformManager& getInstance();

    // Loads the host constants; the channel adapters come with the platform record.
    void init();
    bool isInited() const { return inited_; }
    // "windows" on the desktop build.
    std::string getPlatform() const;
    // The platform record's view configuration; nothing when the record has none.
    std::optional<Json> getViewConfig() const { return viewConfig_; }
    void setViewConfig(std::optional<Json> config) { viewConfig_ = std::move(config); }
    // The channel's own exit dialog when it has one, else the exit alert.
    void exitGame();

    // The shipped record's view configuration.
    static Json shippedViewConfig();

private:
    std::optional<Json> viewConfig_ = shippedViewConfig();
    bool inited_ = false;
};
