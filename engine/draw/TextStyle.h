#pragma once

#include "engine/core/Color4B.h"
#include "engine/core/Size.h"

#include <string>

namespace eng {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };
// What a label does with text larger than its box: nothing (the box grows), cut it,
// shrink it until it fits, or grow the box's height to the wrapped text.
enum class LabelOverflow { None = 0, Clamp = 1, Shrink = 2, ResizeHeight = 3 };

// How a label lays out and colours its text. A zero dimension means "as wide / high as
// the text"; word wrap applies when the width is set.
struct TextStyle {
    std::string font;
    int fontSize = 20;
    Color4B color{255, 255, 255, 255};
    int outlineWidth = 0;
    Color4B outlineColor{0, 0, 0, 255};
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    Size dimensions;
    LabelOverflow overflow = LabelOverflow::None;
    bool wrap = true;
    float lineSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace eng
