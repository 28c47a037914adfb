#pragma once

#include <array>
#include <vector>

#include "peer/PeerSeat.h"

namespace peer {

// The complete ways a hand can eat an offered card, flattened from the rules core's chi tree:
// each way is the group with the offered card, then the groups that must go with it.
class PeerEatPaths {
public:
    using Group = std::array<int, 3>;
    using Path = std::vector<Group>;

    static std::vector<Path> of(int card, const PeerSeat::Counts& hand);
    // The first way, as the chooser lists it; empty when the card cannot be eaten.
    static Path first(int card, const PeerSeat::Counts& hand);
    // The groups of a chi answer: triples separated by a 0. Empty when the list has another shape.
    static Path parse(const std::vector<int>& cards);
    // The answer form of a way: its groups joined with a 0 between them.
    static std::vector<int> join(const Path& path);
    // Equal ways: the same groups in the same order, each group compared as a set of cards.
    static bool same(const Path& a, const Path& b);
};

}  // namespace peer
