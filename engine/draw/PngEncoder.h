#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Image;

// Encodes straight 8-bit RGBA pixels as a PNG in memory. Captures are shared once and
// never stored, so speed matters more than size: one cheap row filter, then the repeats of a
// drawn frame compressed by RunDeflate, or a fast level of libdeflate for a picture they do
// not make small; a fraction of zlib's time on a full-screen capture. Main thread only: the
// compressor and the filtered rows are kept from one capture to the next.
class PngEncoder {
public:
    // The whole file, or nothing with `error` set to the reason.
    static std::optional<std::vector<std::uint8_t>> encode(const Image& image, std::string& error);
};

}  // namespace eng
