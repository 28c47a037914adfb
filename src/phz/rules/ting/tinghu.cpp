#include "phz/rules/ting/tinghu.h"

#include "phz/rules/RuleLog.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/ting/ColdStart.h"

#include <algorithm>
#include <bit>

namespace phz {
namespace {

PHZ_TING_EARLY_CODE bool addCards(TingSolver::Counts& counts, std::span<const int> cards) {
    for (int c : cards) {
        if (c < 1 || c > 20 || ++counts[static_cast<std::size_t>(c)] > 4) return false;
    }
    return true;
}

// The ting cards of `tings` into `order` by descending hu-xi, equal hu-xi by ascending card; their
// number. The cards are ordered before the entries are made: a few small values sort in a handful
// of instructions, where sorting the entries themselves runs kilobytes of code not yet cached.
PHZ_TING_SEARCH_CODE int orderTings(const TingSolver::Best& best, std::uint32_t tings,
                                    std::array<std::int8_t, 20>& order) {
    const auto before = [&](int a, int b) {
        const auto ha = best[static_cast<std::size_t>(a)];
        const auto hb = best[static_cast<std::size_t>(b)];
        return ha != hb ? ha > hb : a < b;
    };
    int n = 0;
    for (std::uint32_t bits = tings; bits != 0; bits &= bits - 1) {
        const int t = std::countr_zero(bits);
        int at = n++;
        for (; at > 0 && before(t, order[static_cast<std::size_t>(at - 1)]); --at) {
            order[static_cast<std::size_t>(at)] = order[static_cast<std::size_t>(at - 1)];
        }
        order[static_cast<std::size_t>(at)] = static_cast<std::int8_t>(t);
    }
    return n;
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
        const std::string key = value.is_object() ? it.key() : "[" + std::to_string(index) + "]";
        printTree(indent + "  ", key + " = ", *it);
    }
    RuleLog::print(kTag, indent + (indent.empty() ? "}" : "},"));
}

}  // namespace

void tinghu::showTable(const nlohmann::json& value) {
    printTree("", "", value);
    traceOn() = true;
}

bool tinghu::tracing() {
    return traceOn();
}

void tinghu::trace(const TingSolver::Counts& counts, const std::vector<TingEntry>& entries) {
    std::string held = "counts:";
    for (int v = 1; v <= 20; ++v) {
        if (counts[static_cast<std::size_t>(v)] > 0)
            held += " " + std::to_string(v) + "x" + std::to_string(counts[static_cast<std::size_t>(v)]);
    }
    RuleLog::print(kTag, held);
    for (const auto& e : entries) {
        std::string line = "ting " + std::to_string(e.tingCard) + " huXi " + std::to_string(e.huXi);
        line += " " + e.huType();
        line += " hand " + nlohmann::json(e.cards().handCards).dump();
        RuleLog::print(kTag, line);
    }
}

PHZ_TING_EARLY_CODE bool tinghu::countHeld(const Input& in, TingSolver::Counts& counts,
                                           std::array<bool, 21>& frontKan) {
    if (!addCards(counts, in.hand)) return false;
    for (const auto& g : in.frontGroups) {
        if ((g.size() == 3 || g.size() == 4) && g.allEqual()) {
            if (!addCards(counts, g)) return false;
            frontKan[static_cast<std::size_t>(g.front())] = true;
        }
    }
    for (const auto& g : in.backGroups) {
        // A sweep counts as its size of its first card.
        if (g.empty()) return false;
        const std::array<int, CardGroup::kCapacity> same{g.front(), g.front(), g.front(), g.front()};
        if (!addCards(counts, std::span<const int>(same.data(), g.size()))) return false;
    }
    return true;
}

PHZ_TING_SEARCH_CODE bool tinghu::prepare(const Input& in) {
    askForSolution(in);
    solutionReady_ = false;
    desk_.counts = {};
    desk_.frontKan = {};
    desk_.back = {};
    desk_.frontHuXi = 0;
    desk_.front.clear();
    TingDesk& desk = desk_;
    if (!countHeld(in, desk.counts, desk.frontKan)) return false;
    for (auto g : in.frontGroups) {
        g.sortAscending();
        if (g.size() == 3 && ToskRule::isSpecialShun(g)) desk.frontHuXi += g.front() > 10 ? 6 : 3;
        desk.front.push_back(std::move(g));
    }
    for (const auto& g : in.backGroups) desk.back[static_cast<std::size_t>(g.front())] = true;
    markExhausted(desk);
    desk.line = in.line;
    solver_->begin(desk.frontKan);
    return solver_->huXiCeiling(desk.counts) <= TingSolver::kMaxHuXi;
}

// Most hands are far from ready. They are told from their counts alone, worked out on the stack,
// before the call touches its working state: from cold, every table and line of code a call
// reaches costs it more than the whole test.
PHZ_TING_EARLY_CODE std::uint32_t tinghu::mayLeaveTing(const Input& in, bool withDiscard) {
    TingSolver::Counts counts{};
    std::array<bool, 21> frontKan{};
    if (!countHeld(in, counts, frontKan)) return 0;
    if (!withDiscard) {
        ColdStart::early();
        return TingSolver::mayBeReady(counts, frontKan, 0);
    }
    // Three or four equal cards are never discarded, nor is a card whose discard surely leaves
    // no ting. A hand told so from its counts alone needs no walk, nor the fetching of its code.
    const std::uint32_t hopeful = TingSolver::hopefulDiscards(counts);
    if (hopeful == 0) return 0;
    ColdStart::early();
    return TingSolver::mayBeReady(counts, frontKan, hopeful);
}

