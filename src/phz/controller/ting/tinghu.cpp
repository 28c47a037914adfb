/*
 * Lists the cards that complete a hand, with the huXi and the groups each one gives. prepare folds
 * the hand, the desk triples and fours and the sweeps into one set of counts and scores the
 * special runs on the front desk apart. checkTing solves these counts as they are,
 * checkTingForPutCard once per possible discard after a single prepare. entriesOf filters and
 * sorts the cards, and entryOf turns a solver path back into hand and desk groups. The steps share
 * prep_, so nothing may be solved before prepare has returned true.
 */
#include "phz/controller/ting/tinghu.h"

#include "phz/controller/rule/ToskRule.h"
#include "phz/controller/ting/mingtang.h"
#include "phz/util/RuleLog.h"

#include <algorithm>

namespace phz {
namespace {

// Stops at a value outside 1 to 20 or at a fifth copy. The counts are then half filled, so callers
// give up on false.
bool addCards(TingSolver::Counts& counts, std::span<const int> cards) {
    for (int c : cards) {
        if (c < 1 || c > 20 || ++counts[static_cast<std::size_t>(c)] > 4) return false;
    }
    return true;
}

int countOf(const CardGroups& groups, int card) {
    int n = 0;
    for (const auto& g : groups) n += static_cast<int>(std::count(g.begin(), g.end(), card));
    return n;
}

bool holdsThreeOf(const CardGroups& groups, int card) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const CardGroup& g) { return g.size() == 3 && g.allEqual() && g.front() == card; });
}

// A re-formed four replaces, in the desk copy, the triple or four of its value that it grew from;
// an eaten run that merely starts with that value stays as it is.
void replaceKan(CardGroups& groups, const CardGroup& four) {
    for (auto& g : groups) {
        if ((g.size() == 3 || g.size() == 4) && g.allEqual() && g.front() == four.front()) g = four;
    }
}

std::string huTypeOf(const TingEntry& e, int line) {
    if (e.changeHuXi) {
        const int change = *e.changeHuXi;
        if ((change > 3 && e.huXi - 3 < line) || (change == 3 && e.huXi - 2 < line)) return "only_zimo";
        return "normal";
    }
    const int t = e.tingCard;
    // For example, three 5s in hand and 6 7 waiting for a 5: the triple is already there, and the
    // card goes into the run.
    if (holdsThreeOf(e.cards.deskBackCards, t) || holdsThreeOf(e.cards.handCards, t) ||
        countOf(e.cards.handCards, t) >= 3) {
        return "only_not_zimo";
    }
    return "normal";
}

constexpr const char* kTag = "tinghu";

bool& traceOn() {
    static bool on = false;
    return on;
}

void printTree(const std::string& indent, const std::string& label, const nlohmann::json& value) {
    if (!value.is_structured()) {
        RuleLog::print(kTag, indent + label + value.dump() + ",");
        return;
    }
    RuleLog::print(kTag, indent + label + "{");
    int index = 0;
    for (auto it = value.begin(); it != value.end(); ++it) {
        ++index;
        // Array items are numbered from 1.
        const std::string key = value.is_object() ? it.key() : "[" + std::to_string(index) + "]";
        printTree(indent + "  ", key + " = ", *it);
    }
    RuleLog::print(kTag, indent + (indent.empty() ? "}" : "},"));
}

}  // namespace

// Also switches the trace on for later checks.
void tinghu::showTable(const nlohmann::json& value) {
    printTree("", "", value);
    traceOn() = true;
}

bool tinghu::tracing() {
    return traceOn();
}

void tinghu::trace(const TingSolver::Counts& counts, const std::vector<TingEntry>& entries) {
    // A single 2 and a single 7 print as "counts: 2x1 7x1".
    std::string held = "counts:";
    for (int v = 1; v <= 20; ++v) {
        if (counts[static_cast<std::size_t>(v)] > 0)
            held += " " + std::to_string(v) + "x" + std::to_string(counts[static_cast<std::size_t>(v)]);
    }
    RuleLog::print(kTag, held);
    for (const auto& e : entries) {
        RuleLog::print(kTag, "ting " + std::to_string(e.tingCard) + " huXi " + std::to_string(e.huXi) + " " + e.huType +
                                 " hand " + nlohmann::json(e.cards.handCards).dump());
    }
}

