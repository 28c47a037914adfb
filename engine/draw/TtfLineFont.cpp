#include "engine/draw/TtfLineFont.h"

#include <SDL_ttf.h>

#include <string>

namespace eng {
namespace {

// The line is rendered in white, so its pixels' alphas say all it shows: in the renderer's usual
// format they are blended straight from the surface, without a copy of the line first.
void drawWith(TTF_Font* font, Image& target, int x, int y, const std::string& text, Color4B color) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    const Image::Pixel tint{color.r, color.g, color.b, color.a};
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) {
        // Packed native-endian words: the alpha is the top byte.
        constexpr int kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
        target.blendMask(static_cast<const std::uint8_t*>(surface->pixels) + kAlphaByte, 4, surface->pitch, surface->w,
                         surface->h, x, y, tint);
    } else if (auto glyphs = Image::fromSurface(surface)) {
        target.blend(*glyphs, x, y, tint);
    }
    SDL_FreeSurface(surface);
}

}  // namespace

TtfLineFont::TtfLineFont(TTF_Font* font, TTF_Font* outline, int outlineWidth, Color4B outlineColor)
    : font_(font), outline_(outline), outlineWidth_(outline ? outlineWidth : 0), outlineColor_(outlineColor) {}

int TtfLineFont::lineHeight() const {
    return font_ ? TTF_FontLineSkip(font_) + 2 * outlineWidth_ : 0;
}

int TtfLineFont::measure(std::string_view utf8) const {
    if (!font_ || utf8.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, std::string(utf8).c_str(), &w, &h);
    return w + 2 * outlineWidth_;
}

void TtfLineFont::drawLine(Image& target, int x, int y, std::string_view utf8, Color4B color) const {
    if (!font_ || utf8.empty()) return;
    std::string text(utf8);
    if (outline_) drawWith(outline_, target, x, y, text, outlineColor_);
    drawWith(font_, target, x + outlineWidth_, y + outlineWidth_, text, color);
}

}  // namespace eng
