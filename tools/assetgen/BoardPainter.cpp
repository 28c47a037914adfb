/*
 * Paints a board as stacked layers: an even sheet, a darker rim, a thin light line inside it and
 * an optional caption. The sheet colour is settled first, because the rim, the inner line and the
 * ink are all derived from it.
 */
#include "assetgen/BoardPainter.h"

#include <algorithm>
#include <cctype>

#include "assetgen/TextRenderer.h"

namespace assetgen {

bool BoardPainter::paints(const std::string& kind) {
    return kind == "board";
}

std::optional<Color> BoardPainter::hexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // Checking each digit first means std::stoi below can't throw. "#ff8000" gives 255, 128, 0.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return Color{byte(1), byte(3), byte(5), 255};
}

// The dark and the cream tone are sheets as they are; a bright tone is softened towards white
// so that the text written on the board reads.
Color BoardPainter::sheetColour(const ArtSpec& spec) {
    if (const auto exact = hexColour(spec.glyph)) return *exact;
    const Color tone = spec.tone;
    const bool dark = tone.r < 64 && tone.g < 64 && tone.b < 64;
    const bool pale = tone.r > 230 && tone.g > 220 && tone.b > 190;
    const Color opaque = tone.withAlpha(255);
    // A tone of 200, 40, 40 becomes 230, 158, 158.
    return dark || pale ? opaque : opaque.lighter(0.55f);
}

void BoardPainter::paint(TextRenderer& text, Canvas& c, const ArtRequest& r) {
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    float radius = std::min(w, h) * 0.12f;
    if (r.insets) {
        // The rounded corners must fit the smallest fixed band.
        const Insets& in = *r.insets;
        // The band is the narrowest of the four margins around the stretched middle. With a margin
        // of 10 the radius is at most 8, and a band under 2 gives square corners.
        const float band = static_cast<float>(std::min({in.x, in.y, r.width - in.x - in.w, r.height - in.y - in.h}));
        radius = std::min(radius, std::max(0.0f, band - 2.0f));
    }
    const float border = std::clamp(std::min(w, h) * 0.03f, 2.0f, 5.0f);
    const Color fill = sheetColour(r.spec);
    const RectF body{0.5f, 0.5f, w - 1.0f, h - 1.0f};
    c.fillRoundRect(body, radius, solid(fill));
    c.strokeRoundRect(body, radius, border, fill.darker(0.45f));
    const float gap = border + 1;
    // Taking the gap off the radius as well keeps the line's corners concentric with the rim.
    c.strokeRoundRect(body.inset(gap), std::max(0.0f, radius - gap), 1.0f, fill.lighter(0.35f));
    if (r.spec.caption.empty()) return;
    // The weights add up to 1000, so luma stays within 0..255. A sheet of 40, 40, 40 gives 40 and
    // gets cream ink, while a white one gives 255 and gets a dark shade of itself.
    const int luma = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    TextStyle ts;
    ts.size = std::max(8, static_cast<int>(h * 0.5f));
    ts.color = luma < 140 ? Color{252, 246, 232, 255} : fill.darker(0.7f);
    text.drawCentered(c, r.spec.caption, w / 2, h / 2, ts, w * 0.82f);
}

}  // namespace assetgen
