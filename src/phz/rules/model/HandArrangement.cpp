/*
 * Splits a hand into columns greedily and orders the cards within a column. arrange runs the
 * Arranger steps over one shared table of counts: equal groups, pairs with a single twin, special
 * sequences, other sequences, then partials and leftovers. Each step removes what it groups, so an
 * earlier step has first claim on a card, and changing the order of the steps changes the columns.
 * The neighbours table drives the sequence steps, while columnOrder works separately on one group
 * at a time.
 */
#include "phz/rules/model/HandArrangement.h"

#include "phz/rules/ToskRule.h"

#include <algorithm>

namespace phz {
namespace {

using Pair = HandArrangement::Pair;
using Groups = HandArrangement::Groups;
using Counts = std::array<int, 21>;

// Each row lists the pairs that complete a sequence with its value. formSequences and firstPartner
// try them from the left, so the order within a row is a priority. No pair crosses from 10 to 11:
// 9 offers only 7 8 and 8 10.
constexpr Pair kN1[] = {{2, 3}};
constexpr Pair kN2[] = {{7, 10}, {1, 3}, {3, 4}};
constexpr Pair kN3[] = {{1, 2}, {2, 4}, {4, 5}};
constexpr Pair kN4[] = {{2, 3}, {3, 5}, {5, 6}};
constexpr Pair kN5[] = {{3, 4}, {4, 6}, {6, 7}};
constexpr Pair kN6[] = {{4, 5}, {5, 7}, {7, 8}};
constexpr Pair kN7[] = {{2, 10}, {5, 6}, {6, 8}, {8, 9}};
constexpr Pair kN8[] = {{6, 7}, {7, 9}, {9, 10}};
constexpr Pair kN9[] = {{7, 8}, {8, 10}};
constexpr Pair kN10[] = {{2, 7}, {8, 9}};
constexpr Pair kN11[] = {{12, 13}};
constexpr Pair kN12[] = {{17, 20}, {11, 13}, {13, 14}};
constexpr Pair kN13[] = {{11, 12}, {12, 14}, {14, 15}};
constexpr Pair kN14[] = {{12, 13}, {13, 15}, {15, 16}};
constexpr Pair kN15[] = {{13, 14}, {14, 16}, {16, 17}};
constexpr Pair kN16[] = {{14, 15}, {15, 17}, {17, 18}};
constexpr Pair kN17[] = {{12, 20}, {15, 16}, {16, 18}, {18, 19}};
constexpr Pair kN18[] = {{16, 17}, {17, 19}, {19, 20}};
constexpr Pair kN19[] = {{17, 18}, {18, 20}};
constexpr Pair kN20[] = {{12, 17}, {18, 19}};

const std::array<std::span<const Pair>, 21> kNeighbours{std::span<const Pair>{},
                                                        kN1,
                                                        kN2,
                                                        kN3,
                                                        kN4,
                                                        kN5,
                                                        kN6,
                                                        kN7,
                                                        kN8,
                                                        kN9,
                                                        kN10,
                                                        kN11,
                                                        kN12,
                                                        kN13,
                                                        kN14,
                                                        kN15,
                                                        kN16,
                                                        kN17,
                                                        kN18,
                                                        kN19,
                                                        kN20};

void sortHandOrder(std::vector<int>& cards) {
    std::sort(cards.begin(), cards.end(), HandArrangement::handOrder);
}

bool left(const Counts& counts, int v) {
    return v >= 0 && v <= 20 && counts[v] > 0;
}

// Step by step as the groups of each kind are formed; every list grows at its head.
struct Arranger {
    Counts counts{};
    Groups fours, triples, pairs, mixed, specials, sequences, partials, leftovers;

    explicit Arranger(std::span<const int> cards) {
        std::vector<int> sorted(cards.begin(), cards.end());
        sortHandOrder(sorted);
        for (int c : sorted) {
            // Values outside 0..20 are not counted and so appear in no group.
            if (c >= 0 && c <= 20) ++counts[c];
        }
    }

    static void pushFront(Groups& list, std::vector<int> group) { list.insert(list.begin(), std::move(group)); }

    void take(std::initializer_list<int> values) {
        for (int v : values) --counts[v];
    }

    // Walking upwards while inserting at the head leaves the highest value first: pairs of 3 and 8
    // are listed as 8 8, then 3 3. Singles stay in counts for the later steps.
    void formEquals() {
        for (int v = 0; v <= 20; ++v) {
            const int n = counts[v];
            if (n < 2 || n > 4) continue;
            pushFront(n == 4 ? fours : n == 3 ? triples : pairs, std::vector<int>(static_cast<std::size_t>(n), v));
            counts[v] = 0;
        }
    }

