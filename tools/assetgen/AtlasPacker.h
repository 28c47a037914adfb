#pragma once

#include "assetgen/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

struct AtlasFrame {
    std::string name;  // frame name, as "cmn_btn_55.png"
    Canvas image;
    int x = 0, y = 0;  // placed position in the sheet
};

// Packs frames into one sheet (shelves by height, unrotated, 2 px apart) and writes the sheet
// and its frame list in the XML property-list sprite-sheet format (format 2).
class AtlasPacker {
public:
    // Places every frame and returns the sheet size (a power of two in each direction).
    static std::pair<int, int> pack(std::vector<AtlasFrame>& frames);
    static Canvas compose(const std::vector<AtlasFrame>& frames, int width, int height);
    static std::string plist(const std::vector<AtlasFrame>& frames, const std::string& sheetFile, int width,
                             int height);
};

}  // namespace assetgen
