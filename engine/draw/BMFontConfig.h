#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Result.h"

namespace eng {

// A bitmap font description in the AngelCode text format (.fnt). Parsing outside
// text never throws; a file without "common" or a page gives nothing.
class BMFontConfig {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    static Result<BMFontConfig> parse(std::string_view text);

    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    int fontSize() const { return fontSize_; }
    // Page files as the description names them, relative to the .fnt file.
    const std::map<int, std::string>& pages() const { return pages_; }
    const Glyph* glyph(char32_t codepoint) const;
    int kerning(char32_t first, char32_t second) const;

private:
    int lineHeight_ = 0;
    int base_ = 0;
    int fontSize_ = 0;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace eng
