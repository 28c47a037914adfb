#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The base address of the servers the client asks for versions, configuration and downloads
// (the edition's `webUrl`, `configUrl` and the version service's second address). Each has a
// built-in value in PlatformSettings.h; the environment variable PHZ_SERVER_URL (which the
// programs' --server option sets) points all three at another server.
struct ServerBase {
    static constexpr const char* ENV_VAR = "PHZ_SERVER_URL";

    // The address as the client uses it: "http://" or "https://", a host, an optional port and
    // path, ending in "/" (one is added); nothing for anything else (spaces, quotes, no host).
    static std::optional<std::string> normalise(std::string_view url);
    // The address the environment names, or `builtIn` when it names none. A value that is no
    // address is reported on stderr and the built-in one is used.
    static std::string current(const char* builtIn);
    // Takes "--server URL" out of a program's arguments and sets the environment variable to
    // it; false (and `error` set) when the value is missing or no address.
    static bool takeOption(std::vector<std::string>& args, std::string& error);
    // The option's line for a program's usage text.
    static constexpr const char* USAGE =
        "  --server URL   the version service's base address (default: the built-in one;\n"
        "                 the environment variable PHZ_SERVER_URL sets it too)\n";
};
