/*
 * Compresses a buffer in one call, but unpacks in 64 KiB steps because the unpacked size is not
 * known beforehand.
 */
#include "engine/services/ZlibCodec.h"

#include "engine/core/Log.h"

#include <zlib.h>

#include <climits>

namespace eng {

std::string ZlibCodec::deflate(std::string_view data, int level) {
    // compressBound is the worst case, so the output always has room. compress2 then sets `size`
    // to the length really used. Even empty input gives a non-empty stream, so an empty result
    // means failure.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                       static_cast<uLong>(data.size()), level);
    if (rc != Z_OK) {
        logError("deflate failed: " + std::to_string(rc));
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<std::string> ZlibCodec::inflate(std::string_view data, std::size_t maxSize) {
    z_stream zs{};
    // 15 window bits plus 32: detect the zlib or gzip header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    // avail_in can be narrower than size_t; without the clamp the cast would wrap a larger size.
    zs.avail_in = static_cast<uInt>(data.size() > UINT_MAX ? UINT_MAX : data.size());
    std::string out;
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - zs.avail_out);
        // Checked after each step, so `out` exceeds maxSize by at most one chunk. Z_MEM_ERROR here
        // also selects the "too large" message below.
        if (out.size() > maxSize) {
            rc = Z_MEM_ERROR;
            break;
        }
        // A full chunk may mean that more output is waiting, so only spare room with no input left
        // proves a cut-off stream.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;  // input ended before the stream did
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        logError(rc == Z_MEM_ERROR ? "inflate failed: too large" : "inflate failed: bad data");
        return std::nullopt;
    }
    return out;
}

}  // namespace eng
