#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

class TextRenderer;

// The small pictures of the item and attire screens that no general kind draws: a stack of
// coins, a padlock, a selection frame open in the middle, a corner tag with a caption, a
// soft description bubble, a plain dark sheet that dims what lies under it and an arrow
// pointing right.
class BadgePainter {
public:
    static bool paints(const std::string& kind);
    static void paint(TextRenderer& text, Canvas& c, const ArtRequest& r);

private:
    static void coinStack(Canvas& c, const ArtRequest& r);
    static void lock(Canvas& c, const ArtRequest& r);
    static void outline(Canvas& c, const ArtRequest& r);
    static void tag(TextRenderer& text, Canvas& c, const ArtRequest& r);
    static void bubble(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