bool tinghu::prepare(const Input& in) {
    prep_ = Prepared{};
    auto& p = prep_;
    if (!addCards(p.counts, in.hand)) return false;
    for (auto g : in.frontGroups) {
        g.sortAscending();
        if (g.size() == 3 && ToskRule::isSpecialShun(g)) p.frontHuXi += g.front() > 10 ? 6 : 3;
        // Front triples and fours go back into the counts so that the solver can grow a triple
        // into a four; the flag makes it score them lower.
        if ((g.size() == 3 || g.size() == 4) && g.allEqual()) {
            if (!addCards(p.counts, g)) return false;
            p.frontKan[static_cast<std::size_t>(g.front())] = true;
        }
        p.front.push_back(std::move(g));
    }
    for (const auto& g : in.backGroups) {
        // A sweep counts as its size of its first card.
        if (g.empty()) return false;
        const std::array<int, CardGroup::kCapacity> same{g.front(), g.front(), g.front(), g.front()};
        if (!addCards(p.counts, std::span<const int>(same.data(), g.size()))) return false;
        p.back[static_cast<std::size_t>(g.front())] = true;
    }
    // Reads the counts and the front groups, so it has to follow both loops.
    markExhausted(p);
    solver_.begin(p.frontKan);
    return true;
}

// The counts already hold the hand, the desk triples and fours and the sweeps; the eaten runs and
// mixed groups of the front desk hold further copies.
void tinghu::markExhausted(Prepared& p) {
    std::array<int, 21> held{};
    for (int v = 1; v <= 20; ++v) held[static_cast<std::size_t>(v)] = p.counts[static_cast<std::size_t>(v)];
    for (const auto& g : p.front) {
        if ((g.size() == 3 || g.size() == 4) && g.allEqual()) continue;
        for (int c : g) {
            if (c >= 1 && c <= 20) ++held[static_cast<std::size_t>(c)];
        }
    }
    // Two 5s in hand and two more in eaten runs make four, so 5 cannot be a ting card.
    for (int v = 1; v <= 20; ++v) p.exhausted[static_cast<std::size_t>(v)] = held[static_cast<std::size_t>(v)] >= 4;
}

// Needs a successful prepare. A discard outside 1 to 20 means none; any other value must be held.
TingSolver::Best tinghu::solveRaw(int discard) {
    TingSolver::Counts counts = prep_.counts;
    if (discard >= 1 && discard <= 20) --counts[static_cast<std::size_t>(discard)];
    return solver_.solve(counts);
}

std::vector<TingEntry> tinghu::checkTing(const Input& in) {
    if (!prepare(in)) return {};
    return entriesOf(in, prep_.counts);
}

std::map<int, std::vector<TingEntry>> tinghu::checkTingForPutCard(const Input& in) {
    std::map<int, std::vector<TingEntry>> result;
    if (!prepare(in)) return result;
    for (int v = 1; v <= 20; ++v) {
        const int held = prep_.counts[static_cast<std::size_t>(v)];
        if (held != 1 && held != 2) continue;  // three or four equal cards are never discarded
        TingSolver::Counts counts = prep_.counts;
        // The exhausted flags date from before the discard, so the discarded card still counts
        // among the four.
        --counts[static_cast<std::size_t>(v)];
        auto entries = entriesOf(in, counts);
        if (!entries.empty()) result.emplace(v, std::move(entries));
    }
    return result;
}

