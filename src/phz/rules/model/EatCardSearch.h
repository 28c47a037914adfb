#pragma once

#include <array>
#include <vector>

namespace phz {

// One way to eat an offered card: the group laid down (the offered card first, then its two
// partners) and the options that must follow because the player still holds the offered value.
struct EatOption {
    std::array<int, 3> eat{};
    std::vector<EatOption> xiahuo;
};

// The chi (eat) options of a hand for an offered card, as a tree whose every path from the top
// list to a leaf is one complete way to eat.
class EatCardSearch {
public:
    using Counts = std::array<int, 21>;

    // counts: how often each value 0..20 is in the hand. Empty when the card cannot be eaten,
    // including when the hand holds it three times or more or it lies outside 1..20.
    static std::vector<EatOption> find(int card, const Counts& counts);
};

}  // namespace phz
