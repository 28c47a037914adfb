#pragma once

#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// The pictograms of the lobby's service buttons, drawn in one colour with darker details:
// "mail" (an envelope), "gift", "cart", "list" (a clipboard), "bag" (a handbag), "chat" (a
// speech bubble), "share" (three linked nodes), "help" (a question mark in a ring), "user" (a
// head and shoulders) and "dot".
class PictogramPainter {
public:
    static bool draws(const std::string& name);
    // Draws the pictogram centred in the largest square of `box`; nothing for an unknown name.
    static void draw(Canvas& canvas, const std::string& name, RectF box, Color color);
};

}  // namespace assetgen
