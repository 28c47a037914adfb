#pragma once

#include "assetgen/Canvas.h"

#include <set>
#include <string>

namespace assetgen {

// A skeleton in the common JSON skeleton format with its texture atlas (text ".atlas"
// format) and page: a glowing ring, a star and an orbiting spark on three bones. Every
// named animation moves them visibly, each name with its own motion (spin, pulse, bounce,
// swing), and loops seamlessly.
class SkeletonWriter {
public:
    struct Output {
        std::string json;
        std::string atlas;
        Canvas page;
    };
    // `pageFile` is the page's file name (written by the caller); the page is `width` by `height`.
    static Output build(const std::string& pageFile, int width, int height, const std::set<std::string>& animations);
};

}  // namespace assetgen
