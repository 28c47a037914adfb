#pragma once

#include <string_view>

namespace eng {

// The pixel format a texture map declares for an image. Pixels are always kept as
// 32-bit RGBA; the declared format only decides how much memory the texture is
// accounted for, as the texture maps' budget is computed from it.
enum class PixelFormat { RGBA8888, RGBA4444, RGB888, RGBA5551, RGB565, A8 };

int bitsPerPixel(PixelFormat format);
// Unknown or empty names mean RGBA8888.
PixelFormat pixelFormatFromName(std::string_view name);
std::string_view pixelFormatName(PixelFormat format);

}  // namespace eng
