#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A zlib stream of bytes that are mostly repeats: the rows of a drawn frame behind the "up"
// filter are nine tenths zeros, with runs of one byte or of one pixel (four bytes) between.
// Only those two repeats are looked for, by words, not by a hash of every position, and one
// Huffman code made from the counted symbols codes the whole stream: about half the time of
// libdeflate's fast levels on such frames, for a somewhat larger stream. Not for anything
// else: a stream it cannot make small is refused, and the caller compresses it as usual.
class RunDeflate {
public:
    // The stream of `size` bytes at `data` into `out` (resized to fit), or false when it would
    // take more than a quarter of `size`.
    static bool compress(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);
};

}  // namespace eng
