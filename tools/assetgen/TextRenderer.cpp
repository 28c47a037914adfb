/*
 * Turns text and single glyphs into canvases through SDL_ttf, keeping each opened font in a cache
 * by size, weight and outline. The public calls that touch a font take the lock and then ask the
 * cache, which does not lock by itself. An outlined text is made of two renderings, the edge first
 * and the fill drawn over it. Fitting text to a width is built on top by rendering again at
 * smaller sizes.
 */
#include "assetgen/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace assetgen {

namespace {

// Takes over the surface and frees it on every path, so callers can pass a render result straight
// in. A null surface gives an empty canvas.
Canvas fromSurface(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        return {};
    }
    Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, as a surface may pad them beyond 4 bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            out.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

SDL_Color sdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// SDL_ttf draws a colour of alpha 0 fully opaque, so an edge meant to be invisible would come out
// as a thick band of its colour around every glyph: such an edge is no edge.
bool hasEdge(const TextStyle& style) {
    return style.outline > 0 && style.outlineColor.a > 0;
}

}  // namespace

TextRenderer::TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {
    std::lock_guard lock(mutex_);
    if (TTF_WasInit() == 0) {
        TTF_Init();
    }
}

TextRenderer::~TextRenderer() {
    std::lock_guard lock(mutex_);
    // A font that failed to open is kept as a null entry, hence the test.
    for (auto& [key, f] : fonts_) {
        if (f != nullptr) {
            TTF_CloseFont(f);
        }
    }
}

// The caller must hold `mutex_`: locking here as well would deadlock, since the mutex is not
// recursive. The returned font stays owned by the cache.
TTF_Font* TextRenderer::font(int size, int outline, bool bold) {
    // The lowest bit holds the weight, so size 24 gives 48 when regular and 49 when bold. Sizes
    // below 1 count as 1.
    const auto key = std::make_pair(std::max(size, 1) * 2 + (bold ? 1 : 0), outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), std::max(size, 1));
    if (f != nullptr) {
        // Outline and style are set once per cached font. Changing them later on a shared entry
        // would alter the text of every caller with that key.
        TTF_SetFontOutline(f, outline);
        TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failure is stored too, so a missing font file is tried once per key and not at each call.
    fonts_[key] = f;
    return f;
}

bool TextRenderer::ok() {
    std::lock_guard lock(mutex_);
    return font(16, 0, false) != nullptr;
}

Canvas TextRenderer::render(const std::string& text, const TextStyle& style) {
    if (text.empty()) {
        return {};
    }
    std::lock_guard lock(mutex_);
    TTF_Font* fill = font(style.size, 0, style.bold);
    if (fill == nullptr) {
        return {};
    }
    Canvas body = fromSurface(TTF_RenderUTF8_Blended(fill, text.c_str(), sdl(style.color)));
    if (!hasEdge(style)) {
        return body;
    }
    TTF_Font* edge = font(style.size, style.outline, style.bold);
    Canvas out = fromSurface(TTF_RenderUTF8_Blended(edge, text.c_str(), sdl(style.outlineColor)));
    // The outlined rendering reaches `outline` pixels further on each side, so the fill is moved
    // by that much to sit in its middle.
    out.draw(body, style.outline, style.outline);
    return out;
}

Canvas TextRenderer::renderGlyph(char32_t cp, const TextStyle& style, GlyphMetrics* metrics) {
    std::lock_guard lock(mutex_);
    TTF_Font* fill = font(style.size, 0, style.bold);
    if (fill == nullptr) {
        return {};
    }
    // Measured on the font without outline, so the numbers do not include the edge that the canvas
    // may have. They are left untouched when the font cannot be opened.
    if (metrics != nullptr) {
        TTF_GlyphMetrics32(fill, cp, &metrics->minX, &metrics->maxX, &metrics->minY, &metrics->maxY, &metrics->advance);
    }
    Canvas body = fromSurface(TTF_RenderGlyph32_Blended(fill, cp, sdl(style.color)));
    if (!hasEdge(style)) {
        return body;
    }
    TTF_Font* edge = font(style.size, style.outline, style.bold);
    Canvas out = fromSurface(TTF_RenderGlyph32_Blended(edge, cp, sdl(style.outlineColor)));
    out.draw(body, style.outline, style.outline);
    return out;
}

bool TextRenderer::hasGlyph(char32_t cp, int size) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size, 0, false);
    return f != nullptr && TTF_GlyphIsProvided32(f, cp) != 0;
}

// Falls back to the size itself when there is no font, so layout still gets a usable number.
int TextRenderer::lineHeight(int size) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size, 0, false);
    return f != nullptr ? TTF_FontHeight(f) : size;
}

int TextRenderer::ascent(int size) {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size, 0, false);
    return f != nullptr ? TTF_FontAscent(f) : size;
}

// Takes no lock itself, because render does. The style is a copy, so shrinking it does not reach
// the caller.
void TextRenderer::drawCentered(Canvas& canvas, const std::string& text, float cx, float cy, TextStyle style,
                                float maxWidth) {
    Canvas img = render(text, style);
    // Integer steps of nine tenths: 24, 21, 18, 16, 14, 12, 10, 9, 8. At 8 the loop ends and the
    // text is drawn even if it is still too wide. The outline keeps its width throughout.
    while (img.width() > maxWidth && style.size > 8) {
        style.size = std::max(8, style.size * 9 / 10);
        img = render(text, style);
    }
    canvas.draw(img, static_cast<int>(cx - img.width() * 0.5f), static_cast<int>(cy - img.height() * 0.5f));
}

}  // namespace assetgen
