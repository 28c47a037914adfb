#include "engine/draw/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace eng {
namespace {

// The box filter written out pixel by pixel: each new pixel is the alpha-weighted average of the
// source pixels under it, clipped to the picture.
Image plainResample(const Image& src, int sx, int sy, int sw, int sh, int dw, int dh) {
    Image out(dw, dh);
    const double fx = static_cast<double>(sw) / dw, fy = static_cast<double>(sh) / dh;
    for (int j = 0; j < dh; ++j) {
        const int y0 = sy + static_cast<int>(j * fy), y1 = std::max(y0 + 1, sy + static_cast<int>((j + 1) * fy));
        for (int i = 0; i < dw; ++i) {
            const int x0 = sx + static_cast<int>(i * fx), x1 = std::max(x0 + 1, sx + static_cast<int>((i + 1) * fx));
            std::uint64_t r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int y = std::max(y0, 0); y < std::min(y1, src.height()); ++y) {
                for (int x = std::max(x0, 0); x < std::min(x1, src.width()); ++x) {
                    const auto p = src.at(x, y);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++n;
                }
            }
            if (a == 0) continue;
            out.set(i, j,
                    {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                     static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / n)});
        }
    }
    return out;
}

// Random colours; a quarter of the pixels fully transparent, a quarter opaque.
Image noise(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int kind = byte(rng) % 4;
            const auto alpha = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : byte(rng));
            img.set(x, y,
                    {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                     static_cast<std::uint8_t>(byte(rng)), alpha});
        }
    }
    return img;
}

struct ResampleCase {
    const char* name;
    int w, h;            // source picture
    int sx, sy, sw, sh;  // part resized
    int dw, dh;          // new size
};

TEST(ImageResample, EveryPixelIsTheAverageOfThePixelsUnderIt) {
    const ResampleCase cases[] = {
        {"shrink by a fraction", 97, 61, 0, 0, 97, 61, 40, 27},
        {"one pixel wider, as a background laid over the window", 163, 20, 0, 0, 163, 20, 164, 20},
        {"same size", 33, 17, 0, 0, 33, 17, 33, 17},
        {"enlarge", 13, 9, 0, 0, 13, 9, 50, 31},
        {"part of the picture", 80, 80, 10, 20, 50, 30, 17, 11},
        {"part reaching past the edges", 40, 30, -5, -3, 50, 40, 23, 19},
        {"one pixel from a large area", 300, 300, 0, 0, 300, 300, 1, 1},
    };
    unsigned seed = 1;
    for (const auto& c : cases) {
        const Image src = noise(c.w, c.h, seed++);
        const Image got = src.resampled(c.sx, c.sy, c.sw, c.sh, c.dw, c.dh);
        const Image want = plainResample(src, c.sx, c.sy, c.sw, c.sh, c.dw, c.dh);
        ASSERT_EQ(got.width(), c.dw) << c.name;
        ASSERT_EQ(got.height(), c.dh) << c.name;
        int wrong = 0;
        for (int y = 0; y < c.dh; ++y) {
            for (int x = 0; x < c.dw; ++x) {
                const auto a = got.at(x, y), b = want.at(x, y);
                wrong += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A plain colour stays that colour however many pixels one averages: the quotients are whole
// numbers, the case a rounding below them would get wrong. One pixel of the whole picture sums
// more alpha than 2^24.
TEST(ImageResample, PlainOpaqueColourStaysExact) {
    Image src(300, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) src.set(x, y, {200, 100, 7, 255});
    }
    for (const auto& [dw, dh] : {std::pair{1, 1}, std::pair{41, 29}, std::pair{299, 300}}) {
        const Image out = src.resampled(0, 0, 300, 300, dw, dh);
        for (int y = 0; y < dh; ++y) {
            for (int x = 0; x < dw; ++x) {
                const auto p = out.at(x, y);
                ASSERT_TRUE(p.r == 200 && p.g == 100 && p.b == 7 && p.a == 255)
                    << dw << "x" << dh << " at " << x << "," << y;
            }
        }
    }
}

// A part of one colour inside a picture of others (the centre of a frame) resizes to that colour
// alone; a clear part, whatever colour its pixels carry, stays clear.
TEST(ImageResample, APartOfOneColourResizesToThatColour) {
    Image src(40, 30, {10, 20, 30, 255});
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) src.set(x, y, {200, 100, 7, 90});
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x) src.set(x, y, {200, 100, 7, 0});
    const struct {
        int sx, sy;
        Image::Pixel shown;
    } parts[] = {{10, 10, {200, 100, 7, 90}}, {20, 20, {0, 0, 0, 0}}};
    for (const auto& part : parts)
        for (const auto& [dw, dh] : {std::pair{3, 7}, std::pair{55, 23}}) {
            const Image out = src.resampled(part.sx, part.sy, 10, 10, dw, dh);
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) ASSERT_EQ(out.at(x, y), part.shown) << part.sx << " " << dw << "x" << dh;
        }
}

}  // namespace
}  // namespace eng
