/*
 * Renders a card picture from a small JSON entry and packs it as a PNG in memory, with zlib
 * supplying the compression and checksums. paintPng first checks the whole entry, then fills a
 * buffer of RGBA rows, mixing gradient, bands, rim and emblem for each pixel, and last wraps the
 * compressed buffer in PNG chunks. It keeps no state, so equal entries give equal pixels.
 */
#include "peer/PeerPicturePainter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace peer {
namespace {

using Rgb = std::array<float, 3>;

// Turns "#b8412b" into 184, 65, 43. The length and digit test comes first, so stoi below sees just
// pairs of hex digits; a value that is not a string fails it as an empty one.
Rgb colourOf(const nlohmann::json& text) {
    const std::string s = text.is_string() ? text.get<std::string>() : std::string();
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::invalid_argument("a picture colour is \"#rrggbb\"");
    Rgb out{};
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16));
    return out;
}

// Reads one side in pixels; 812.0 or "812" is refused because only JSON integers count. The upper
// limit also bounds the pixel buffer, at 2048 x 8193 bytes.
int sideOf(const nlohmann::json& spec, const char* key) {
    const auto it = spec.find(key);
    if (it == spec.end() || !it->is_number_integer())
        throw std::invalid_argument("a picture needs a whole " + std::string(key));
    const int side = it->get<int>();
    if (side < 1 || side > PeerPicturePainter::kMaxSide) throw std::invalid_argument("a picture side out of range");
    return side;
}

// PNG numbers have the high byte first: 812 is written as 00 00 03 2c.
void appendBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers the four type letters as well, hence
// the joined string.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    appendBigEndian(png, static_cast<std::uint32_t>(
                             crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// How much of the pixel lies inside the card's rounded outline (0 to 1), for smooth corners.
float coverage(int x, int y, int w, int h, float radius) {
    // Clamping finds the nearest point of the inner rectangle spanned by the corner centres. The
    // radius must be at most half of each side, or the clamp bounds would cross; paintPng keeps it
    // to a quarter.
    const float cx = std::clamp(x + 0.5f, radius, w - radius);
    const float cy = std::clamp(y + 0.5f, radius, h - radius);
    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    // With radius 16, the pixel in the very corner is about 21.9 away and gets 0, while one
    // halfway along an edge is 15.5 away and gets 1. The half pixel makes the step between them
    // gradual.
    return std::clamp(radius - d + 0.5f, 0.f, 1.f);
}

// How much a pale disc with a brighter ring, low on the right, lightens the pixel (0 to 1): the
// card's emblem, so that a picture reads as artwork rather than as a bare swatch.
float emblem(int x, int y, int w, int h) {
    const float r = 0.3f * std::min(w, h);
    // The centre lies 1.4 radii in from the right and bottom edges. For 812 x 278 the radius is
    // 83.4 and the centre about (695, 161).
    const float d = std::hypot(x + 0.5f - (w - 1.4f * r), y + 0.5f - (h - 1.4f * r));
    if (d > r) return 0.f;
    return d > r - std::max(2.f, r / 10) ? 0.35f : 0.14f;
}

}  // namespace

std::string PeerPicturePainter::paintPng(const nlohmann::json& spec) {
    if (!spec.is_object()) throw std::invalid_argument("a picture entry is an object");
    const int w = sideOf(spec, "width");
    const int h = sideOf(spec, "height");
    const auto colours = spec.find("colors");
    if (colours == spec.end() || !colours->is_array() || colours->size() != 2)
        throw std::invalid_argument("a picture needs two colors");
    const Rgb top = colourOf((*colours)[0]);
    const Rgb bottom = colourOf((*colours)[1]);
    // Small pictures get smaller corners: 812 x 278 uses 16, 20 x 20 uses 5.
    const float radius = std::min({16.f, w / 4.f, h / 4.f});
    const float rim = std::max(2.f, std::min(w, h) / 40.f);
    const float band = std::max(24.f, std::min(w, h) / 3.f);

    std::string raw;
    // Each row is one filter byte plus four bytes per pixel, 3249 bytes for a width of 812.
    raw.reserve(static_cast<std::size_t>(h) * (1 + 4 * static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        // A picture one pixel high would divide by zero, so it stays at the top colour.
        const float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0.f;
        for (int x = 0; x < w; ++x) {
            // x + y is constant along a diagonal, so the brighter and plain stripes alternate
            // every band pixels.
            float light = std::fmod((x + y) / band, 2.f) < 1.f ? 1.08f : 1.f;
            const float edge = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
            if (edge < rim + radius / 4) light *= 0.72f;
            const float glow = emblem(x, y, w, h);
            for (int c = 0; c < 3; ++c) {
                const float shade = (top[c] + (bottom[c] - top[c]) * t) * light;
                // Moves the shade towards white by the glow: 100 with 0.14 becomes about 121.7.
                const float v = shade + (255.f - shade) * glow;
                // The brighter stripe can lift 255 to 275, and converting a float outside the
                // byte's range is undefined, so the clamp has to come first.
                raw.push_back(static_cast<char>(static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f))));
            }
            raw.push_back(static_cast<char>(static_cast<std::uint8_t>(255 * coverage(x, y, w, h, radius))));
        }
    }
    // compressBound gives the worst case; compress2 then overwrites packedSize with the real
    // length, to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("picture compression failed");
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(w));
    appendBigEndian(header, static_cast<std::uint32_t>(h));
    // The explicit length keeps the zero bytes, which would otherwise end the string after two.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace peer
