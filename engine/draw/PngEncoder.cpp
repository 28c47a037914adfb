#include "engine/draw/PngEncoder.h"

#include "engine/draw/Image.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace eng {

namespace {

struct Sink {
    std::vector<std::uint8_t>* bytes;
    char reason[256];
};

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    // No exception may cross libpng's C frames: a full memory becomes libpng's own error.
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + size);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

// libpng reports errors by jumping back to encodeRows; the reason is kept for the log.
void keepReason(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    std::strncpy(sink->reason, message ? message : "unknown error", sizeof sink->reason - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Only plain data lives in this frame, so nothing is skipped when libpng jumps back here.
bool encodeRows(png_structp png, png_infop info, const Image& image, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto width = static_cast<png_uint_32>(image.width());
    const auto height = static_cast<png_uint_32>(image.height());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Level 1 with the "up" filter: flat panels and repeated rows (most of a drawn node)
    // compress almost as well as at the default level, in a fraction of the time, and
    // libpng need not try every filter on every row.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_buffer_size(png, 1 << 17);
    png_write_info(png, info);
    const png_bytep base = reinterpret_cast<png_bytep>(const_cast<Image::Pixel*>(image.data()));
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = base + static_cast<std::size_t>(y) * width * 4;
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::encode(const Image& image, std::string& error) {
    static_assert(sizeof(Image::Pixel) == 4, "PNG rows are read straight from the pixels");
    if (image.empty()) {
        error = "the picture is empty";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(image.width()) * image.height() / 2 + 1024);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    Sink sink{&bytes, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, &keepReason, &ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return std::nullopt;
    }
    png_set_write_fn(png, &sink, &appendBytes, &flushNothing);
    const bool ok = encodeRows(png, info, image, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        error = sink.reason;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace eng
