#pragma once

#include <map>
#include <string>

// The server environments the edition and the host service name. The values are the host
// configuration's own; the client only compares them and uses them as table keys.
struct Host {
    static constexpr const char* HOST_ENV_DEV = "dev";
    static constexpr const char* HOST_ENV_TEST = "test";
    static constexpr const char* HOST_ENV_BETA = "beta";
    static constexpr const char* HOST_ENV_PRODUCTION = "production";

    // Display name and position (0 to 3) of each environment.
    static const std::map<std::string, std::string>& HOST_ENV_NAME();
    static const std::map<std::string, int>& HOST_ENV_INDEX();
};
