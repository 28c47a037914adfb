#include "engine/draw/RunDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace eng {

namespace {

constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kLiteralCodes = 286;  // 256 bytes, the end of the block, 29 match lengths
constexpr int kEndOfBlock = 256;
constexpr int kMaxCodeBits = 15;
constexpr int kMaxLengthCodeBits = 7;
// The repeats looked for: the byte before, and the pixel before. Distance codes 0 and 3 name
// them (one bit each); codes 1 and 2 go unused.
constexpr int kDistanceCodes = 4;
constexpr std::uint8_t kDistanceBits[kDistanceCodes] = {1, 0, 0, 1};

// A match length as its symbol and the extra bits after it.
struct LengthCode {
    std::uint16_t symbol = 0;
    std::uint8_t extraBits = 0;
    std::uint16_t extra = 0;
};

constexpr std::array<LengthCode, kMaxMatch + 1> makeLengthCodes() {
    constexpr int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<LengthCode, kMaxMatch + 1> table{};
    for (int code = 0; code < 29; ++code) {
        // The last code of five extra bits stops short of 258, which has a code of its own.
        const int last = code == 28 ? 258 : std::min(base[code] + (1 << extra[code]) - 1, 257);
        for (int length = base[code]; length <= last; ++length)
            table[length] = {static_cast<std::uint16_t>(257 + code), static_cast<std::uint8_t>(extra[code]),
                             static_cast<std::uint16_t>(length - base[code])};
    }
    return table;
}
constexpr std::array<LengthCode, kMaxMatch + 1> kLengthCodes = makeLengthCodes();

// How many bytes from `at` on repeat those `distance` before them, compared a word at a time.
std::size_t repeatRun(const std::uint8_t* data, std::size_t at, std::size_t size, std::size_t distance) {
    const std::size_t start = at;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t here, before;
        std::memcpy(&here, data + at, 8);
        std::memcpy(&before, data + at - distance, 8);
        if (const std::uint64_t differ = here ^ before) {
            // The first differing byte in memory order.
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ);
            return at - start + static_cast<std::size_t>(bit / 8);
        }
    }
    while (at < size && data[at] == data[at - distance]) ++at;
    return at - start;
}

// The stream as literals and matches of the byte or the pixel before. Both passes over the
// data call it, so they see the same symbols.
template <typename Literal, typename Match>
void tokens(const std::uint8_t* data, std::size_t size, Literal literal, Match match) {
    std::size_t at = 0;
    while (at < size) {
        // A byte unlike those before it, most of the literals, costs two compares.
        std::size_t run = at >= 1 && data[at] == data[at - 1] ? repeatRun(data, at, size, 1) : 0;
        int distanceCode = 0;
        if (run < kMinMatch && at >= 4 && data[at] == data[at - 4]) {
            const std::size_t pixels = repeatRun(data, at, size, 4);
            if (pixels >= kMinMatch) {
                run = pixels;
                distanceCode = 3;
            }
        }
        if (run < kMinMatch) {
            literal(data[at++]);
            continue;
        }
        at += run;
        // Pieces of at most the longest match, none left shorter than the shortest.
        while (run > 0) {
            std::size_t piece = std::min(run, kMaxMatch);
            if (run - piece != 0 && run - piece < kMinMatch) piece = run - kMinMatch;
            match(kLengthCodes[piece], distanceCode);
            run -= piece;
        }
    }
}

