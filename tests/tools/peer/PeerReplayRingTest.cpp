// The ended recordings lie end to end in blocks apart from the heap; a block goes back once
// nothing kept is in it, and each kept recording still reads as it was added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peer/PeerReplayRing.h"

namespace {

std::string bytesOf(int i) {
    return std::string(100 + i % 50, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

TEST(PeerReplayRingTest, KeptRecordingsReadBackAndBlocksOfDroppedOnesGoBack) {
    peer::PeerReplayRing ring(4096);
    for (int i = 0; i < 200; ++i) ring.push(1000 + i, {"1" + std::to_string(i), "900001"}, bytesOf(i), 7 * i);
    const std::size_t mapped = ring.mappedBytes();
    EXPECT_GE(mapped, 4u * 4096) << "several blocks";
    for (int i = 0; i < 150; ++i) ring.popFront();
    EXPECT_EQ(ring.size(), 50u);
    EXPECT_LT(ring.mappedBytes(), mapped / 2);
    EXPECT_FALSE(ring.find(1000 + 149));
    for (int i = 150; i < 200; ++i) {
        const auto r = ring.find(1000 + i);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->packed, bytesOf(i));
        EXPECT_EQ(r->textBytes, static_cast<std::size_t>(7 * i));
        EXPECT_TRUE(peer::PeerReplayRing::played(*r, "1" + std::to_string(i)));
        EXPECT_TRUE(peer::PeerReplayRing::played(*r, "900001"));
        EXPECT_FALSE(peer::PeerReplayRing::played(*r, "90000")) << "a guid is matched whole";
        EXPECT_FALSE(peer::PeerReplayRing::played(*r, ""));
    }

    // A recording larger than a block gets a block of its own; an emptied ring holds none.
    const std::string big(3 * 4096 + 5, 'z');
    ring.push(5000, {"7"}, big, 1);
    EXPECT_EQ(ring.find(5000)->packed, big);
    while (ring.size() > 0) ring.popFront();
    EXPECT_EQ(ring.mappedBytes(), 0u);
    EXPECT_EQ(ring.packedBytes(), 0u);
}

}  // namespace
