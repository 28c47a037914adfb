#pragma once

#include <cstdint>
#include <string>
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
    // A scripted deck: the cards of `first` in the order they leave the deck (the hands seat by
    // seat, the dealer's extra card, then the draws), the rest of the eighty after them in the
    // seed's order. Empty when `first` could not come from one deck (a value outside 1..20, a
    // value more than four times); `error` then says why.
    static std::vector<int> scripted(const std::vector<int>& first, std::uint64_t seed, std::string* error = nullptr);
    // A seed for one round of a room, so rounds of one room differ and each can be replayed alone.
    static std::uint64_t roundSeed(std::uint64_t roomSeed, int round);
};

}  // namespace peer
