#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// Pictures that show a figure no general kind draws: the lobby's mascot ("mascot", a round
// fellow in a red jacket holding a fan of cards, his other hand raised to the lucky star the
// lobby animates over it) and the gold lobby's timed-match entry ("match_card", a trophy over
// the ribbon its title lies on, with the clock of a match that starts on time).
class FigurePainter {
public:
    static bool paints(const std::string& kind) { return kind == "mascot" || kind == "match_card"; }
    static void paint(Canvas& c, const ArtRequest& r);
    // Where the mascot's raised hand is, on its drawing grid of 360 by 460 (y down).
    static constexpr float kMascotWidth = 360, kMascotHeight = 460, kMascotHandX = 326, kMascotHandY = 122;

private:
    static void mascot(Canvas& c, const ArtRequest& r);
    static void matchCard(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
