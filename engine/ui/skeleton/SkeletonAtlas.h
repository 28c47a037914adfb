#pragma once
// The `.atlas` text that goes with a skeleton: pages (sheet images) and the
// regions packed on them. Reads the classic form ("xy:", "size:", "orig:",
// "offset:", "rotate: true|false") and the newer one ("bounds:", "offsets:",
// "rotate: 90").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class SkeletonAtlas {
public:
    struct Page {
        std::string file;  // image file name, relative to the atlas file
        int width = 0, height = 0;
    };
    struct Region {
        std::string name;
        int page = 0;
        int x = 0, y = 0;           // top-left on the page, in pixels
        int width = 0, height = 0;  // unrotated size of the packed image
        bool rotated = false;       // stored turned 90 degrees counter-clockwise on the page
        int origWidth = 0, origHeight = 0;
        int offsetX = 0, offsetY = 0;  // trimmed whitespace, from the bottom left
    };

    // Parses atlas text; lines it does not know are skipped. Fails only when no page
    // could be read.
    Result<void> parse(std::string_view text);

    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Region>& regions() const { return regions_; }
    const Region* findRegion(std::string_view name) const;

private:
    void applyRegionField(Region& r, std::string_view key, const std::vector<int>& v, std::string_view raw);

    std::vector<Page> pages_;
    std::vector<Region> regions_;
};

}  // namespace eng
