#pragma once

#include "assetgen/SkeletonWriter.h"

#include <set>
#include <string>

namespace assetgen {

// A skeleton that animates one drawn figure of FigurePainter's: in every animation the code
// plays, the figure bobs gently and a star twinkles at its raised hand. The page holds the
// figure and the star side by side.
class FigureSkeletonWriter {
public:
    static SkeletonWriter::Output build(const std::string& pageFile, const std::string& figure,
                                        const std::set<std::string>& animations);
};

}  // namespace assetgen
