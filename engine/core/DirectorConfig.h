#pragma once

#include <string>
#include <vector>

namespace eng {

// How the director starts. The writable directory is where the file services keep the
// program's own files; empty lets them choose their default. The search paths are where they
// look for the program's packaged files, in order (after the writable directory); the engine
// knows none of its own, the program names them.
struct DirectorConfig {
    bool headless = false;
    int frameWidth = 1334;
    int frameHeight = 750;
    float designWidth = 1334.f;
    std::string title = "phz";
    std::string writableDir;
    std::vector<std::string> searchPaths;
};

}  // namespace eng
