/*
 * Blends fills and pictures over rows of four-byte pixels with integer arithmetic only. For
 * pictures, a one-pixel function defines the result and a four-pixel SSE2 twin must match it bit
 * for bit, because eachPixel changes from one to the other inside a row. blendPicture and
 * blendTintedPicture hand such a pair to eachPixel, and blendResizedPicture gathers one resized
 * row at a time and sends it through blendTintedPicture. blendPixels has loops of its own, since
 * its source is a list of colours. Nothing is kept between calls.
 */
#include "engine/core/PixelBlend.h"

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

// Also sizes Step::add in blendPixels, so a row's remainder there must stay shorter than this many
// pixels.
constexpr int kBlock = 8;  // pixels a fill works at once

// t / 255 rounded down, exact for every product of two bytes.
inline unsigned div255(unsigned t) {
    // 254 gives 255 >> 8 = 0, and 255 gives 256 >> 8 = 1. The largest product, 65025, gives 65280
    // >> 8 = 255; that sum still fits 16 bits, which the vector version relies on.
    return (t + 1u + (t >> 8)) >> 8;
}

// One pixel of each picture loop, as SDL works it out; the vector versions below give the same.
void pictureOverPixel(unsigned char* d, const unsigned char* s) {
    // Alpha 0 and 255 need their own cases: the shift by 8 loses a little, so 255 * 255 >> 8 is
    // 254 and even a clear pixel would darken what lies below.
    const unsigned a = s[3];
    if (a == 0) return;
    for (int k = 0; k < 4; ++k) {
        // The alpha byte is weighed by 255 where the colours are weighed by alpha.
        const unsigned weight = k == 3 ? 255u : a;
        // With alpha 128, a colour of 200 over 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 =
        // 149. An opaque target's alpha becomes 127 + 126 = 253, so it does not stay at 255.
        d[k] = static_cast<unsigned char>(a == 255 ? s[k] : ((s[k] * weight) >> 8) + ((d[k] * (255u - a)) >> 8));
    }
}

void tintedOverPixel(unsigned char* d, const unsigned char* s, Color4B mod) {
    // The texel's alpha is faded by the tint first, and this faded alpha weighs both sides: 128
    // under a tint alpha of 128 gives 16384 / 255 = 64. The two weights add up to 255, so no sum
    // below can pass a byte.
    const unsigned a = div255(s[3] * mod.a);
    const unsigned m[3] = {mod.r, mod.g, mod.b};
    for (int k = 0; k < 3; ++k)
        d[k] = static_cast<unsigned char>(div255(div255(s[k] * m[k]) * a) + div255((255u - a) * d[k]));
    d[3] = static_cast<unsigned char>(a + div255((255u - a) * d[3]));
}

#if defined(__SSE2__)
constexpr int kVector = 4;  // pixels in a vector

// div255 in 16-bit lanes, for products of two bytes.
inline __m128i div255(__m128i t) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha lane copied to its four lanes.
inline __m128i alphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The arguments run from the highest lane down, so 255 lands in lanes 3 and 7, the alphas of the
// two pixels held in 16-bit lanes.
const __m128i kAlphaLane16 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);

// Four pixels of pictureOverPixel.
inline __m128i pictureOver4(__m128i s, __m128i d) {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    // Pictures are mostly clear or opaque around and inside what they show.
    if (_mm_movemask_epi8(clear) == 0xffff) return d;
    if (_mm_movemask_epi8(opaque) == 0xffff) return s;
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = alphaLanes(s16);
        // Colour lanes are weighed by the pixel's alpha and the alpha lane by 255, as in the
        // scalar loop.
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(kAlphaLane16, a), kAlphaLane16);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, weight), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8));
    };
    const __m128i blended = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // The blend was worked out for all four pixels, but it is off by the shift's loss for clear
    // and opaque ones. The masks put the untouched target or source back there.
    const __m128i other = _mm_andnot_si128(_mm_or_si128(clear, opaque), blended);
    return _mm_or_si128(other, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}

