#pragma once

#include <string>

namespace eng {

// How the director starts. The writable directory is where the file services keep the
// program's own files; empty lets them choose their default.
struct DirectorConfig {
    bool headless = false;
    int frameWidth = 1334;
    int frameHeight = 750;
    float designWidth = 1334.f;
    std::string title = "phz";
    std::string writableDir;
};

}  // namespace eng
