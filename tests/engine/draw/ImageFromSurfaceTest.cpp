#include "engine/draw/Image.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 3 x 2 surface of the format, its pixel bytes counting up from 10 (rows padded by the pitch).
SurfacePtr counting(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format), &SDL_FreeSurface);
    const int bytes = SDL_BYTESPERPIXEL(format);
    auto value = static_cast<Uint8>(10);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < s->w * bytes; ++i) row[i] = value++;
    }
    return s;
}

// What SDL's own conversion makes of the surface: the reference for every format.
Image converted(SDL_Surface* s) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) out.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    return out;
}

TEST(ImageFromSurface, ReadsEveryFormatAsSdlConvertsIt) {
    struct Case {
        const char* name;
        Uint32 format;
        bool colourKey;
    };
    const Case cases[] = {
        {"24-bit, as decoded JPEG", SDL_PIXELFORMAT_RGB24, false},
        {"32-bit with alpha, as decoded PNG", SDL_PIXELFORMAT_RGBA32, false},
        {"24-bit with a colour key", SDL_PIXELFORMAT_RGB24, true},
        {"other byte order", SDL_PIXELFORMAT_BGR24, false},
    };
    for (const auto& c : cases) {
        auto s = counting(c.format);
        if (c.colourKey) SDL_SetColorKey(s.get(), SDL_TRUE, SDL_MapRGB(s->format, 13, 14, 15));
        const auto image = Image::fromSurface(s.get());
        ASSERT_TRUE(image) << c.name;
        const Image want = converted(s.get());
        ASSERT_EQ(image->width(), want.width()) << c.name;
        ASSERT_EQ(image->height(), want.height()) << c.name;
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x)
                EXPECT_EQ(image->at(x, y), want.at(x, y)) << c.name << " at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace eng
