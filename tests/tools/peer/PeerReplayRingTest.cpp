// The ended recordings lie end to end in blocks of a file of their own; a block's place goes back
// once nothing kept is in it, and each kept recording still reads as it was added.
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
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(ring.push(1000 + i, {"1" + std::to_string(i), "900001"}, bytesOf(i), 7 * i));
    const std::size_t held = ring.blockBytes();
    EXPECT_GE(held, 4u * 4096) << "several blocks";
    for (int i = 0; i < 150; ++i) ring.popFront();
    EXPECT_EQ(ring.size(), 50u);
    EXPECT_LT(ring.blockBytes(), held / 2);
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
    std::vector<std::int64_t> played;
    ring.eachPlayedBy("1170", [&](std::int64_t id, const peer::PeerReplayRing::Recording& r) {
        played.push_back(id);
        EXPECT_EQ(r.packed, bytesOf(170));
    });
    EXPECT_EQ(played, std::vector<std::int64_t>{1170});

    // A recording larger than a block gets a block of its own; an emptied ring holds none.
    const std::string big(3 * 4096 + 5, 'z');
    ASSERT_TRUE(ring.push(5000, {"7"}, big, 1));
    EXPECT_EQ(ring.find(5000)->packed, big);
    while (ring.size() > 0) ring.popFront();
    EXPECT_EQ(ring.blockBytes(), 0u);
    EXPECT_EQ(ring.packedBytes(), 0u);
}

// A peer keeps its last recordings for as long as it runs: the places of dropped blocks are
// taken again, so the file stays at what is kept however many recordings went through it.
TEST(PeerReplayRingTest, FileStaysAtWhatIsKeptWhileRecordingsComeAndGo) {
    peer::PeerReplayRing ring(4096);
    std::size_t longest = 0;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(ring.push(i, {"10001", "10002", "10003"}, bytesOf(i), 1));
        if (ring.size() > 60) ring.popFront();
        if (i == 999) longest = ring.fileBytes();
    }
    EXPECT_LE(ring.fileBytes(), longest + 4096);
    EXPECT_LE(ring.fileBytes(), 12u * 4096) << "60 recordings of under 200 bytes";
    EXPECT_EQ(ring.find(4999)->packed, bytesOf(4999));
    EXPECT_EQ(ring.find(4940)->packed, bytesOf(4940));
    EXPECT_FALSE(ring.find(4939));
}

}  // namespace
