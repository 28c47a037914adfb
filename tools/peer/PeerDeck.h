#pragma once

#include <cstdint>
#include <vector>

namespace peer {

// The eighty cards of a round (values 1..20, four of each) in an order fixed by a seed. The
// shuffle is written out here rather than taken from the standard library, whose shuffle and
// distributions differ between implementations: one seed deals the same round everywhere.
class PeerDeck {
public:
    static constexpr int kCopies = 4;
    static constexpr int kValues = 20;
    static constexpr int kCards = kCopies * kValues;

    static std::vector<int> shuffled(std::uint64_t seed);
    // A seed for one round of a room, so rounds of one room differ and each can be replayed alone.
    static std::uint64_t roundSeed(std::uint64_t roomSeed, int round);
};

}  // namespace peer