// Four pixels of tintedOverPixel; `mod` holds the tint twice, in 16-bit lanes.
inline __m128i tintedOver4(__m128i s, __m128i d, __m128i mod) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        // Needs no masks for alpha 0 or 255, unlike pictureOver4: div255 is exact, so a weight of
        // 255 returns the value unchanged.
        const __m128i tinted = div255(_mm_mullo_epi16(s16, mod));  // its alpha lane: the faded alpha
        const __m128i a = alphaLanes(tinted);
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(kAlphaLane16, a), kAlphaLane16);
        return _mm_add_epi16(div255(_mm_mullo_epi16(tinted, weight)),
                             div255(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}
#endif

// Runs `vector(s, d)` over four pixels at a time where the machine has them, and `pixel(d, s)`
// over the rest of each row.
template <class Vector, class Pixel>
void eachPixel(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height,
               [[maybe_unused]] Vector vector, Pixel pixel) {
    // A row of 10 pixels takes two vector steps and then two single pixels. Loads and stores are
    // unaligned, so rows may start at any address.
    for (int y = 0; y < height; ++y) {
        unsigned char* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        const unsigned char* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + kVector <= width; x += kVector) {
            auto* dv = reinterpret_cast<__m128i*>(d + 4 * x);
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * x));
            _mm_storeu_si128(dv, vector(sv, _mm_loadu_si128(dv)));
        }
#endif
        for (; x < width; ++x) pixel(d + 4 * x, s + 4 * x);
    }
}

}  // namespace

// Each colour is blended over the result of the one before and rounded to bytes in between, so
// their order matters and they can't be merged into one. An empty list leaves the pixels as they
// are.
void blendPixels(std::uint32_t* pixels, int width, int height, int pitch, std::span<const Color4B> colours) {
    struct Step {
        std::uint16_t inva;
        std::uint16_t add[4 * kBlock];  // per byte of a block
    };
    std::vector<Step> steps;
    for (const Color4B& c : colours) {
        const unsigned a = c.a;
        Step step{static_cast<std::uint16_t>(255u - a), {}};
        // The colour's share is the same for every pixel, so it is worked out once: 200 at alpha
        // 128 adds 25600 / 255 = 100. It never exceeds the alpha, so adding the target's share
        // stays within 255.
        const std::uint16_t add[4] = {static_cast<std::uint16_t>(c.r * a / 255u),
                                      static_cast<std::uint16_t>(c.g * a / 255u),
                                      static_cast<std::uint16_t>(c.b * a / 255u), static_cast<std::uint16_t>(a)};
        for (int k = 0; k < 4 * kBlock; ++k) step.add[k] = add[k % 4];
        steps.push_back(step);
    }
    // Finishes a row's last pixels. `bytes` must start on a pixel, so that k picks the right
    // channel, and `count` may not exceed the length of Step::add.
    auto blend = [&steps](unsigned char* bytes, int count) {
        for (const Step& step : steps) {
            for (int k = 0; k < count; ++k)
                bytes[k] = static_cast<unsigned char>(div255(bytes[k] * step.inva) + step.add[k]);
        }
    };
#if defined(__SSE2__)
    // The same arithmetic four pixels at a time: the compiler does not make vector code of the
    // loop below at every optimisation level.
    struct Lanes {
        __m128i inva, add;
    };
    std::vector<Lanes> lanes;
    for (const Step& step : steps) {
        lanes.push_back({_mm_set1_epi16(static_cast<short>(step.inva)),
                         _mm_set_epi16(step.add[3], step.add[2], step.add[1], step.add[0], step.add[3], step.add[2],
                                       step.add[1], step.add[0])});
    }
    const __m128i zero = _mm_setzero_si128();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        for (; x + kVector <= width; x += kVector) {
            auto* at = reinterpret_cast<__m128i*>(row + 4 * x);
            __m128i d = _mm_loadu_si128(at);
            // All the colours are applied in the register, so the target is read and written once
            // however many there are.
            for (const Lanes& l : lanes) {
                auto half = [&](__m128i d16) { return _mm_add_epi16(div255(_mm_mullo_epi16(d16, l.inva)), l.add); };
                d = _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
            }
            _mm_storeu_si128(at, d);
        }
        blend(row + 4 * x, 4 * (width - x));
    }
