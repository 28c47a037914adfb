#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

class TextRenderer;

// Pictures of the table's seats and card overlays whose look no general kind gives: the turn
// clock, the countdown ring around an avatar, translucent card masks and the large card's glow.
class TablePainter {
public:
    // True when `kind` is one of this painter's.
    static bool paints(const std::string& kind);
    static void paint(TextRenderer& text, Canvas& c, const ArtRequest& r);

private:
    static void clock(TextRenderer& text, Canvas& c, const ArtRequest& r);
    static void countRing(Canvas& c, const ArtRequest& r);
    static void cardMask(Canvas& c, const ArtRequest& r);
    static void cardLight(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
