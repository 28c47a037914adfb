/*
 * Measures text at a font size, settles the label's size and paints the lines. layout runs
 * layoutAt at the wanted size and, when shrinking, at smaller ones that fits judges; contentSizeOf
 * then gives the size in points. Line measures are in picture pixels, and multiplying them by the
 * layout's scale gives points. Painting keeps the layout's line breaks.
 */
#include "engine/draw/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng {

TextRasterizer::Layout TextRasterizer::layoutAt(std::string_view text, const TextStyle& style, const SizedFont& font) {
    Layout out;
    out.scale = font.scale > 0 ? font.scale : 1;
    const bool wraps = style.wrap && style.dimensions.width > 0;
    // The box is in points and the font measures pixels: 101 points at scale 2 leave 50 pixels,
    // rounded down so that lines stay inside.
    int wrapWidth = wraps ? static_cast<int>(std::floor(style.dimensions.width / out.scale)) : 0;
    // A width of 0 would turn wrapping off, so a very narrow box still wraps at 1 pixel.
    if (wraps) wrapWidth = std::max(wrapWidth, 1);
    auto measure = [&](std::string_view s) { return font.font->measure(s); };
    out.lines = TextLayout::wrap(text, wrapWidth, measure);
    // Negative spacing may pull lines together, but never below a height of 0.
    out.lineHeight = std::max(0, font.font->lineHeight() + static_cast<int>(style.lineSpacing));
    for (const auto& line : out.lines) out.textWidth = std::max(out.textWidth, line.width);
    out.textHeight = out.lineHeight * static_cast<int>(out.lines.size());
    return out;
}

bool TextRasterizer::fits(const Layout& l, const TextStyle& style) {
    const Size& box = style.dimensions;
    // The half point of slack allows for rounding between pixels and points. A side without a set
    // size always fits.
    bool widthOk = box.width <= 0 || l.textWidth * l.scale <= box.width + 0.5f;
    bool heightOk = box.height <= 0 || l.textHeight * l.scale <= box.height + 0.5f;
    return widthOk && heightOk;
}

Size TextRasterizer::contentSizeOf(const Layout& l, const TextStyle& style) {
    const Size& box = style.dimensions;
    float width = box.width > 0 ? box.width : l.textWidth * l.scale;
    // ResizeHeight follows the text even when a height is set, so the box may also become lower.
    bool fixedHeight = box.height > 0 && style.overflow != LabelOverflow::ResizeHeight;
    float height = fixedHeight ? box.height : l.textHeight * l.scale;
    return {width, height};
}

int TextRasterizer::pixelWidth(const Layout& l) {
    // Rounded up to cover a fractional size: 101 points at scale 2 need 51 pixels.
    return static_cast<int>(std::ceil(l.contentSize.width / l.scale));
}

int TextRasterizer::pixelHeight(const Layout& l) {
    return static_cast<int>(std::ceil(l.contentSize.height / l.scale));
}

Image TextRasterizer::paint(const Layout& l, const TextStyle& style, const LineFont& font) {
    return paintScaled(l, style, font, pixelWidth(l), pixelHeight(l), 1.f);
}

Image TextRasterizer::paintScaled(const Layout& l, const TextStyle& style, const LineFont& font, int width, int height,
                                  float scale) {
    const int pixelsW = pixelWidth(l), pixelsH = pixelHeight(l);
    if (pixelsW <= 0 || pixelsH <= 0 || width <= 0 || height <= 0 || l.textWidth <= 0) return {};
    Image image(width, height);

    int top = 0;
    // top is in the layout's pixels and is scaled only when a line is drawn. It turns negative
    // when centred or bottom-aligned text is higher than the box.
    if (style.vAlign == TextVAlignment::Center)
        top = (pixelsH - l.textHeight) / 2;
    else if (style.vAlign == TextVAlignment::Bottom)
        top = pixelsH - l.textHeight;
    const bool unscaled = scale == 1.f;
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        const auto& line = l.lines[i];
        // A font at another size need not have exactly proportional widths, so the line is
        // measured again to align it.
        const int lineWidth = unscaled ? line.width : font.measure(line.text);
        int x = 0;
        if (style.hAlign == TextHAlignment::Center)
            x = (width - lineWidth) / 2;
        else if (style.hAlign == TextHAlignment::Right)
            x = width - lineWidth;
        const int y = top + static_cast<int>(i) * l.lineHeight;
        font.drawLine(image, x, unscaled ? y : static_cast<int>(std::lround(y * scale)), line.text, style.color);
    }
    return image;
}

TextRasterizer::Layout TextRasterizer::layout(std::string_view text, const TextStyle& style,
                                              const FontProvider& fonts) {
    int size = std::max(1, style.fontSize);
    SizedFont font = fonts(size);
    if (!font.font) return {};
    Layout l = layoutAt(text, style, font);
    if (style.overflow == LabelOverflow::Shrink && !fits(l, style)) {
        // The largest size that fits, by bisection: few sizes are opened and laid out.
        int lo = 1, hi = size - 1;
        Layout best;
        SizedFont bestFont;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            SizedFont candidate = fonts(mid);
            if (!candidate.font) break;
            Layout trial = layoutAt(text, style, candidate);
            // Size 1 is kept even when the text is still too large, as nothing smaller can be
            // tried.
            if (fits(trial, style) || mid == 1) {
                best = std::move(trial), bestFont = candidate, size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        if (bestFont.font) {
            l = std::move(best);
        } else {
            // Reached when the wanted size was already 1 or the provider ran out of fonts before a
            // size was kept.
            size = 1;
            if (SizedFont smallest = fonts(1); smallest.font) l = layoutAt(text, style, smallest);
        }
    }
    l.fontSize = size;
    l.contentSize = contentSizeOf(l, style);
    return l;
}

}  // namespace eng
