/*
 * Builds a deck as a pure function of its seed: the generator's state is a local variable handed
 * on by reference, so no call affects another. A scripted deck runs the same shuffle and takes
 * from it the cards the script leaves over.
 */
#include "peer/PeerDeck.h"

#include <array>

namespace peer {
namespace {

// splitmix64: small, fast and the same on every platform.
std::uint64_t next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A value in [0, bound) without the bias of a plain modulo.
std::uint64_t below(std::uint64_t& state, std::uint64_t bound) {
    // The largest multiple of bound that fits; draws from it up are repeated. For bound 80 the
    // remainder is 15, so the top 16 values are rejected. bound must not be 0.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
    std::uint64_t v = next(state);
    while (v >= limit) v = next(state);
    return v % bound;
}

}  // namespace

std::vector<int> PeerDeck::shuffled(std::uint64_t seed) {
    std::vector<int> cards;
    cards.reserve(kCards);
    for (int v = 1; v <= kValues; ++v) {
        for (int c = 0; c < kCopies; ++c) cards.push_back(v);
    }
    std::uint64_t state = seed;
    for (std::size_t i = cards.size() - 1; i > 0; --i) {
        const std::size_t j = static_cast<std::size_t>(below(state, i + 1));
        std::swap(cards[i], cards[j]);
    }
    return cards;
}

std::vector<int> PeerDeck::scripted(const std::vector<int>& first, std::uint64_t seed, std::string* error) {
    std::array<int, kValues + 1> left;
    left.fill(kCopies);
    for (int c : first) {
        if (c < 1 || c > kValues || left[c] == 0) {
            if (error)
                *error = "a scripted deal holds the card " + std::to_string(c) + " once too often or out of range";
            return {};
        }
        --left[c];
    }
    std::vector<int> cards = first;
    // With two 5s scripted, left[5] is 2 here: the first two 5s of the shuffle are taken and the
    // other two skipped.
    for (int c : shuffled(seed)) {
        if (left[c] > 0) {
            --left[c];
            cards.push_back(c);
        }
    }
    return cards;
}

std::uint64_t PeerDeck::roundSeed(std::uint64_t roomSeed, int round) {
    // The odd multiplier and the mixing in next() are both one-to-one, so different rounds of one
    // room get different seeds.
    std::uint64_t state = roomSeed ^ (static_cast<std::uint64_t>(round) * 0x2545f4914f6cdd1dull);
    return next(state);
}

}  // namespace peer
