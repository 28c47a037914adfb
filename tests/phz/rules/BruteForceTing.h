#pragma once

// A slow, plain reference for the ready-hand search, written apart from the real one: for every
// possible ting card it adds that card as one free extra card and tries every partition of the
// hand plus the re-formed desk triples and fours into the allowed groups. A card of which the
// player holds all four copies (hand, every desk group, and a card just discarded) cannot come and
// is no ting card.

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace phz::reference {

struct TingReference {
    // The best total hu-xi of each ting card that reaches the line; empty when there is none or
    // when the hand is already complete with a total on the line.
    std::map<int, int> best;
    bool complete = false;
    // Cards that would complete the hand on the line but of which the player holds all four.
    std::vector<int> noCopyLeft;
};

namespace detail {

struct Template {
    std::array<int, 4> values{};
    int size = 0;
    int huXi(const std::array<bool, 21>& frontKan) const {
        const int v = values[0];
        const bool big = v > 10;
        const bool equal = values[1] == v && values[size - 1] == v;
        if (equal && size == 4) return frontKan[v] ? (big ? 9 : 6) : (big ? 12 : 9);
        if (equal && size == 3) return frontKan[v] ? (big ? 3 : 1) : (big ? 6 : 3);
        if (size == 3) {
            const std::array<int, 3> s{values[0], values[1], values[2]};
            if (s == std::array<int, 3>{1, 2, 3} || s == std::array<int, 3>{2, 7, 10}) return 3;
            if (s == std::array<int, 3>{11, 12, 13} || s == std::array<int, 3>{12, 17, 20}) return 6;
        }
        return 0;
    }
    bool isPair() const { return size == 2; }
    bool isFour() const { return size == 4; }
    int multiplicity(int x) const {
        int n = 0;
        for (int i = 0; i < size; ++i) n += values[i] == x ? 1 : 0;
        return n;
    }
    bool sameValue() const {
        for (int i = 1; i < size; ++i) {
            if (values[i] != values[0]) return false;
        }
        return true;
    }
};

inline const std::vector<Template>& templates() {
    static const std::vector<Template> all = [] {
        std::vector<Template> t;
        for (int v = 1; v <= 20; ++v) {
            t.push_back({{v, v, 0, 0}, 2});
            t.push_back({{v, v, v, 0}, 3});
            t.push_back({{v, v, v, v}, 4});
            if (v % 10 >= 1 && v % 10 <= 8) t.push_back({{v, v + 1, v + 2, 0}, 3});
            if (v <= 10) {
                t.push_back({{v, v, v + 10, 0}, 3});
                t.push_back({{v, v + 10, v + 10, 0}, 3});
            }
        }
        t.push_back({{2, 7, 10, 0}, 3});
        t.push_back({{12, 17, 20, 0}, 3});
        return t;
    }();
    return all;
}

struct Partitioner {
    std::array<int, 21> original{};
    std::array<int, 21> left{};
    std::array<bool, 21> frontKan{};
    int star = 0;  // the free extra card, 0 for none
    bool starLeft = false;
    int best = -1;

    void run(int pairs, int fours, int huXi) {
        int anchor = 1;
        while (anchor <= 20 && left[anchor] == 0) ++anchor;
        if (anchor > 20) {
            const bool ok = (pairs == 0 && fours == 0) || (pairs == 1 && fours >= 1);
            if (!starLeft && ok && huXi > best) best = huXi;
            return;
        }
        for (const Template& t : templates()) {
            if (t.multiplicity(anchor) == 0 || (t.isPair() && pairs == 1)) continue;
            tryTemplate(t, anchor, false, pairs, fours, huXi);
            if (starLeft && t.multiplicity(star) > 0) tryTemplate(t, anchor, true, pairs, fours, huXi);
        }
    }

    // Three or four equal cards of the hand are never split: they only form their own group.
    bool allowed(const Template& t, int x, int need) const {
        if (left[x] < need) return false;
        if (original[x] >= 3) return t.sameValue() && need == original[x] && left[x] == original[x];
        return true;
    }

    void tryTemplate(const Template& t, int anchor, bool useStar, int pairs, int fours, int huXi) {
        std::array<int, 21> need{};
        for (int i = 0; i < t.size; ++i) ++need[t.values[i]];
        if (useStar) --need[star];
        if (need[anchor] == 0) return;
        for (int x = 1; x <= 20; ++x) {
            if (need[x] > 0 && !allowed(t, x, need[x])) return;
        }
        for (int x = 1; x <= 20; ++x) left[x] -= need[x];
        if (useStar) starLeft = false;
        run(pairs + (t.isPair() ? 1 : 0), fours + (t.isFour() ? 1 : 0), huXi + t.huXi(frontKan));
        if (useStar) starLeft = true;
        for (int x = 1; x <= 20; ++x) left[x] += need[x];
    }
};

}  // namespace detail

inline TingReference bruteForceTing(const std::vector<int>& hand, const std::vector<std::vector<int>>& front,
                                    const std::vector<std::vector<int>>& back, int line, int discarded = 0) {
    std::array<int, 21> copies{};
    for (int c : hand) copies[c] += 1;
    for (const auto& g : front) {
        for (int c : g) copies[c] += 1;
    }
    for (const auto& g : back) copies[g.front()] += static_cast<int>(g.size());
    if (discarded != 0) copies[discarded] += 1;
    detail::Partitioner p;
    int frontHuXi = 0;
    auto add = [&](int card, int n) {
        if (card >= 1 && card <= 20) p.original[card] += n;
    };
    for (int c : hand) add(c, 1);
    for (const auto& g : front) {
        const bool equal = (g.size() == 3 || g.size() == 4) &&
                           std::count(g.begin(), g.end(), g.front()) == static_cast<long>(g.size());
        if (equal) {
            add(g.front(), static_cast<int>(g.size()));
            p.frontKan[g.front()] = true;
        }
        if (g.size() == 3) {
            std::array<int, 3> s{g[0], g[1], g[2]};
            std::sort(s.begin(), s.end());
            if (s == std::array<int, 3>{1, 2, 3} || s == std::array<int, 3>{2, 7, 10}) frontHuXi += 3;
            if (s == std::array<int, 3>{11, 12, 13} || s == std::array<int, 3>{12, 17, 20}) frontHuXi += 6;
        }
    }
    for (const auto& g : back) add(g.front(), static_cast<int>(g.size()));
    TingReference out;
    for (int star = 0; star <= 20; ++star) {
        p.left = p.original;
        p.star = star;
        p.starLeft = star != 0;
        p.best = -1;
        p.run(0, 0, 0);
        if (p.best < 0 || p.best + frontHuXi < line) continue;
        if (star == 0) {
            out.complete = true;
            out.best.clear();
            return out;
        }
        if (copies[star] >= 4) {
            out.noCopyLeft.push_back(star);
        } else {
            out.best[star] = p.best + frontHuXi;
        }
    }
    return out;
}

// The put phase by brute force: for every value held once or twice (counting the re-formed desk
// triples and fours), the ting cards left after discarding one of it.
inline std::map<int, std::map<int, int>> bruteForcePutPhase(const std::vector<int>& hand,
                                                            const std::vector<std::vector<int>>& front,
                                                            const std::vector<std::vector<int>>& back, int line) {
    std::map<int, int> held;
    for (int c : hand) ++held[c];
    for (const auto& g : front) {
        if (g.size() >= 3 && std::count(g.begin(), g.end(), g.front()) == static_cast<long>(g.size()))
            held[g.front()] += 3;
    }
    for (const auto& g : back) held[g.front()] += 3;
    std::map<int, std::map<int, int>> out;
    for (const auto& [card, n] : held) {
        if (n > 2) continue;
        auto rest = hand;
        rest.erase(std::find(rest.begin(), rest.end(), card));
        auto r = bruteForceTing(rest, front, back, line, card);
        if (!r.best.empty()) out[card] = std::move(r.best);
    }
    return out;
}

}  // namespace phz::reference
