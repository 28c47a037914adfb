#pragma once

#include <string_view>

// The files in the writable folder that hold this client's own state: the settings store
// (with its journal files and the copies a damaged store is moved aside to), the key of the
// saved login token and the run's log. Downloads never replace them: a server that could
// would own the player's settings, login and log.
class ClientStateFiles {
public:
    static constexpr std::string_view LOGIN_KEY = "login_token.key";
    static constexpr std::string_view LOG = "debug.log";

    // Whether `relative` (a path under the writable folder, "/" between its parts) names one
    // of them. Letter case is ignored, as some devices' file systems ignore it.
    static bool isStateFile(std::string_view relative);
};
