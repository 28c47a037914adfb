#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// A club floor's table seen from above ("club_desk"): a wooden rim around felt in the art's
// tone, with a chair at each seat the desk layouts place a player (the glyph is the seat
// count; "0" draws the table without chairs, for desks that have no such layout).
class ClubDeskPainter {
public:
    static bool paints(const std::string& kind) { return kind == "club_desk"; }
    static void paint(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
