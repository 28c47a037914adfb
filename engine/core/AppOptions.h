#pragma once

#include <string>
#include <vector>

#include "engine/core/DirectorConfig.h"

#include "engine/core/Result.h"

namespace eng {

// The command line of the client: --headless, --frames N, --screenshot FILE, --size WxH,
// --writable-dir DIR.
struct AppOptions {
    DirectorConfig director;
    int frames = -1;         // -1: run until quit
    std::string screenshot;  // written after the last frame when set

    // Fails for an unknown flag or a bad value, saying which.
    static Result<AppOptions> parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
    // "WxH" in pixels, each side 1 to 16384; false (and nothing written) otherwise.
    static bool parseSize(const std::string& text, int& width, int& height);
};

}  // namespace eng
