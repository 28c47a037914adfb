/*
 * Checks how Image reads SDL surfaces and how it blends one picture over another. Both are held
 * against a plain reference: SDL's own conversion for surfaces, and a formula worked out pixel by
 * pixel for blending. The source pictures vary from pixel to pixel, so a wrong row, offset or
 * channel order shows up as a wrong value.
 */
#include "engine/draw/Image.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace eng {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 3 x 2 surface of the format, its pixel bytes counting up from 10 (rows padded by the pitch).
SurfacePtr counting(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format), &SDL_FreeSurface);
    const int bytes = SDL_BYTESPERPIXEL(format);
    // The count carries on from row to row: a 24-bit surface holds 10 to 27, a 32-bit one 10 to
    // 33.
    auto value = static_cast<Uint8>(10);
    for (int y = 0; y < s->h; ++y) {
        // Rows start a pitch apart, which can be more than their pixels need: three 24-bit pixels
        // take 9 bytes, but SDL aligns the row to 12. A reader that took rows as adjacent would
        // get the second one wrong.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < s->w * bytes; ++i) row[i] = value++;
    }
    return s;
}

// What SDL's own conversion makes of the surface: the reference for every format.
Image converted(SDL_Surface* s) {
    // RGBA32 names the byte order in memory whatever the machine's endianness, so bytes 0 to 3 of
    // a pixel are red, green, blue and alpha.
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
        {"packed 32-bit words, as rendered text", SDL_PIXELFORMAT_ARGB8888, false},
        {"24-bit with a colour key", SDL_PIXELFORMAT_RGB24, true},
        {"other byte order", SDL_PIXELFORMAT_BGR24, false},
    };
    for (const auto& c : cases) {
        auto s = counting(c.format);
        // In RGB24 the first row begins 10, 11, 12, 13, 14, 15, so the key matches its second
        // pixel and no other. The key is set before both readings, so both must honour it.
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

// Blending as straight alpha over: the reference formula, pixel by pixel, for every kind of
// destination and source alpha (the clear and opaque cases take a shorter way in the engine).
Image::Pixel over(Image::Pixel s, Image::Pixel d, Image::Pixel tint) {
    // Divisions round down, and the engine has to match them exactly. Source alpha 1 under tint
    // alpha 128 gives 128 / 255 = 0, which leaves the destination as it was.
    const int sa = s.a * tint.a / 255;
    if (sa == 0) return d;
    const int outA = sa + d.a * (255 - sa) / 255;
    auto channel = [&](int sc, int tc, int dc) {
        // This is colour times alpha, and dividing by outA makes it straight again. Red 200 at
        // alpha 128 over opaque black, untinted: outA is 128 + 127 = 255, the product 25600, the
        // result 100.
        const int premul = sc * tc / 255 * sa + dc * d.a * (255 - sa) / 255;
        return static_cast<std::uint8_t>(outA ? premul / outA : 0);
    };
    return {channel(s.r, tint.r, d.r), channel(s.g, tint.g, d.g), channel(s.b, tint.b, d.b),
            static_cast<std::uint8_t>(outA)};
}

TEST(ImageBlend, EveryPixelIsTheSourceOverTheDestinationAndPartsOutsideAreCut) {
    // Source alpha follows the column and target alpha the row, so the 36 pixels cover all pairs
    // of these values.
    const std::uint8_t alphas[] = {0, 1, 77, 128, 254, 255};
    Image source(6, 6), target(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            source.set(x, y,
                       {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(200 - 30 * y), 99, alphas[x]});
            target.set(x, y,
                       {static_cast<std::uint8_t>(250 - 20 * y), 17, static_cast<std::uint8_t>(45 * x), alphas[y]});
        }
    for (const Image::Pixel tint : {Image::Pixel{255, 255, 255, 255}, Image::Pixel{185, 50, 23, 128}}) {
        Image got = target;
        // The tinted pass starts at source column 1 but still asks for six columns. Target column
        // 5 then has no source pixel and must stay unchanged.
        got.blend(source, tint.a == 255 ? 0 : 1, 0, 6, 6, 0, 0, tint);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const int from = tint.a == 255 ? x : x + 1;
                const Image::Pixel want = from < 6 ? over(source.at(from, y), target.at(x, y), tint) : target.at(x, y);
                EXPECT_EQ(got.at(x, y), want) << x << "," << y << " tint alpha " << int(tint.a);
            }
    }
    // Placed partly off the picture on every side: only the overlap changes, nothing is written
    // outside.
    for (const auto [dx, dy] : {std::pair{-4, -3}, std::pair{4, 5}, std::pair{-2, 4}, std::pair{9, 0}}) {
        Image got = target;
        got.blend(source, dx, dy, {255, 255, 255, 255});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // Maps a target pixel back into the source. At (-4, -3) target (0, 0) takes source
                // (4, 3) and the overlap is 2 x 3; at (9, 0) there is none.
                const int fx = x - dx, fy = y - dy;
                const bool inside = fx >= 0 && fx < 6 && fy >= 0 && fy < 6;
                const Image::Pixel want =
                    inside ? over(source.at(fx, fy), target.at(x, y), {255, 255, 255, 255}) : target.at(x, y);
                EXPECT_EQ(got.at(x, y), want) << "at " << dx << "," << dy << ": " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace eng
