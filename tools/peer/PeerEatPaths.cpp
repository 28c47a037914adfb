/*
 * Turns the tree of chi options found for a card into flat ways, and converts ways to and from the
 * card list of an answer. Each function works only on its arguments. A way read by parse() can be
 * held against one from of() or first() with same(), which ignores card order inside a group.
 */
#include "peer/PeerEatPaths.h"

#include <algorithm>

#include "phz/rules/model/EatCardSearch.h"

namespace peer {
namespace {

phz::EatCardSearch::Counts countsOf(const PeerSeat::Counts& hand) {
    phz::EatCardSearch::Counts c{};
    for (int v = 1; v <= 20; ++v) c[v] = hand[v];
    return c;
}

// Depth first, with one path shared by all levels: each option is pushed, followed down, then
// popped, so its siblings start from the same prefix. Only an option with nothing below it
// completes a way and is copied out.
void walk(const std::vector<phz::EatOption>& options, PeerEatPaths::Path& path, std::vector<PeerEatPaths::Path>& out) {
    for (const phz::EatOption& o : options) {
        path.push_back(o.eat);
        if (o.xiahuo.empty()) {
            out.push_back(path);
        } else {
            walk(o.xiahuo, path, out);
        }
        path.pop_back();
    }
}

PeerEatPaths::Group sorted(PeerEatPaths::Group g) {
    std::sort(g.begin(), g.end());
    return g;
}

}  // namespace

std::vector<PeerEatPaths::Path> PeerEatPaths::of(int card, const PeerSeat::Counts& hand) {
    std::vector<Path> out;
    Path path;
    walk(phz::EatCardSearch::find(card, countsOf(hand)), path, out);
    return out;
}

PeerEatPaths::Path PeerEatPaths::first(int card, const PeerSeat::Counts& hand) {
    Path path;
    std::vector<phz::EatOption> options = phz::EatCardSearch::find(card, countsOf(hand));
    // Points into options, which must therefore stay a named local until the loop ends. Taking the
    // front at each level gives the same way as the first one from of().
    const std::vector<phz::EatOption>* level = &options;
    while (!level->empty()) {
        path.push_back(level->front().eat);
        level = &level->front().xiahuo;
    }
    return path;
}

PeerEatPaths::Path PeerEatPaths::parse(const std::vector<int>& cards) {
    Path out;
    // n groups take 4n - 1 numbers, so 3, 7 and 11 fit, while an empty list does not. With 7,
    // index 3 must be 0 and the last group has no separator to check.
    if ((cards.size() + 1) % 4 != 0) return {};
    for (std::size_t i = 0; i < cards.size(); i += 4) {
        if (i + 3 < cards.size() && cards[i + 3] != 0) return {};
        out.push_back({cards[i], cards[i + 1], cards[i + 2]});
    }
    return out;
}

std::vector<int> PeerEatPaths::join(const Path& path) {
    std::vector<int> out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) out.push_back(0);
        out.insert(out.end(), path[i].begin(), path[i].end());
    }
    return out;
}

bool PeerEatPaths::same(const Path& a, const Path& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (sorted(a[i]) != sorted(b[i])) return false;
    }
    return true;
}

}  // namespace peer
