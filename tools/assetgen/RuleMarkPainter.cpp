#include "assetgen/RuleMarkPainter.h"

#include <algorithm>

namespace assetgen {

namespace {

float fw(int v) {
    return static_cast<float>(v);
}

// The largest circle of the picture, inset by `inset`, as a round rectangle.
RectF disc(const ArtRequest& r, float inset) {
    const float d = std::min(fw(r.width), fw(r.height)) - inset * 2;
    return {(fw(r.width) - d) / 2, (fw(r.height) - d) / 2, d, d};
}

}  // namespace

bool RuleMarkPainter::paints(const std::string& kind) {
    return kind == "radio_on" || kind == "radio_off" || kind == "minus_button";
}

void RuleMarkPainter::paint(Canvas& c, const ArtRequest& r) {
    if (r.spec.kind == "minus_button") {
        minusButton(c, r);
    } else {
        radio(c, r, r.spec.kind == "radio_on");
    }
}

// A light ring on a cream face; the chosen one carries a dot in the tone.
void RuleMarkPainter::radio(Canvas& c, const ArtRequest& r, bool on) {
    const RectF ring = disc(r, 2);
    c.fillRoundRect(ring, ring.w / 2, vertical({255, 250, 238, 255}, {238, 226, 204, 255}, ring.y, ring.y + ring.h));
    c.strokeRoundRect(ring, ring.w / 2, 2.f, on ? r.spec.tone.darker(0.2f) : Color{182, 150, 118, 255});
    if (!on) return;
    const RectF dot = disc(r, ring.w * 0.27f + 2);
    c.fillRoundRect(dot, dot.w / 2,
                    vertical(r.spec.tone.lighter(0.2f), r.spec.tone.darker(0.1f), dot.y, dot.y + dot.h));
}

// A round button in the tone with a light bar across its middle.
void RuleMarkPainter::minusButton(Canvas& c, const ArtRequest& r) {
    const RectF face = disc(r, 2);
    c.fillRoundRect(face, face.w / 2,
                    vertical(r.spec.tone.lighter(0.15f), r.spec.tone.darker(0.2f), face.y, face.y + face.h));
    c.strokeRoundRect(face, face.w / 2, 2.f, r.spec.tone.darker(0.45f));
    const float barH = std::max(3.f, face.h * 0.12f);
    const RectF bar{face.x + face.w * 0.25f, face.y + (face.h - barH) / 2, face.w * 0.5f, barH};
    c.fillRoundRect(bar, barH / 2, solid({255, 255, 255, 255}));
}

}  // namespace assetgen
