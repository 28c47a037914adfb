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
// Laying out only measures; painting, which costs many times more, can follow later from
// the layout alone, so text set several times before it is drawn is painted once.
class TextRasterizer {
public:
    struct SizedFont {
        const LineFont* font = nullptr;
        float scale = 1;  // points per picture pixel
    };
    using FontProvider = std::function<SizedFont(int pixelSize)>;

    struct Layout {
        std::vector<TextLayout::Line> lines;
        float scale = 1;
        int lineHeight = 0;
        int textWidth = 0;
        int textHeight = 0;
        int fontSize = 0;  // the size laid out at (shrink may lower it); 0 without a font
        Size contentSize;  // the label's size in points
    };

    // The lines and sizes of the text, measured only.
    static Layout layout(std::string_view text, const TextStyle& style, const FontProvider& fonts);
    // The picture of a layout in `font`, the one the provider gave at the layout's size; empty
    // when nothing shows.
    static Image paint(const Layout& layout, const TextStyle& style, const LineFont& font);
    // The same picture drawn `scale` times as large into width x height pixels, in `font`, the
    // layout's font at that scale: the lines break and stand where the layout puts them, each
    // aligned by its own width in `font`. Text drawn at its size on screen is sharper than a
    // resized picture, and costs less than painting and resizing.
    static Image paintScaled(const Layout& layout, const TextStyle& style, const LineFont& font, int width, int height,
                             float scale);
    // The size of the layout's picture at its own scale.
    static int pixelWidth(const Layout& layout);
    static int pixelHeight(const Layout& layout);

private:
    static Layout layoutAt(std::string_view text, const TextStyle& style, const SizedFont& font);
    static bool fits(const Layout& layout, const TextStyle& style);
    static Size contentSizeOf(const Layout& layout, const TextStyle& style);
};

}  // namespace eng
