#include "assetgen/TablePainter.h"

#include <algorithm>

namespace assetgen {

namespace {

float fw(int v) {
    return static_cast<float>(v);
}

}  // namespace

bool TablePainter::paints(const std::string& kind) {
    return kind == "clock" || kind == "count_ring" || kind == "card_mask" || kind == "card_light";
}

void TablePainter::paint(TextRenderer& text, Canvas& c, const ArtRequest& r) {
    if (r.spec.kind == "clock") {
        clock(text, c, r);
    } else if (r.spec.kind == "count_ring") {
        countRing(c, r);
    } else if (r.spec.kind == "card_mask") {
        cardMask(c, r);
    } else {
        cardLight(c, r);
    }
}

// An alarm clock face: two bells, a round cream dial in a gold rim; the digits are a label.
void TablePainter::clock(TextRenderer&, Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const float radius = std::min(w, h * 0.9f) * 0.46f;
    const float cx = w / 2, cy = h - radius - 2;
    const Color rim = r.spec.tone;
    c.fillCircle(cx - radius * 0.72f, cy - radius * 0.78f, radius * 0.3f, solid(rim.darker(0.2f)));
    c.fillCircle(cx + radius * 0.72f, cy - radius * 0.78f, radius * 0.3f, solid(rim.darker(0.2f)));
    c.line(cx - radius * 0.5f, cy + radius * 0.8f, cx - radius * 0.75f, h - 1, 3, rim.darker(0.3f));
    c.line(cx + radius * 0.5f, cy + radius * 0.8f, cx + radius * 0.75f, h - 1, 3, rim.darker(0.3f));
    c.fillCircle(cx, cy, radius, radial(rim.lighter(0.35f), rim.darker(0.25f), cx, cy - radius * 0.4f, radius));
    c.fillCircle(cx, cy, radius * 0.8f,
                 radial(Color{255, 252, 240, 255}, Color{236, 220, 186, 255}, cx, cy, radius * 0.8f));
}

// A bright rounded frame with a soft outer glow and an empty middle: shown in part, it is the
// elapsed share of the turn around the avatar.
void TablePainter::countRing(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color tone = r.spec.tone;
    const RectF body{3.5f, 3.5f, w - 7, h - 7};
    c.strokeRoundRect(body.inset(-1), 11, 6, tone.withAlpha(110));
    c.strokeRoundRect(body, 10, 5, tone.lighter(0.25f));
    c.strokeRoundRect(body.inset(1), 9, 1.5f, Color{255, 255, 230, 230});
}

// A translucent tint over a card, rounded like the card's corners.
void TablePainter::cardMask(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const RectF body{0.5f, 0.5f, w - 1, h - 1};
    const float radius = std::min(w, h) * 0.12f;
    c.fillRoundRect(body, radius, solid(r.spec.tone.withAlpha(120)));
    c.strokeRoundRect(body, radius, 1.5f, r.spec.tone.lighter(0.3f).withAlpha(200));
}

// A warm halo around the large card: strongest at the card's edge, fading outwards, clear in
// the middle where the card lies.
void TablePainter::cardLight(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const float band = std::min(w, h) * 0.1f;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float edge = std::min(std::min(px, w - px), std::min(py, h - py));
            if (edge > band * 1.4f) continue;
            const float t = std::clamp(edge / band, 0.f, 1.4f);
            const float a = t <= 1 ? t : std::max(0.f, 1 - (t - 1) * 2.5f);
            c.blend(x, y, r.spec.tone.lighter(0.3f), a * 0.9f);
        }
    }
}

}  // namespace assetgen
