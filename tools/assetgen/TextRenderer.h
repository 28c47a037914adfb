#pragma once

#include "assetgen/Canvas.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

struct TextStyle {
    int size = 24;
    Color color{255, 255, 255, 255};
    int outline = 0;  // outline width in pixels, 0 for none
    Color outlineColor{0, 0, 0, 255};
    bool bold = false;
};

struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

// Text rasterised with one TrueType font. SDL_ttf shares one FreeType library between all
// fonts, so every call is serialised by a lock; worker threads may call it freely.
class TextRenderer {
public:
    explicit TextRenderer(std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the font file cannot be opened (then every render gives an empty canvas).
    bool ok();
    const std::string& fontPath() const { return fontPath_; }

    // The text as a tight canvas (fill over outline); empty for empty text.
    Canvas render(const std::string& utf8, const TextStyle& style);
    // One glyph, as tall as the font's line, plus its metrics.
    Canvas renderGlyph(char32_t codepoint, const TextStyle& style, GlyphMetrics* metrics);
    bool hasGlyph(char32_t codepoint, int size);
    int lineHeight(int size);
    int ascent(int size);

    // Draws the text centred on (cx, cy), shrinking the size until it fits `maxWidth`.
    void drawCentered(Canvas& canvas, const std::string& utf8, float cx, float cy, TextStyle style, float maxWidth);

private:
    TTF_Font* font(int size, int outline, bool bold);

    std::string fontPath_;
    std::mutex mutex_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace assetgen
