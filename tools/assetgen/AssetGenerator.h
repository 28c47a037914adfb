#pragma once

#include "assetgen/Canvas.h"
#include "assetgen/ResourceTree.h"

#include <string>
#include <vector>

namespace assetgen {

struct GenerateOptions {
    std::string outDir;
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string contactSheet;  // when set, a PNG of every generated picture
    int jobs = 4;
};

struct GenerateReport {
    int images = 0;  // single pictures
    int atlases = 0;
    int frames = 0;  // pictures packed into atlases
    int fonts = 0;   // bitmap fonts
    int skeletons = 0;
    int particles = 0;
    int sounds = 0;
    std::vector<std::string> files;     // every file written, sorted
    std::vector<std::string> problems;  // nothing written for these
    double seconds = 0;
};

// Renders everything the resource tree names into `outDir`, mirroring the texture paths:
// single pictures at their declared size and format, atlases as a sheet and its frame list,
// card faces for all twenty values of every card style, bitmap fonts, character maps,
// particle descriptions, skeletons and sounds. Pictures are painted in parallel; the result
// is the same for the same input whatever the number of jobs.
class AssetGenerator {
public:
    // Every entry that is refused or not written is a problem of the report; a run that
    // reports none has written everything the tree names.
    static GenerateReport run(const ResourceTree& tree, const GenerateOptions& options);
};

}  // namespace assetgen