#else
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        for (; x + kBlock <= width; x += kBlock) {
            unsigned char* block = row + 4 * x;
            for (const Step& step : steps) {
                std::uint16_t lanes[4 * kBlock];
                for (int k = 0; k < 4 * kBlock; ++k) lanes[k] = block[k];
                for (int k = 0; k < 4 * kBlock; ++k)
                    lanes[k] = static_cast<std::uint16_t>(div255(lanes[k] * step.inva) + step.add[k]);
                for (int k = 0; k < 4 * kBlock; ++k) block[k] = static_cast<unsigned char>(lanes[k]);
            }
        }
        blend(row + 4 * x, 4 * (width - x));
    }
#endif
}

void blendPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height) {
#if defined(__SSE2__)
    const auto vector = [](__m128i s, __m128i d) { return pictureOver4(s, d); };
#else
    // Only fills the parameter; eachPixel doesn't use it without SSE2.
    const int vector = 0;
#endif
    eachPixel(dst, dstPitch, src, srcPitch, width, height, vector, pictureOverPixel);
}

void blendTintedPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height,
                        Color4B mod) {
#if defined(__SSE2__)
    // Highest lane first, so from the lowest up the lanes read r, g, b, a, the order of the bytes
    // in memory.
    const __m128i lanes = _mm_set_epi16(mod.a, mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r);
    const auto vector = [lanes](__m128i s, __m128i d) { return tintedOver4(s, d, lanes); };
#else
    const int vector = 0;
#endif
    eachPixel(dst, dstPitch, src, srcPitch, width, height, vector,
              [mod](unsigned char* d, const unsigned char* s) { tintedOverPixel(d, s, mod); });
}

void blendResizedPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int srcWidth,
                         int srcHeight, int width, int height, Color4B mod) {
    // Keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
    // Source sizes must stay below 65536 to fit the 16.16 step. Resizing 2 texels to 4 pixels
    // gives a step of 32768 and columns 0, 0, 1, 1; resizing 4 to 2 gives columns 1 and 3.
    // Starting half a step in and rounding the step down keeps the index inside the source.
    const std::uint32_t stepX = (static_cast<std::uint32_t>(srcWidth) << 16) / static_cast<std::uint32_t>(width);
    const std::uint32_t stepY = (static_cast<std::uint32_t>(srcHeight) << 16) / static_cast<std::uint32_t>(height);
    // Each pixel takes the texel under its centre, on SDL's steps.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        columns[static_cast<std::size_t>(i)] = static_cast<int>((stepX / 2 + i * stepX) >> 16);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int j = 0; j < height; ++j) {
        const unsigned char* line = src + static_cast<std::ptrdiff_t>((stepY / 2 + j * stepY) >> 16) * srcPitch;
        for (int i = 0; i < width; ++i)
            std::memcpy(&row[static_cast<std::size_t>(i)], line + 4 * columns[static_cast<std::size_t>(i)], 4);
        // The gathered row is a picture one pixel high, so neither pitch is used and 0 will do.
        blendTintedPicture(dst + static_cast<std::ptrdiff_t>(j) * dstPitch, 0,
                           reinterpret_cast<const unsigned char*>(row.data()), 0, width, 1, mod);
    }
}

void copyPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height) {
    // Only the pixels are copied, alpha included, and padding at the end of a row is left alone.
    // The width must not be negative, and source and target rows must not overlap, as memcpy
    // requires.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstPitch, src + static_cast<std::ptrdiff_t>(y) * srcPitch,
                    row);
}

}  // namespace eng
