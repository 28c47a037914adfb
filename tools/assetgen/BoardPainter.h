#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <optional>
#include <string>

namespace assetgen {

class TextRenderer;

// Opaque boards and plates of the result screens and the ting panels ("board"): a rounded
// sheet filled evenly, a darker rim, a light inner line and the caption, if any, in an ink that
// reads on the sheet. The sheet takes the glyph when it is a colour "#rrggbb", else the tone
// (bright tones softened towards white). The rounding stays inside the fixed bands of a
// nine-slice picture, so stretching leaves the sheet even.
class BoardPainter {
public:
    static bool paints(const std::string& kind);
    static void paint(TextRenderer& text, Canvas& c, const ArtRequest& r);
    static Color sheetColour(const ArtSpec& spec);
    // "#rrggbb" as a colour; none for anything else.
    static std::optional<Color> hexColour(const std::string& text);
};

}  // namespace assetgen
