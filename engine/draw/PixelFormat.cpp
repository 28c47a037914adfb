/*
 * One table ties each format to its name and its bits per pixel, and the lookups in both
 * directions scan it, so a format's data stays in a single row.
 */
#include "engine/draw/PixelFormat.h"

#include <array>
#include <utility>

namespace eng {
namespace {

struct FormatInfo {
    PixelFormat format;
    std::string_view name;
    int bits;
};

constexpr std::array<FormatInfo, 6> kFormats{{
    {PixelFormat::RGBA8888, "RGBA8888", 32},
    {PixelFormat::RGBA4444, "RGBA4444", 16},
    {PixelFormat::RGB888, "RGB888", 24},
    {PixelFormat::RGBA5551, "RGBA5551", 16},
    {PixelFormat::RGB565, "RGB565", 16},
    {PixelFormat::A8, "A8", 8},
}};

const FormatInfo& infoOf(PixelFormat format) {
    for (const auto& info : kFormats)
        if (info.format == format) return info;
    // The first row doubles as the answer for a value without a row, so RGBA8888 must stay first.
    return kFormats[0];
}

}  // namespace

int bitsPerPixel(PixelFormat format) {
    return infoOf(format).bits;
}

std::string_view pixelFormatName(PixelFormat format) {
    return infoOf(format).name;
}

PixelFormat pixelFormatFromName(std::string_view name) {
    // The match is exact, case included: "rgba4444" falls through to RGBA8888.
    for (const auto& info : kFormats)
        if (info.name == name) return info.format;
    return PixelFormat::RGBA8888;
}

}  // namespace eng
