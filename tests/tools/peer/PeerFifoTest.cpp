// The stores' first-in first-out list keeps the order of a deque through wrapping and growing.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "peer/PeerFifo.h"

namespace {

TEST(PeerFifoTest, KeepsTheOrderOfADequeThroughWrapsAndGrowth) {
    std::mt19937 random(7);
    for (const std::size_t capacity : {1u, 3u, 16u}) {
        peer::PeerFifo<std::string> fifo(capacity);
        std::deque<std::string> reference;
        for (int step = 0; step < 2000; ++step) {
            // Mostly adds early, mostly drops late: the list wraps while full and grows from there.
            const bool add = reference.empty() || random() % 100 < (step < 1000 ? 60u : 40u);
            if (add) {
                fifo.push_back(std::to_string(step));
                reference.push_back(std::to_string(step));
            } else {
                fifo.pop_front();
                reference.pop_front();
            }
            ASSERT_EQ(fifo.size(), reference.size()) << step;
            if (reference.empty()) continue;
            ASSERT_EQ(fifo.front(), reference.front()) << step;
            ASSERT_EQ(fifo.back(), reference.back()) << step;
            ASSERT_EQ(fifo[reference.size() / 2], reference[reference.size() / 2]) << step;
        }
        EXPECT_GE(fifo.capacity(), capacity);
    }
}

}  // namespace
