#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// zlib deflate and inflate of whole buffers. Any thread.
class ZlibCodec {
public:
    // One stream in the zlib format; level -1 is zlib's default level.
    static std::string deflate(std::string_view data, int level = -1);
    // Accepts the zlib and the gzip format. Nothing (logged) when the input is not one
    // complete stream or would inflate past `maxSize` bytes.
    static std::optional<std::string> inflate(std::string_view data, std::size_t maxSize = 256u << 20);
};

}  // namespace eng
