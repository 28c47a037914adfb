#pragma once

// Random hands for the property tests and the benchmark: a shuffled deck of eighty cards, desk
// groups drawn from it, and hands that are either plain random or one card away from a split
// into groups, so that ting cards and complete hands both come up often.

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace phz::reference {

struct Deal {
    std::vector<int> hand;
    std::vector<std::vector<int>> front;
    std::vector<std::vector<int>> back;
    int line = 0;
};

class DealMaker {
public:
    explicit DealMaker(unsigned seed) : rng_(seed) {}

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Takes the cards from the deck when all are there.
    bool take(const std::vector<int>& cards) {
        std::array<int, 21> need{};
        for (int c : cards) ++need[c];
        for (int v = 1; v <= 20; ++v) {
            if (need[v] > deck_[v]) return false;
        }
        for (int v = 1; v <= 20; ++v) deck_[v] -= need[v];
        return true;
    }

    std::vector<int> randomGroup() {
        const int v = uniform(1, 20);
        const int small = (v - 1) % 10 + 1;
        const int base = v > 10 ? 10 : 0;
        switch (uniform(0, 6)) {
            case 0:
                return {v, v, v};
            case 1:
                return {v, v, v, v};
            case 2:
                return small <= 8 ? std::vector<int>{v, v + 1, v + 2} : std::vector<int>{v - 2, v - 1, v};
            case 3:
                return {base + 2, base + 7, base + 10};
            case 4:
                return {small, small, small + 10};
            case 5:
                return {small, small + 10, small + 10};
            default:
                return {v, v};
        }
    }

    // A full deck again, for deals built by hand from take and randomHand.
    void newDeck() { deck_.fill(4); }

    Deal next() {
        newDeck();
        Deal d;
        const int fronts = uniform(0, 3);
        for (int i = 0; i < fronts; ++i) {
            auto g = randomGroup();
            if (g.size() >= 3 && take(g)) d.front.push_back(g);
        }
        const int backs = uniform(0, 2);
        for (int i = 0; i < backs; ++i) {
            const int v = uniform(1, 20);
            std::vector<int> g(static_cast<std::size_t>(uniform(3, 4)), v);
            if (take(g)) d.back.push_back(g);
        }
        const int target = uniform(2, 20);
        if (uniform(0, 3) == 0) {
            randomHand(d.hand, target);
        } else {
            groupedHand(d.hand, target);
        }
        d.line = uniform(0, 15);
        return d;
    }

    void randomHand(std::vector<int>& hand, int size) {
        for (int tries = 0; static_cast<int>(hand.size()) < size && tries < 400; ++tries) {
            const int v = uniform(1, 20);
            if (take({v})) hand.push_back(v);
        }
    }

    // Groups until the size is reached, then one card less: a ready hand more often than not.
    void groupedHand(std::vector<int>& hand, int size) {
        for (int tries = 0; static_cast<int>(hand.size()) < size + 1 && tries < 60; ++tries) {
            auto g = randomGroup();
            if (take(g)) hand.insert(hand.end(), g.begin(), g.end());
        }
        if (uniform(0, 4) != 0 && !hand.empty())
            hand.erase(hand.begin() + uniform(0, static_cast<int>(hand.size()) - 1));
        std::shuffle(hand.begin(), hand.end(), rng_);
    }

private:
    std::mt19937 rng_;
    std::array<int, 21> deck_{};
};

}  // namespace phz::reference
