// The rows of drawn frames are compressed by their repeats: whatever it finds, the stream must
// inflate to exactly the bytes given, and what it cannot make small is left to the caller.
#include <gtest/gtest.h>

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/draw/RunDeflate.h"

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes inflated(const Bytes& stream, std::size_t size) {
    Bytes out(size);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    std::size_t got = 0;
    const auto rc = libdeflate_zlib_decompress(d, stream.data(), stream.size(), out.data(), out.size(), &got);
    libdeflate_free_decompressor(d);
    if (rc != LIBDEFLATE_SUCCESS) return {};
    out.resize(got);
    return out;
}

// A run of one byte after another byte: the run is cut into pieces of the longest match.
Bytes runAfter(std::size_t run) {
    Bytes out(run + 1, 7);
    out[0] = 0;
    return out;
}

// The same pixel across each row, rows of a few colours: repeats four bytes back.
Bytes pixels() {
    Bytes out(300000);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i / 4000 % 7);
    return out;
}

// Mostly repeats, with a random byte in fifty.
Bytes sparse(unsigned seed) {
    std::mt19937 random(seed);
    Bytes out(200000);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = random() % 50 == 0 ? static_cast<std::uint8_t>(random()) : (i >= 4 ? out[i - 4] : 0);
    return out;
}

// Byte k, shuffled, half as often as byte k - 1, then zeros: an optimal code would want
// codes longer than deflate allows.
Bytes skewed() {
    Bytes out;
    for (int k = 0; k < 18; ++k) out.insert(out.end(), std::size_t{1} << (17 - k), static_cast<std::uint8_t>(k + 1));
    std::shuffle(out.begin(), out.end(), std::mt19937(3));
    out.insert(out.end(), out.size(), 0);
    return out;
}

TEST(RunDeflateTest, StreamsInflateToTheBytesGiven) {
    const struct {
        std::string name;
        Bytes bytes;
    } cases[] = {
        {"zeros", Bytes(100000, 0)},
        {"a run of 259", runAfter(259)},
        {"a run of 260", runAfter(260)},
        {"a run of 261", runAfter(261)},
        {"a run of 517", runAfter(517)},
        {"a run of 518", runAfter(518)},
        {"pixels", pixels()},
        {"sparse", sparse(1)},
        {"skewed", skewed()},
    };
    for (const auto& c : cases) {
        Bytes stream;
        ASSERT_TRUE(RunDeflate::compress(c.bytes.data(), c.bytes.size(), stream)) << c.name;
        EXPECT_LE(stream.size(), c.bytes.size() / 4) << c.name;
        EXPECT_EQ(inflated(stream, c.bytes.size()), c.bytes) << c.name;
    }
}

TEST(RunDeflateTest, WhatItCannotMakeSmallIsRefused) {
    std::mt19937 random(2);
    Bytes noise(100000);
    for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
    Bytes stream;
    EXPECT_FALSE(RunDeflate::compress(noise.data(), noise.size(), stream));
    const Bytes one(1, 0);
    EXPECT_FALSE(RunDeflate::compress(one.data(), one.size(), stream)) << "its header alone is larger";
    EXPECT_FALSE(RunDeflate::compress(nullptr, 0, stream));
}

}  // namespace
}  // namespace eng