    void formMixed() {
        for (auto it = pairs.begin(); it != pairs.end();) {
            const int c = it->front();
            const int twin = ToskRule::twinOf(c);
            // A twin count of 1 means a true single, because formEquals has zeroed pairs, triples
            // and fours. A pair of 3s and a lone 13 become 13 3 3; the twin of 0 is 0, which the
            // first test excludes.
            if (twin != 0 && counts[twin] == 1) {
                take({twin});
                pushFront(mixed, {twin, c, c});
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    }

    void formSpecials() {
        // The order decides who gets a contested card: with 1 2 3 7 10 the 2 goes to 2 7 10, and 1
        // 2 3 is then not formed.
        static constexpr std::array<std::array<int, 3>, 4> kTries{{{2, 7, 10}, {12, 17, 20}, {1, 2, 3}, {11, 12, 13}}};
        for (const auto& s : kTries) {
            if (left(counts, s[0]) && left(counts, s[1]) && left(counts, s[2])) {
                take({s[0], s[1], s[2]});
                pushFront(specials, {s[0], s[1], s[2]});
            }
        }
    }

    void formSequences() {
        for (int k = 1; k <= 20; ++k) {
            for (const auto& [a, b] : HandArrangement::neighbours(k)) {
                // k is tested again for each pair, since a group formed a moment ago may have used
                // it up.
                if (!left(counts, k) || !left(counts, a) || !left(counts, b)) continue;
                take({k, a, b});
                std::vector<int> group{a, b, k};
                sortHandOrder(group);
                pushFront(sequences, std::move(group));
            }
        }
    }

    // One held half of a pair is enough: for 4, with no 2 or 3 held, a 5 is found through the pair
    // 3 5.
    int firstPartner(int k) const {
        for (const auto& [a, b] : HandArrangement::neighbours(k)) {
            if (left(counts, a)) return a;
            if (left(counts, b)) return b;
        }
        return -1;
    }

    // Singles 1 4 5 9 give the partial 4 5 and the leftover chunk 1 9. A twin is preferred to a
    // sequence partner, and unmatched cards gather in chunks of up to three.
    void formPartialsAndLeftovers() {
        std::vector<int> chunk;
        auto closeChunk = [&] {
            if (chunk.empty()) return;
            std::sort(chunk.begin(), chunk.end());
            leftovers.push_back(std::move(chunk));
            chunk.clear();
        };
        for (int k = 0; k <= 20; ++k) {
            if (counts[k] != 1) continue;
            const int twin = ToskRule::twinOf(k);
            if (twin != 0 && counts[twin] == 1) {
                take({k, twin});
                pushFront(partials, {k, twin});
            } else if (const int x = k >= 1 ? firstPartner(k) : -1; x > 0) {
                take({k, x});
                pushFront(partials, {std::min(k, x), std::max(k, x)});
            }
            if (counts[k] == 1) {
                if (chunk.size() == 3) closeChunk();
                chunk.push_back(k);
                counts[k] = 0;
            }
        }
        closeChunk();
    }

    Groups result() {
        Groups out;
        // This is the column order, not the order of forming: pairs are formed in the first step
        // but stand after the sequences. The groups are moved out, so the lists can be read only
        // once.
        for (Groups* list : {&fours, &triples, &mixed, &specials, &sequences, &pairs, &partials, &leftovers}) {
            for (auto& g : *list) out.push_back(std::move(g));
        }
        return out;
    }
};

bool isPairWithTwin(const std::vector<int>& c, int& pairValue, int& twinValue) {
    if (c.size() != 3) return false;
    // Tries each place as the odd card: 3 13 3 matches at i = 1, where the other two are both 3.
    // The c[i] != a test keeps triples out.
    for (int i = 0; i < 3; ++i) {
        const int a = c[(i + 1) % 3];
        const int b = c[(i + 2) % 3];
        if (a == b && c[i] != a && c[i] == ToskRule::twinOf(a)) {
            pairValue = a;
            twinValue = c[i];
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives 10 down to 0, then 20 down to 11; equal cards compare false, as std::sort requires.
bool HandArrangement::handOrder(int a, int b) {
    const bool smallA = a <= 10;
    const bool smallB = b <= 10;
    if (smallA != smallB) return smallA;
    return a > b;
}

std::span<const Pair> HandArrangement::neighbours(int card) {
    if (card < 1 || card > 20) return {};
    return kNeighbours[static_cast<std::size_t>(card)];
}

Groups HandArrangement::arrange(std::span<const int> cards) {
    Arranger a(cards);
    a.formEquals();
    a.formMixed();
    a.formSpecials();
    a.formSequences();
    a.formPartialsAndLeftovers();
    return a.result();
}

void HandArrangement::columnOrder(std::vector<int>& cards) {
    if (cards.size() >= 4) {
        // Expects the newest card at the end and brings it to the front, so 3 4 5 6 becomes 6 3 4
        // 5 and the rest keep their order. A repeated call rotates again.
        std::rotate(cards.begin(), cards.end() - 1, cards.end());
        return;
    }
    int pairValue = 0;
    int twinValue = 0;
    if (isPairWithTwin(cards, pairValue, twinValue)) {
        cards = {twinValue, pairValue, pairValue};
        return;
    }
    sortHandOrder(cards);
}

}  // namespace phz