// The counts already hold the hand, the desk triples and fours and the sweeps; the eaten runs and
// mixed groups of the front desk hold further copies.
PHZ_TING_SEARCH_CODE void tinghu::markExhausted(TingDesk& desk) {
    std::array<int, 21> held{};
    for (int v = 1; v <= 20; ++v) held[static_cast<std::size_t>(v)] = desk.counts[static_cast<std::size_t>(v)];
    for (const auto& g : desk.front) {
        if ((g.size() == 3 || g.size() == 4) && g.allEqual()) continue;
        for (int c : g) {
            if (c >= 1 && c <= 20) ++held[static_cast<std::size_t>(c)];
        }
    }
    for (int v = 1; v <= 20; ++v) desk.exhausted[static_cast<std::size_t>(v)] = held[static_cast<std::size_t>(v)] >= 4;
}

TingSolver::Best tinghu::solveRaw(int discard) {
    TingSolver::Counts counts = desk_.counts;
    if (discard >= 1 && discard <= 20) --counts[static_cast<std::size_t>(discard)];
    return solver_->solve(counts);
}

tinghu::~tinghu() {
    TingSolution::drop(solution_);
}

PHZ_TING_EARLY_CODE std::vector<TingEntry> tinghu::checkTing(const Input& in) {
    if (mayLeaveTing(in, false) == 0 || !prepare(in)) return {};
    return entriesOf(in, 0, desk_.counts);
}

PHZ_TING_EARLY_CODE std::map<int, std::vector<TingEntry>> tinghu::checkTingForPutCard(const Input& in) {
    std::map<int, std::vector<TingEntry>> result;
    const std::uint32_t discards = mayLeaveTing(in, true);
    if (discards == 0 || !prepare(in)) return result;
    const TingSolver::Counts& held = desk_.counts;
    for (std::uint32_t bits = discards; bits != 0; bits &= bits - 1) {
        const int v = std::countr_zero(bits);
        TingSolver::Counts counts = held;
        --counts[static_cast<std::size_t>(v)];
        auto entries = entriesOf(in, v, counts);
        if (!entries.empty()) result.emplace(v, std::move(entries));
    }
    return result;
}

// The first entry of a call reads the room's patterns, compares them with those of the last call
// and resets the last solution: asked for before the search, they are there when it ends.
PHZ_TING_SEARCH_CODE void tinghu::askForSolution(const Input& in) const {
    ColdStart::askFor(in.patterns.data(), in.patterns.size() * sizeof(MingTangConfig));
    if (patterns_) ColdStart::askFor(patterns_->data(), patterns_->size() * sizeof(MingTangConfig));
    if (solution_) ColdStart::askFor(solution_, sizeof(TingSolution));
}

// The solution of the last call is taken over when no entry holds it any more: the entries of a
// turn are usually dropped before the next search.
PHZ_TING_SEARCH_CODE void tinghu::openSolution(const Input& in) {
    // A room keeps its patterns for many turns: compared, they need no copy.
    if (!patterns_ || *patterns_ != in.patterns) {
        patterns_ = std::make_shared<const std::vector<MingTangConfig>>(in.patterns);
    }
    if (solution_ && solution_->holders() == 1) {
        solution_->reset(desk_, in.backGroups, patterns_, solver_);
    } else {
        TingSolution::drop(solution_);
        solution_ = TingSolution::share(new TingSolution(desk_, in.backGroups, patterns_, solver_));
    }
    solutionReady_ = true;
}

PHZ_TING_SEARCH_CODE std::vector<TingEntry> tinghu::entriesOf(const Input& in, int discard,
                                                              const TingSolver::Counts& counts) {
    const TingDesk& desk = desk_;
    std::vector<TingEntry> entries;
    if (solver_->huXiCeiling(counts) + desk.frontHuXi < desk.line) return entries;
    const TingSolver::Best best = solver_->solve(counts);
    const auto reaches = [&](int i) {
        return best[static_cast<std::size_t>(i)] != TingSolver::kNone &&
               best[static_cast<std::size_t>(i)] + desk.frontHuXi >= desk.line;
    };
    if (reaches(0)) return entries;  // complete without another card
    std::uint32_t tings = 0;
    for (int t = 1; t <= 20; ++t) {
        if (reaches(t) && !desk.exhausted[static_cast<std::size_t>(t)]) tings |= 1u << t;
    }
    if (tings == 0) return entries;
    if (!solutionReady_) openSolution(in);
    std::array<std::int8_t, 20> order{};
    const int n = orderTings(best, tings, order);
    entries.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int t = order[static_cast<std::size_t>(i)];
        entries.emplace_back(t, best[static_cast<std::size_t>(t)] + desk.frontHuXi, solution_, discard);
    }
    solution_->addDiscard(discard, counts, tings);
    if (traceOn() && RuleLog::enabled()) trace(counts, entries);
    return entries;
}

}  // namespace phz
