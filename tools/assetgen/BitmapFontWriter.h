#pragma once

#include "assetgen/ResourceTree.h"

#include <string>
#include <vector>

namespace assetgen {

class Canvas;
class TextRenderer;

// A bitmap font in the AngelCode text format: the ".fnt" description and one page picture
// beside it (same name, ".png"), holding the glyphs that the layouts use plus digits and
// the common signs, gold with a dark edge.
class BitmapFontWriter {
public:
    // Writes both files under `outDir`; `fntPath` is relative to it. Returns the files written
    // (empty on failure) and the page as `page` for the contact sheet.
    // Whether the glyphs of `need` fit one page of at most kMaxPictureSide per side (a glyph
    // takes at most a square of its size plus the edge); checked before anything is drawn.
    static bool fits(const BitmapFontNeed& need);
    static std::vector<std::string> write(TextRenderer& text, const std::string& outDir, const std::string& fntPath,
                                          const BitmapFontNeed& need, Canvas* page);
};

}  // namespace assetgen