// Huffman code lengths for `count` symbols of the given frequencies, none longer than
// `maxBits`: the lengths of an optimal code, with any code that is too long cut to `maxBits`
// and others made longer until the code fits again. At least two symbols get a code, so that
// the code is complete, as the decoders want it.
void codeLengths(const std::uint64_t* frequency, int count, int maxBits, std::uint8_t* lengths) {
    std::vector<int> used;
    for (int s = 0; s < count; ++s) {
        lengths[s] = 0;
        if (frequency[s] != 0) used.push_back(s);
    }
    for (int s = 0; used.size() < 2; ++s)
        if (frequency[s] == 0) used.push_back(s);
    std::sort(used.begin(), used.end(),
              [frequency](int a, int b) { return frequency[a] != frequency[b] ? frequency[a] < frequency[b] : a < b; });
    // The tree, by two queues: the leaves in rising weight, then the inner nodes as made.
    const std::size_t leaves = used.size();
    std::vector<std::uint64_t> weight(2 * leaves);
    std::vector<std::size_t> parent(2 * leaves, 0);
    for (std::size_t i = 0; i < leaves; ++i) weight[i] = std::max<std::uint64_t>(frequency[used[i]], 1);
    std::size_t leaf = 0, inner = leaves, made = leaves;
    auto lightest = [&] {
        if (leaf < leaves && (inner == made || weight[leaf] <= weight[inner])) return leaf++;
        return inner++;
    };
    for (std::size_t i = 0; i + 1 < leaves; ++i) {
        const std::size_t a = lightest(), b = lightest();
        weight[made] = weight[a] + weight[b];
        parent[a] = parent[b] = made++;
    }
    std::vector<int> depth(made, 0);
    for (std::size_t i = made - 1; i-- > 0;) depth[i] = depth[parent[i]] + 1;
    std::array<std::uint32_t, kMaxCodeBits + 1> perLength{};
    for (std::size_t i = 0; i < leaves; ++i) ++perLength[std::min(depth[i], maxBits)];
    std::uint64_t kraft = 0;  // in units of the longest code
    for (int bits = 1; bits <= maxBits; ++bits) kraft += std::uint64_t{perLength[bits]} << (maxBits - bits);
    while (kraft > (std::uint64_t{1} << maxBits)) {
        --perLength[maxBits];
        for (int bits = maxBits - 1; bits > 0; --bits) {
            if (perLength[bits] == 0) continue;
            --perLength[bits];
            perLength[bits + 1] += 2;
            break;
        }
        --kraft;
    }
    // The most frequent symbols take the shortest codes.
    std::size_t next = leaves;
    for (int bits = 1; bits <= maxBits; ++bits)
        for (std::uint32_t i = 0; i < perLength[bits]; ++i) lengths[used[--next]] = static_cast<std::uint8_t>(bits);
}

