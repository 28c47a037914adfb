#include "assetgen/ClubListPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float fw(int v) {
    return static_cast<float>(v);
}

RectF whole(const ArtRequest& r) {
    return {0, 0, fw(r.width), fw(r.height)};
}

constexpr Color kCream{252, 244, 228, 255};

}  // namespace

bool ClubListPainter::paints(const std::string& kind) {
    return kind == "drop_frame" || kind == "row_highlight" || kind == "hairline" || kind == "tab_on" ||
           kind == "tab_off" || kind == "red_dot" || kind == "help_mark";
}

void ClubListPainter::paint(Canvas& c, const ArtRequest& r) {
    const std::string& kind = r.spec.kind;
    if (kind == "drop_frame") {
        dropFrame(c, r);
    } else if (kind == "row_highlight") {
        rowHighlight(c, r);
    } else if (kind == "hairline") {
        hairline(c, r);
    } else if (kind == "red_dot") {
        redDot(c, r);
    } else if (kind == "help_mark") {
        helpMark(c, r);
    } else {
        tab(c, r, kind == "tab_on");
    }
}

// One flat colour inside, so the stretchable rows and columns are all alike; the rounding
// and the border stay in the corner and edge bands.
void ClubListPainter::dropFrame(Canvas& c, const ArtRequest& r) {
    const RectF box = whole(r).inset(1);
    c.fillRoundRect(box, 12, solid(kCream));
    c.strokeRoundRect(box, 12, 3, r.spec.tone);
    c.strokeRoundRect(box.inset(5), 8, 1, r.spec.tone.lighter(0.55f));
}

// A soft band in the tone, lighter at its top, with a thin edge.
void ClubListPainter::rowHighlight(Canvas& c, const ArtRequest& r) {
    const RectF band = whole(r).inset(3);
    c.fillRoundRect(band, 8, vertical(r.spec.tone.lighter(0.7f), r.spec.tone.lighter(0.45f), band.y, band.y + band.h));
    c.strokeRoundRect(band, 8, 1.5f, r.spec.tone.lighter(0.2f));
}

// The tone at full strength in the middle, fading out towards both ends.
void ClubListPainter::hairline(Canvas& c, const ArtRequest& r) {
    const float half = fw(r.width) / 2;
    for (int x = 0; x < r.width; ++x) {
        const float t = std::min(1.f, (half - std::fabs(fw(x) + 0.5f - half)) / (half * 0.3f));
        for (int y = 0; y < r.height; ++y) c.blend(x, y, r.spec.tone.withAlpha(180), t);
    }
}

// The selected tab is a raised plate in the tone with a light rim and a marker on its left;
// the plain one a flat cream plate with a thin border.
void ClubListPainter::tab(Canvas& c, const ArtRequest& r, bool on) {
    const RectF plate = whole(r).inset(3);
    if (on) {
        c.fillRoundRect(plate, 12,
                        vertical(r.spec.tone.lighter(0.35f), r.spec.tone.darker(0.05f), plate.y, plate.y + plate.h));
        c.strokeRoundRect(plate, 12, 2.5f, r.spec.tone.darker(0.35f));
        c.strokeRoundRect(plate.inset(4), 9, 1.5f, r.spec.tone.lighter(0.7f).withAlpha(200));
        c.fillRoundRect({plate.x + 8, plate.y + plate.h * 0.3f, 6, plate.h * 0.4f}, 3, solid(kCream));
    } else {
        c.fillRoundRect(plate, 12,
                        vertical(r.spec.tone.lighter(0.5f), r.spec.tone.lighter(0.3f), plate.y, plate.y + plate.h));
        c.strokeRoundRect(plate, 12, 1.5f, r.spec.tone.darker(0.1f));
    }
}

// A red disc with a white rim and a light spot.
void ClubListPainter::redDot(Canvas& c, const ArtRequest& r) {
    const float radius = std::min(fw(r.width), fw(r.height)) / 2;
    const float cx = fw(r.width) / 2, cy = fw(r.height) / 2;
    c.fillCircle(cx, cy, radius - 0.5f, solid({255, 255, 255, 255}));
    c.fillCircle(cx, cy, radius - 2.5f,
                 radial(r.spec.tone.lighter(0.3f), r.spec.tone.darker(0.15f), cx - 2, cy - 2, radius));
}

// A disc in the tone with a light rim and a question mark drawn from strokes: the hook of the
// mark as short segments along an arc, its stem and its dot.
void ClubListPainter::helpMark(Canvas& c, const ArtRequest& r) {
    const float s = std::min(fw(r.width), fw(r.height));
    const float cx = fw(r.width) / 2, cy = fw(r.height) / 2, radius = s / 2 - 1;
    c.fillCircle(cx, cy, radius, solid(r.spec.tone.darker(0.3f)));
    c.fillCircle(
        cx, cy, radius - s * 0.06f,
        radial(r.spec.tone.lighter(0.35f), r.spec.tone, cx - radius * 0.3f, cy - radius * 0.3f, radius * 1.4f));
    const Color ink{255, 255, 255, 255};
    const float stroke = s * 0.11f;
    const float hookR = s * 0.17f, hookY = cy - s * 0.12f;
    constexpr float kPi = 3.14159265f;
    // From the left, over the top, round to the right and down towards the middle.
    float px = cx - hookR, py = hookY;
    for (int i = 1; i <= 8; ++i) {
        const float a = kPi + kPi * 1.35f * static_cast<float>(i) / 8;
        const float x = cx + hookR * std::cos(a), y = hookY + hookR * std::sin(a);
        c.line(px, py, x, y, stroke, ink);
        px = x;
        py = y;
    }
    c.line(px, py, cx, cy + s * 0.1f, stroke, ink);
    c.fillCircle(cx, cy + s * 0.27f, stroke * 0.65f, solid(ink));
}

}  // namespace assetgen
