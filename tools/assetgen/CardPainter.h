#pragma once

#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

class TextRenderer;

// Paohuzi cards: faces for values 1..10 (small set 一..十) and 11..20 (big set 壹..拾),
// the red cards 2, 7, 10 and their big twins in red, and backs. A style (a card folder)
// changes the tint of the frame and the ornament, never the numeral.
class CardPainter {
public:
    static Canvas face(TextRenderer& text, int value, const std::string& style, int width, int height);
    static Canvas back(const std::string& style, int width, int height);
    // The numeral of a value as UTF-8, "" outside 1..20.
    static std::string numeral(int value);
    static bool isRed(int value);
    static Color ink(int value);
};

}  // namespace assetgen
