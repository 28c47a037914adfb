#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// Opaque boards of the result screens and the ting panels ("board"): a rounded sheet filled
// evenly with its tone (bright tones softened), a darker rim and a light inner line. The rounding stays inside the
// fixed bands of a nine-slice picture, so stretching leaves the sheet even.
class BoardPainter {
public:
    static bool paints(const std::string& kind);
    static void paint(Canvas& c, const ArtRequest& r);
    static Color sheetColour(Color tone);
};

}  // namespace assetgen
