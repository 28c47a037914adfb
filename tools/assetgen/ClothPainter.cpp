#include "assetgen/ClothPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace assetgen {

namespace {

float fw(int v) {
    return static_cast<float>(v);
}

// Deterministic per-pixel noise in [-1, 1]: the weave of the felt.
float noise(std::uint32_t seed, int x, int y) {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 32767.5f - 1.0f;
}

// How far a coordinate lies from the nearest multiple of `step`.
float offGrid(float v, float step) {
    const float f = std::fmod(std::fabs(v), step);
    return std::min(f, step - f);
}

// How far a pattern turns the felt to its ink at a point: 0 (plain felt) to 1.
using Pattern = std::function<float(float x, float y)>;

Pattern lattice(float w, float h) {
    const float step = std::min(w, h) / 9;
    return [step](float x, float y) {
        const float d = std::min(offGrid(x + y, step * 1.414f), offGrid(x - y, step * 1.414f));
        return std::clamp(1.5f - d, 0.f, 1.f) * 0.2f;
    };
}

Pattern rings(float w, float h) {
    const float step = std::min(w, h) / 5;
    return [step](float x, float y) {
        const float row = std::floor(y / step);
        const float shift = std::fmod(row, 2.f) == 0 ? 0 : step / 2;
        const float cx = std::floor((x - shift) / step) * step + shift + step / 2, cy = row * step + step / 2;
        const float r = std::hypot(x - cx, y - cy);
        float strength = 0;
        for (const float ring : {step * 0.12f, step * 0.24f, step * 0.36f})
            strength = std::max(strength, std::clamp(1.6f - std::fabs(r - ring), 0.f, 1.f));
        return strength * 0.18f;
    };
}

Pattern border(float w, float h) {
    const float outer = std::min(w, h) * 0.035f, inner = std::min(w, h) * 0.075f;
    return [=](float x, float y) {
        const float edge = std::min(std::min(x, w - x), std::min(y, h - y));
        if (edge < outer || edge > inner) return 0.f;
        // Two fine lines frame the band; the band itself is a soft gilt wash.
        const float line = std::min(std::fabs(edge - outer), std::fabs(edge - inner));
        return line < 1.5f ? 0.9f : 0.5f;
    };
}

Pattern patternFor(const std::string& name, float w, float h) {
    if (name == "lattice") return lattice(w, h);
    if (name == "rings") return rings(w, h);
    if (name == "border") return border(w, h);
    return [](float, float) { return 0.f; };
}

std::uint8_t shade(std::uint8_t v, float by) {
    return static_cast<std::uint8_t>(std::clamp(v + by, 0.0f, 255.0f));
}

}  // namespace

void ClothPainter::paint(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color centre = r.spec.tone.darker(0.25f), rim = r.spec.tone.darker(0.72f);
    // The border's wash is gilt whatever the felt; the other patterns are the felt lightened.
    const Color ink = r.spec.glyph == "border" ? Color{222, 182, 92, 255} : r.spec.tone.lighter(0.45f);
    const Paint felt = radial(centre, rim, w / 2, h / 2, std::hypot(w, h) / 2);
    const Pattern pattern = patternFor(r.spec.glyph, w, h);
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const Color p = felt(px, py).mix(ink, pattern(px, py));
            const float n = noise(r.spec.seed, x, y) * 6;
            c.set(x, y, {shade(p.r, n), shade(p.g, n), shade(p.b, n), 255});
        }
    }
    const RectF table{w * 0.08f, h * 0.12f, w * 0.84f, h * 0.76f};
    c.strokeRoundRect(table, table.h / 2, std::max(2.0f, h / 160), r.spec.tone.lighter(0.7f).withAlpha(70));
}

}  // namespace assetgen
