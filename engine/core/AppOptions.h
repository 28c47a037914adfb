#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DirectorConfig.h"

namespace eng {

// The command line of the client: --headless, --frames N, --screenshot FILE, --size WxH,
// --writable-dir DIR.
struct AppOptions {
    DirectorConfig director;
    int frames = -1;         // -1: run until quit
    std::string screenshot;  // written after the last frame when set

    // nullopt (and `error` set) for an unknown flag or a bad value.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage(const std::string& program);
};

}  // namespace eng
