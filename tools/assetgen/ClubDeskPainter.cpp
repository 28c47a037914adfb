#include "assetgen/ClubDeskPainter.h"

#include <utility>
#include <vector>

namespace assetgen {

namespace {

using Place = std::pair<float, float>;  // from the picture's centre, y up, in design points

// Where the desk layouts put each seat's head on a 294 by 250 table.
std::vector<Place> seatsOf(const std::string& glyph) {
    if (glyph == "2") return {{-80, 92}, {118, 0}};
    if (glyph == "3") return {{0, 92}, {-118, 0}, {118, 0}};
    if (glyph == "4") return {{-80, 92}, {-118, 0}, {118, 0}, {80, 92}};
    return {};
}

}  // namespace

void ClubDeskPainter::paint(Canvas& c, const ArtRequest& r) {
    const float w = static_cast<float>(r.width);
    const float h = static_cast<float>(r.height);
    const float sx = w / 294.f;
    const float sy = h / 250.f;
    const Color wood{128, 78, 40, 255};
    // Chairs first: the table's rim covers their inner half.
    for (const auto& [x, y] : seatsOf(r.spec.glyph)) {
        const float cx = w / 2 + x * sx;
        const float cy = h / 2 - y * sy;
        c.fillCircle(cx, cy, 31 * sx, solid(wood.darker(0.35f).withAlpha(230)));
        c.fillCircle(cx, cy, 26 * sx, radial(wood.lighter(0.35f), wood, cx, cy - 8 * sy, 30 * sx));
    }
    const RectF rim{w * 0.13f, h * 0.12f, w * 0.74f, h * 0.72f};
    c.fillRoundRect(rim.inset(-3), 46 * sx, solid(Color{0, 0, 0, 70}));
    c.fillRoundRect(rim, 44 * sx, vertical(wood.lighter(0.25f), wood.darker(0.2f), rim.y, rim.y + rim.h));
    const RectF felt = rim.inset(12 * sx);
    const float fx = felt.x + felt.w / 2;
    const float fy = felt.y + felt.h / 2;
    c.fillRoundRect(felt, 34 * sx, radial(r.spec.tone.lighter(0.25f), r.spec.tone.darker(0.2f), fx, fy, felt.w / 2));
    c.strokeRoundRect(felt.inset(6 * sx), 28 * sx, 1.5f, r.spec.tone.lighter(0.5f).withAlpha(160));
}

}  // namespace assetgen
