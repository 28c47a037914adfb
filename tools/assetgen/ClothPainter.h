#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// The felt of a card table ("baize"): lit in the middle, darker to the rim, with a fine weave,
// the outline of the playing area, and the pattern the art's glyph names: "lattice" (a diamond
// lattice), "rings" (rows of ring motifs), "border" (a gilt band inside the edge) or none. The
// tone is the felt's colour, so the cloths a player chooses between differ at a glance.
class ClothPainter {
public:
    static bool paints(const std::string& kind) { return kind == "baize"; }
    static void paint(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
