/*
 * Draws small badge shapes such as locks, tags, coin stacks and frames onto a canvas. paints()
 * tells whether a kind belongs here, and paint() picks the routine that draws it. Most measures
 * are shares of the requested width and height, some with limits in pixels, and layers go from
 * back to front, so the order of the drawing calls matters.
 */
#include "assetgen/BadgePainter.h"

#include "assetgen/IconPainter.h"
#include "assetgen/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float fw(int v) {
    return static_cast<float>(v);
}

}  // namespace

// Keep this list in step with paint(): a kind named here without a branch there is drawn as a
// bubble.
bool BadgePainter::paints(const std::string& kind) {
    return kind == "coin_stack" || kind == "lock" || kind == "outline" || kind == "tag" || kind == "bubble" ||
           kind == "shade" || kind == "arrow_right";
}

void BadgePainter::paint(TextRenderer& text, Canvas& c, const ArtRequest& r) {
    if (r.spec.kind == "coin_stack") {
        coinStack(c, r);
    } else if (r.spec.kind == "lock") {
        lock(c, r);
    } else if (r.spec.kind == "outline") {
        outline(c, r);
    } else if (r.spec.kind == "tag") {
        tag(text, c, r);
    } else if (r.spec.kind == "arrow_right") {
        // The arrow glyph points left; turned half round it points right (it is symmetric).
        const float w = fw(r.width), h = fw(r.height);
        // The dark copy goes first and one pixel off, so it shows only as a rim beside the lighter
        // one. Both positions are those before the half turn.
        IconPainter::glyph(c, "arrow", {1, 2, w - 2, h - 2}, r.spec.tone.darker(0.55f));
        IconPainter::glyph(c, "arrow", {1, 1, w - 2, h - 2}, r.spec.tone.lighter(0.15f));
        c = c.rotated180();
    } else if (r.spec.kind == "shade") {
        // A plain dark sheet; the layouts give it the opacity they dim with.
        c.fillRoundRect({0, 0, fw(r.width), fw(r.height)}, 0, solid({0, 0, 0, 255}));
    } else {
        bubble(c, r);
    }
}

// Coins seen from the side, stacked from the bottom, with a coin face on top.
void BadgePainter::coinStack(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const float rx = w * 0.44f, ry = rx * 0.34f, thick = ry * 0.9f;
    const float cx = w / 2;
    // Leaves room for the coin face on top. At 100 by 200, ry is 14.96 and thick 13.46, so (200 -
    // 90 - 14.96) / 13.46 gives 7 coins; at 100 by 100 the quotient is negative and one coin
    // remains.
    const int coins = std::max(1, static_cast<int>((h - w * 0.9f - ry) / thick));
    const Color rim{176, 112, 16, 255}, edge{120, 74, 8, 255};
    // Goes from bottom to top: a side is taller than the step between coins, so each coin overlaps
    // the one beneath it.
    for (int i = 0; i < coins; ++i) {
        const float cy = h - ry - 2 - thick * static_cast<float>(i);
        const RectF side{cx - rx, cy - thick, rx * 2, thick + ry};
        c.fillRoundRect(side, ry, vertical({236, 178, 50, 255}, rim, side.y, side.y + side.h));
        c.strokeRoundRect(side, ry, 1.5f, edge);
    }
    const float top = h - ry - 2 - thick * static_cast<float>(coins) - w * 0.42f;
    IconPainter::glyph(c, "coin", {cx - w * 0.46f, top - w * 0.04f, w * 0.92f, w * 0.92f}, {255, 255, 255, 255});
}

void BadgePainter::lock(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color metal{236, 190, 70, 255}, dark{120, 80, 20, 255};
    const float shackle = std::max(2.0f, w * 0.1f);
    c.stroke(roundRect({w * 0.28f, h * 0.08f, w * 0.44f, h * 0.6f}, w * 0.22f), {0, 0, w, h * 0.5f}, shackle,
             {200, 204, 212, 255});
    const RectF body{w * 0.14f, h * 0.42f, w * 0.72f, h * 0.54f};
    c.fillRoundRect(body, w * 0.1f, vertical(metal.lighter(0.3f), metal.darker(0.15f), body.y, body.y + body.h));
    c.strokeRoundRect(body, w * 0.1f, std::max(1.5f, w * 0.04f), dark);
    c.fillCircle(w / 2, body.y + body.h * 0.42f, w * 0.08f, solid(dark));
    c.fillRoundRect({w / 2 - w * 0.035f, body.y + body.h * 0.45f, w * 0.07f, body.h * 0.32f}, w * 0.03f, solid(dark));
}

// A gold frame round the edge; the middle stays clear so the picture under it shows.
void BadgePainter::outline(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    // A shorter side of 40 gives 1.8, raised to 3; one of 300 gives 13.5, cut to 8. The rectangle
    // moves in by half the band plus one pixel, so with a band of 8 it starts at 5 and is w - 10
    // wide.
    const float band = std::clamp(std::min(w, h) * 0.045f, 3.0f, 8.0f);
    const RectF body{band / 2 + 1, band / 2 + 1, w - band - 2, h - band - 2};
    c.strokeRoundRect(body, std::min(w, h) * 0.08f, band, {255, 204, 64, 255});
    c.strokeRoundRect(body.inset(band * 0.7f), std::min(w, h) * 0.06f, 1.5f, {255, 246, 196, 220});
}

// A corner tag: a slanted band with the caption, as worn badges and plus marks carry.
void BadgePainter::tag(TextRenderer& text, Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color tone = r.spec.tone;
    c.fill(polygon({{0, 0}, {w, 0}, {w, h * 0.78f}, {w * 0.5f, h}, {0, h * 0.78f}}), {0, 0, w, h},
           vertical(tone.lighter(0.25f), tone.darker(0.15f), 0, h));
    c.stroke(polygon({{0, 0}, {w, 0}, {w, h * 0.78f}, {w * 0.5f, h}, {0, h * 0.78f}}), {0, 0, w, h}, 1.5f,
             tone.darker(0.5f));
    if (r.spec.caption.empty()) return;
    TextStyle ts;
    // At 50 by 50 the size is the smaller of 21 and 18, so the height decides; tiny tags do not go
    // below 8.
    ts.size = std::max(8, static_cast<int>(std::min(w * 0.42f, h * 0.36f)));
    ts.color = {255, 255, 255, 255};
    ts.outline = 1;
    ts.outlineColor = tone.darker(0.55f);
    text.drawCentered(c, r.spec.caption, w / 2, h * 0.4f, ts, w * 0.9f);
}

// A soft rounded box; the radius stays inside the fixed bands so the box stretches cleanly.
void BadgePainter::bubble(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    float radius = std::min(w, h) * 0.2f;
    if (r.insets) {
        const Insets& in = *r.insets;
        // Each margin outside the middle area, less 3 pixels, limits the radius. At 100 by 60 it
        // starts at 12, and margins of 10 on all sides cut it to 7. A margin below 3 makes it
        // negative, which the max() calls below turn into square corners.
        radius = std::min(
            {radius, fw(in.x) - 3, fw(in.y) - 3, fw(r.width - in.x - in.w) - 3, fw(r.height - in.y - in.h) - 3});
    }
    const RectF body{1, 1, w - 2, h - 2};
    c.fillRoundRect(body, std::max(0.0f, radius), solid({255, 250, 236, 245}));
    c.strokeRoundRect(body, std::max(0.0f, radius), 2.0f, {176, 128, 72, 255});
}

}  // namespace assetgen
