#include "engine/draw/PngEncoder.h"

#include "engine/draw/Image.h"
#include "engine/draw/RunDeflate.h"

#include <libdeflate.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace eng {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kFilterUp = 2;
// Level 2 (greedy matching) took less time than level 1 on captured frames: level 1's larger
// hash table misses the cache more often than level 2 does extra work.
constexpr int kLevel = 2;
// A chunk's length is a 31-bit number.
constexpr std::size_t kMaxChunk = std::numeric_limits<std::int32_t>::max();

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Made once: its tables are larger than a small capture.
libdeflate_compressor* compressor() {
    static std::unique_ptr<libdeflate_compressor, CompressorDeleter> kept(libdeflate_alloc_compressor(kLevel));
    return kept.get();
}

void putBig32(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// Ends the chunk whose `size` data bytes stand at out[at + 8], the last thing in `out`: fills
// in its length and type and appends its CRC.
void closeChunk(std::vector<std::uint8_t>& out, std::size_t at, const char (&type)[5], std::size_t size) {
    putBig32(&out[at], static_cast<std::uint32_t>(size));
    std::memcpy(&out[at + 4], type, 4);
    const std::uint32_t crc = libdeflate_crc32(0, &out[at + 4], size + 4);
    out.resize(at + 8 + size + 4);
    putBig32(&out[at + 8 + size], crc);
}

// Each row behind its filter byte, as the difference to the row above ("up"): flat panels
// and repeated rows, most of a drawn node, become runs of zeros the compressor finds at its
// fast levels. The first row has nothing above it and stays as it is.
void filterRows(const Image& image, std::vector<std::uint8_t>& rows) {
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.data());
    rows.resize((rowBytes + 1) * static_cast<std::size_t>(image.height()));
    std::uint8_t* to = rows.data();
    for (int y = 0; y < image.height(); ++y, to += rowBytes + 1) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        to[0] = kFilterUp;
        if (y == 0) {
            std::memcpy(to + 1, row, rowBytes);
            continue;
        }
        const std::uint8_t* above = row - rowBytes;
        for (std::size_t i = 0; i < rowBytes; ++i) to[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
}

std::optional<std::vector<std::uint8_t>> write(const Image& image, std::string& error) {
    libdeflate_compressor* deflate = compressor();
    if (!deflate) {
        error = "out of memory";
        return std::nullopt;
    }
    // Kept between captures: a full-screen capture would otherwise map and fault in fresh
    // pages for these megabytes every time.
    static std::vector<std::uint8_t> rows, packed;
    filterRows(image, rows);
    std::size_t size = 0;
    if (RunDeflate::compress(rows.data(), rows.size(), packed)) {
        size = packed.size();
    } else {
        packed.resize(libdeflate_zlib_compress_bound(deflate, rows.size()));
        size = libdeflate_zlib_compress(deflate, rows.data(), rows.size(), packed.data(), packed.size());
    }
    if (size == 0 || size > kMaxChunk) {
        error = "the pixels did not compress into one chunk";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    out.reserve(out.size() + (8 + 13 + 4) + (8 + size + 4) + (8 + 4));

    std::size_t at = out.size();
    out.resize(at + 8 + 13);
    std::uint8_t* header = &out[at + 8];
    putBig32(header, static_cast<std::uint32_t>(image.width()));
    putBig32(header + 4, static_cast<std::uint32_t>(image.height()));
    const std::uint8_t rest[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, adaptive filters, not interlaced
    std::memcpy(header + 8, rest, sizeof rest);
    closeChunk(out, at, "IHDR", 13);

    at = out.size();
    out.resize(at + 8);
    out.insert(out.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(size));
    closeChunk(out, at, "IDAT", size);

    at = out.size();
    out.resize(at + 8);
    closeChunk(out, at, "IEND", 0);
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::encode(const Image& image, std::string& error) {
    static_assert(sizeof(Image::Pixel) == 4, "PNG rows are read straight from the pixels");
    if (image.empty()) {
        error = "the picture is empty";
        return std::nullopt;
    }
    try {
        return write(image, error);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return std::nullopt;
    }
}

}  // namespace eng
