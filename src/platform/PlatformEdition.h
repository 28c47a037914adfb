#pragma once

#include <functional>

#include "core/Json.h"

class PlatformManager;

// The edition file: the values of the one edition this build serves. `fields` holds the
// record's fields (`id`, `webUrl`, `configUrl`, `env`, `clientId`, `gameId`, `platformId`,
// `mainGameId`, `gameList`, `versionName`) and those read from the raw record (`build`,
// `payType`, `bundleId`, `products`, `viewConfig`); `init` runs once after the channel
// adapter's init and may overwrite the SDK identifiers.
struct PlatformEdition {
    Json fields = Json::object();
    std::function<void(PlatformManager&)> init;

    // The edition this build ships: the Oskra store, production, the single-game gold lobby.
    static PlatformEdition shipped();
    // The shipped view configuration.
    static Json shippedViewConfig();
};
