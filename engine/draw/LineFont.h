#pragma once

#include "engine/core/Color4B.h"
#include "engine/draw/Image.h"

#include <string_view>

namespace eng {

// A font as the text rasteriser sees it: lines of a fixed height, measured and drawn
// one at a time into a picture. TrueType and bitmap fonts implement it.
class LineFont {
public:
    virtual ~LineFont() = default;
    virtual int lineHeight() const = 0;
    virtual int measure(std::string_view utf8) const = 0;
    // Blends the line into `target` with its top-left corner at (x, y), coloured.
    virtual void drawLine(Image& target, int x, int y, std::string_view utf8, Color4B color) const = 0;
};

}  // namespace eng
