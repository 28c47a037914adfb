/*
 * Paints card faces and backs at whatever size is asked for, with margins, line widths and
 * lettering derived from that size and mostly held to a minimum. The style picks a frame tint,
 * while the value alone decides a face's numeral and ink. Tall faces carry the numeral twice, the
 * lower one upside down; others show it once in the middle.
 */
#include "assetgen/CardPainter.h"

#include "assetgen/ArtSpec.h"
#include "assetgen/TextRenderer.h"

#include <algorithm>
#include <array>

namespace assetgen {

namespace {

Color styleTint(const std::string& style) {
    static const std::array<Color, 5> tints = {Color{60, 120, 70, 255}, Color{150, 96, 52, 255},
                                               Color{60, 96, 160, 255}, Color{130, 70, 130, 255},
                                               Color{40, 130, 130, 255}};
    // The same style string gives the same tint, but different styles can share one of the five.
    return tints[stableHash(style) % tints.size()];
}

}  // namespace

std::string CardPainter::numeral(int value) {
    static const std::array<const char*, 10> small = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    static const std::array<const char*, 10> big = {"壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖", "拾"};
    if (value < 1 || value > 20) {
        return "";
    }
    // 10 is the last of the small set and 11 the first of the big one, at index 0.
    return value <= 10 ? small[value - 1] : big[value - 11];
}

bool CardPainter::isRed(int value) {
    // Folds the big set onto 1..10, so 12 becomes 2 and 20 becomes 10. Values out of range are
    // folded too, hence the range check in the result.
    const int v = (value - 1) % 10 + 1;
    return value >= 1 && value <= 20 && (v == 2 || v == 7 || v == 10);
}

Color CardPainter::ink(int value) {
    return isRed(value) ? Color{200, 30, 30, 255} : Color{30, 30, 34, 255};
}

Canvas CardPainter::face(TextRenderer& text, int value, const std::string& style, int w, int h) {
    Canvas c(w, h);
    const Color tint = styleTint(style);
    const float radius = std::min(w, h) * 0.12f;
    // The half-pixel inset runs the straight sides through the centres of the outermost pixels,
    // which get half coverage and so a soft edge.
    const RectF body{0.5f, 0.5f, w - 1.0f, h - 1.0f};
    c.fillRoundRect(body, radius, vertical({255, 252, 238, 255}, {238, 226, 196, 255}, 0, static_cast<float>(h)));
    c.strokeRoundRect(body, radius, std::max(1.5f, std::min(w, h) * 0.035f), tint.darker(0.2f));
    const float m = std::max(3.0f, std::min(w, h) * 0.08f);
    c.strokeRoundRect(body.inset(m), radius * 0.6f, std::max(1.0f, std::min(w, h) * 0.015f), tint.withAlpha(150));

    // A 60 x 100 card is tall, as 100 exceeds 96. Its size is the smaller of 43.2 and 30, so 30,
    // which leaves room for two numerals and the dot.
    const bool tall = h > w * 1.6f;
    TextStyle ts;
    ts.color = ink(value);
    ts.bold = value > 10;
    if (tall) {
        ts.size = std::max(8, static_cast<int>(std::min(w * 0.72f, h * 0.3f)));
        Canvas glyph = text.render(numeral(value), ts);
        c.draw(glyph, (w - glyph.width()) / 2, static_cast<int>(h * 0.06f));
        Canvas turned = glyph.rotated180();
        // The turned numeral is placed by its bottom edge at 94% of the height, mirroring the 6%
        // above the upper one.
        c.draw(turned, (w - turned.width()) / 2, static_cast<int>(h * 0.94f) - turned.height());
        c.fillCircle(w * 0.5f, h * 0.5f, std::min(w, h) * 0.08f, solid(ts.color.withAlpha(170)));
    } else {
        ts.size = std::max(8, static_cast<int>(std::min(w * 0.72f, h * 0.62f)));
        text.drawCentered(c, numeral(value), w * 0.5f, h * 0.5f, ts, w * 0.9f);
    }
    return c;
}

Canvas CardPainter::back(const std::string& style, int w, int h) {
    Canvas c(w, h);
    const Color tint = styleTint(style);
    const float radius = std::min(w, h) * 0.12f;
    const RectF body{0.5f, 0.5f, w - 1.0f, h - 1.0f};
    c.fillRoundRect(body, radius, vertical(tint.lighter(0.15f), tint.darker(0.25f), 0, static_cast<float>(h)));
    // A lattice of small diamonds inside a cream margin.
    const float m = std::max(3.0f, std::min(w, h) * 0.1f);
    // The minimum also keeps the step positive, which the loops below need in order to end.
    const float step = std::max(6.0f, std::min(w, h) * 0.22f);
    const RectF inner = body.inset(m);
    // Diamonds at the right and bottom can run past the inner frame, so they go on a canvas of
    // their own and are copied through a mask.
    Canvas lattice(w, h);
    for (float y = inner.y; y < inner.y + inner.h; y += step) {
        for (float x = inner.x; x < inner.x + inner.w; x += step) {
            // A step of 10 gives diamonds 7.2 wide with 2.8 between them.
            const float cx = x + step / 2, cy = y + step / 2, r = step * 0.36f;
            lattice.fill(polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}),
                         {cx - r, cy - r, 2 * r, 2 * r}, solid(tint.lighter(0.45f).withAlpha(170)));
        }
    }
    // Keep the lattice inside the inner frame.
    const Shape innerShape = roundRect(inner, radius * 0.5f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // This cut is hard, without partial coverage. The cream line has to be drawn
            // afterwards, because its band lies just inside the same edge and covers the steps.
            if (innerShape(x + 0.5f, y + 0.5f) < 0) {
                c.blend(x, y, lattice.at(x, y));
            }
        }
    }
    c.strokeRoundRect(inner, radius * 0.5f, std::max(1.0f, std::min(w, h) * 0.03f), {246, 232, 200, 255});
    c.strokeRoundRect(body, radius, std::max(1.5f, std::min(w, h) * 0.035f), tint.darker(0.45f));
    return c;
}

}  // namespace assetgen