std::vector<TingEntry> tinghu::entriesOf(const Input& in, const TingSolver::Counts& counts) {
    const TingSolver::Best best = solver_.solve(counts);
    // A solver total of 3 with 12 from the front desk just reaches a line of 15.
    const auto reaches = [&](int i) {
        return best[static_cast<std::size_t>(i)] != TingSolver::kNone &&
               best[static_cast<std::size_t>(i)] + prep_.frontHuXi >= in.line;
    };
    // A complete hand that stays below the line does not end the check; its ting cards are still
    // listed.
    if (reaches(0)) return {};  // complete without another card
    std::array<int, 20> tings{};
    std::size_t n = 0;
    for (int t = 1; t <= 20; ++t) {
        if (reaches(t) && !prep_.exhausted[static_cast<std::size_t>(t)]) tings[n++] = t;
    }
    // Highest total first, then the lower card. The front desk's share is the same for all and
    // does not change the order.
    std::sort(tings.begin(), tings.begin() + static_cast<std::ptrdiff_t>(n), [&](int a, int b) {
        const auto ha = best[static_cast<std::size_t>(a)];
        const auto hb = best[static_cast<std::size_t>(b)];
        return ha != hb ? ha > hb : a < b;
    });
    std::vector<TingEntry> entries;
    if (n == 0) return entries;
    entries.reserve(n);
    // Bit t stands for card t, both here and in found.
    std::uint32_t wanted = 0;
    for (std::size_t i = 0; i < n; ++i) wanted |= 1u << tings[i];
    const std::uint32_t found = solver_.bestPaths(counts, wanted, paths_);
    for (std::size_t i = 0; i < n; ++i) {
        if (((found >> tings[i]) & 1) != 0)
            entries.push_back(entryOf(in, paths_[static_cast<std::size_t>(tings[i])], tings[i]));
    }
    mingtang::checkMingtang(entries, in.patterns);
    if (traceOn() && RuleLog::enabled()) trace(counts, entries);
    return entries;
}

TingEntry tinghu::entryOf(const Input& in, const TingSolver::Path& path, int tingCard) const {
    TingEntry e;
    e.tingCard = tingCard;
    e.huXi = prep_.frontHuXi;
    e.cards.deskFrontCards = prep_.front;
    e.cards.deskBackCards = in.backGroups;
    e.cards.handCards.reserve(static_cast<std::size_t>(path.count));
    for (int i = 0; i < path.count; ++i) {
        const auto& g = path.groups[static_cast<std::size_t>(i)];
        // The path also covers the desk triples, fours and sweeps, so their huXi is added here and
        // must not be in frontHuXi.
        e.huXi += g.huXi;
        std::array<int, CardGroup::kCapacity> taken{};
        std::copy(g.cards.begin(), g.cards.begin() + g.size, taken.begin());
        CardGroup cards(std::span<const int>(taken.data(), static_cast<std::size_t>(g.size)));
        if (g.replaced != 0) {
            // Two or three copies ahead of the gap, as in 5 5 0, mean that the card completes a
            // triple or four. If the value lies on the front desk, the solver has already used the
            // lower score and nothing is noted.
            if (g.size >= 3 && cards[0] == tingCard && cards[1] == tingCard &&
                !prep_.frontKan[static_cast<std::size_t>(tingCard)]) {
                e.changeHuXi = g.huXi;
            }
            *(std::find(std::make_reverse_iterator(cards.end()), std::make_reverse_iterator(cards.begin()), 0)) =
                tingCard;
        }
        const bool equal = cards.allEqual();
        const auto value = static_cast<std::size_t>(cards.front());
        // Groups of a value on the desk are not hand cards: a triple is already in the desk copy,
        // and a four takes its place there.
        const bool desk = equal && cards.size() >= 3 && (prep_.back[value] || prep_.frontKan[value]);
        if (!desk) {
            e.cards.handCards.push_back(cards);
        } else if (cards.size() == 4) {
            if (prep_.back[value]) replaceKan(e.cards.deskBackCards, cards);
            if (prep_.frontKan[value]) replaceKan(e.cards.deskFrontCards, cards);
        }
    }
    // Comes last because it reads the placed groups, the total and changeHuXi.
    e.huType = huTypeOf(e, in.line);
    return e;
}

}  // namespace phz
