#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// The pictures of the club's lists that no general kind draws: the drop-down's frame (a
// nine-slice with its border inside the fixed bands), a selected row's highlight, a one-pixel
// separator fading at both ends, the selected and plain tabs of a tab column, a red dot, and
// the round help mark beside options and rules.
class ClubListPainter {
public:
    static bool paints(const std::string& kind);
    static void paint(Canvas& c, const ArtRequest& r);

private:
    static void dropFrame(Canvas& c, const ArtRequest& r);
    static void rowHighlight(Canvas& c, const ArtRequest& r);
    static void hairline(Canvas& c, const ArtRequest& r);
    static void tab(Canvas& c, const ArtRequest& r, bool on);
    static void redDot(Canvas& c, const ArtRequest& r);
    static void helpMark(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
