#pragma once

#include "assetgen/Canvas.h"
#include "assetgen/TextureMapSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace assetgen {

// What one picture shows; chosen from the key, its map entry and an optional manifest hint.
struct ArtSpec {
    std::string kind;     // "panel", "button", "card", ... (see ArtPainter)
    std::string caption;  // text baked into buttons, ribbons and stamps
    std::string glyph;    // symbol of icons and round buttons
    Color tone{70, 130, 200, 255};
    int cardValue = 0;         // 1..20 for card faces
    std::string cardStyle;     // folder of a card set; styles differ in ornament and tint
    int cellW = 0, cellH = 0;  // character maps: the size of one character cell
    std::uint32_t seed = 0;    // stable per key, varies shapes and colours
};

// Everything the painter needs to draw one picture.
struct ArtRequest {
    std::string key;
    int width = 0, height = 0;
    std::optional<Insets> insets;
    ArtSpec spec;
};

std::uint32_t stableHash(const std::string& text);

}  // namespace assetgen
