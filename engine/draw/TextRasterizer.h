#pragma once

#include "engine/core/Size.h"
#include "engine/draw/Image.h"
#include "engine/draw/LineFont.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/TextStyle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

// Lays text out in a style and paints it into one picture covering the label's box.
// Fonts come from a provider per pixel size, so shrinking can try smaller sizes; a
// font that cannot draw at that size natively reports the scale it is drawn at.
class TextRasterizer {
public:
    struct SizedFont {
        const LineFont* font = nullptr;
        float scale = 1;  // points per picture pixel
    };
    using FontProvider = std::function<SizedFont(int pixelSize)>;

    struct Result {
        Image image;       // picture pixels; drawn stretched over the content size
        Size contentSize;  // the label's size in points
        int fontSize = 0;  // the size the text was laid out at (shrink may lower it)
        std::vector<TextLayout::Line> lines;
    };

    static Result rasterize(std::string_view text, const TextStyle& style, const FontProvider& fonts);

private:
    struct Layout {
        std::vector<TextLayout::Line> lines;
        float scale = 1;
        int lineHeight = 0;
        int textWidth = 0;
        int textHeight = 0;
    };

    static Layout layout(std::string_view text, const TextStyle& style, const SizedFont& font);
    static bool fits(const Layout& layout, const TextStyle& style);
    static Result paint(const Layout& layout, const TextStyle& style, const LineFont& font);
};

}  // namespace eng
