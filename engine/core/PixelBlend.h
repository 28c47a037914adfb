#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color4B.h"

namespace eng {

// Pixel loops over RGBA32 rows (red first, alpha last) that give exactly the pixels of SDL's
// software blitters on this arithmetic, several times faster: they work a block of pixels at a
// time in 16-bit lanes, which the compiler turns into vector code. `pitch`es are in bytes.

// Blends the colours one over the other, in order, as SDL blends a filled rectangle.
void blendPixels(std::uint32_t* pixels, int width, int height, int pitch, std::span<const Color4B> colours);

// Blends a picture over the pixels, each with its own alpha, untinted: SDL's 32-bit blitter for
// pixels of one layout, which shifts by 8 instead of dividing by 255 and copies the opaque ones.
void blendPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height);

// Blends a picture tinted by `mod` (its colour and its opacity) over the pixels, with SDL's
// general blitter: the tint, the alpha and the blend are each divided by 255.
void blendTintedPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height,
                        Color4B mod);

// Blends `srcWidth` x `srcHeight` texels of a picture resized to `width` x `height` pixels over
// the pixels, tinted by `mod`: SDL's resizing blitter, which takes the texel under each pixel's
// centre on its 16.16 fixed-point steps and blends with its general arithmetic.
void blendResizedPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int srcWidth,
                         int srcHeight, int width, int height, Color4B mod);

// Copies a picture over the pixels as it is.
void copyPicture(unsigned char* dst, int dstPitch, const unsigned char* src, int srcPitch, int width, int height);

}  // namespace eng