// The canonical codes of the lengths, bit-reversed: deflate sends codes from their top bit
// while the writer fills bytes from their lowest.
void canonicalCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes) {
    std::array<int, kMaxCodeBits + 2> perLength{};
    for (int s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    std::array<int, kMaxCodeBits + 2> next{};
    for (int bits = 1, code = 0; bits <= kMaxCodeBits; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int bits = lengths[s];
        if (bits == 0) continue;
        const int code = next[bits]++;
        int reversed = 0;
        for (int b = 0; b < bits; ++b) reversed |= ((code >> b) & 1) << (bits - 1 - b);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

// Bits from the lowest up into a buffer that has room for them and a word more.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}
    void put(std::uint32_t value, int bits) {
        pending_ |= std::uint64_t{value} << count_;
        count_ += bits;
        if (count_ >= 32) {
            const auto word = static_cast<std::uint32_t>(pending_);
            const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                           static_cast<std::uint8_t>(word >> 16),
                                           static_cast<std::uint8_t>(word >> 24)};
            std::memcpy(out_, bytes, 4);
            out_ += 4;
            pending_ >>= 32;
            count_ -= 32;
        }
    }
    // Writes what is left, the last byte padded with zeros.
    void flush() {
        for (; count_ > 0; count_ -= 8, pending_ >>= 8) *out_++ = static_cast<std::uint8_t>(pending_);
        count_ = 0;
    }

private:
    std::uint8_t* out_;
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

// The order in which a dynamic block lists the lengths of its code-length code.
constexpr int kLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

}  // namespace

bool RunDeflate::compress(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out) {
    if (size == 0) return false;
    std::array<std::uint64_t, kLiteralCodes> frequency{};
    std::uint64_t extraBits = 0, matches = 0;
    tokens(
        data, size, [&](std::uint8_t byte) { ++frequency[byte]; },
        [&](const LengthCode& length, int) {
            ++frequency[length.symbol];
            extraBits += length.extraBits;
            ++matches;
        });
    frequency[kEndOfBlock] = 1;

    std::uint8_t lengths[kLiteralCodes];
    codeLengths(frequency.data(), kLiteralCodes, kMaxCodeBits, lengths);
    int literalCount = kLiteralCodes;
    while (literalCount > 257 && lengths[literalCount - 1] == 0) --literalCount;
    // The lengths themselves go out through a code of their own, one symbol each.
    std::array<std::uint64_t, 19> lengthFrequency{};
    for (int s = 0; s < literalCount; ++s) ++lengthFrequency[lengths[s]];
    for (std::uint8_t bits : kDistanceBits) ++lengthFrequency[bits];
    std::uint8_t lengthLengths[19];
    codeLengths(lengthFrequency.data(), 19, kMaxLengthCodeBits, lengthLengths);
    int lengthCount = 19;
    while (lengthCount > 4 && lengthLengths[kLengthOrder[lengthCount - 1]] == 0) --lengthCount;

    // The exact size, known before writing: refused when it is not small.
    std::uint64_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::uint64_t>(lengthCount);
    for (int s = 0; s < literalCount; ++s) bits += lengthLengths[lengths[s]];
    for (std::uint8_t b : kDistanceBits) bits += lengthLengths[b];
    for (int s = 0; s < kLiteralCodes; ++s) bits += frequency[s] * lengths[s];
    bits += extraBits + matches;  // each match's distance is one bit
    const std::size_t total = 2 + static_cast<std::size_t>((bits + 7) / 8) + 4;
    if (total > size / 4) return false;

    std::uint16_t codes[kLiteralCodes] = {};
    canonicalCodes(lengths, kLiteralCodes, codes);
    std::uint16_t lengthCodes[19] = {};
    canonicalCodes(lengthLengths, 19, lengthCodes);
    std::uint16_t distanceCodes[kDistanceCodes] = {};
    canonicalCodes(kDistanceBits, kDistanceCodes, distanceCodes);

    out.resize(total + 8);  // the writer stores a word at a time
    out[0] = 0x78;          // deflate, 32K window
    out[1] = 0x01;          // no dictionary; with 0x78, a multiple of 31
    BitWriter writer(out.data() + 2);
    writer.put(1, 1);  // the last block
    writer.put(2, 2);  // of dynamic codes
    writer.put(static_cast<std::uint32_t>(literalCount - 257), 5);
    writer.put(kDistanceCodes - 1, 5);
    writer.put(static_cast<std::uint32_t>(lengthCount - 4), 4);
    for (int i = 0; i < lengthCount; ++i) writer.put(lengthLengths[kLengthOrder[i]], 3);
    for (int s = 0; s < literalCount; ++s) writer.put(lengthCodes[lengths[s]], lengthLengths[lengths[s]]);
    for (std::uint8_t b : kDistanceBits) writer.put(lengthCodes[b], lengthLengths[b]);
    tokens(
        data, size, [&](std::uint8_t byte) { writer.put(codes[byte], lengths[byte]); },
        [&](const LengthCode& length, int distanceCode) {
            writer.put(codes[length.symbol], lengths[length.symbol]);
            if (length.extraBits != 0) writer.put(length.extra, length.extraBits);
            writer.put(distanceCodes[distanceCode], kDistanceBits[distanceCode]);
        });
    writer.put(codes[kEndOfBlock], lengths[kEndOfBlock]);
    writer.flush();
    const std::uint32_t adler = libdeflate_adler32(1, data, size);
    std::uint8_t* tail = out.data() + total - 4;
    for (int i = 0; i < 4; ++i) tail[i] = static_cast<std::uint8_t>(adler >> (24 - 8 * i));
    out.resize(total);
    return true;
}

}  // namespace eng
