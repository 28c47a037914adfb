#include "phz/rules/ting/mingtang.h"

#include "phz/rules/ToskRule.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace phz {
namespace {

// Red cards: 2, 7, 10 and their big twins. The patterns carry their own copy of the test; it is
// asked of every card of every winning hand, so it stays a bit lookup here.
constexpr std::uint32_t kRedCards = (1u << 2) | (1u << 7) | (1u << 10) | (1u << 12) | (1u << 17) | (1u << 20);
constexpr bool isRedCard(int c) {
    return c >= 0 && c <= 20 && ((kRedCards >> c) & 1) != 0;
}

// Three equal cards or, as an ascending list, one of the four special sequences.
bool isXiGroup(const CardGroup& g) {
    if (g.size() != 3) return false;
    if (g.allEqual()) return true;
    std::array<int, 3> s{g[0], g[1], g[2]};
    std::sort(s.begin(), s.end());
    return ToskRule::isSpecialShun(s);
}

// What the evaluators ask of one winning hand, counted once.
struct Facts {
    int red = 0;
    int big = 0;
    int small = 0;
    bool everyGroupEqual = true;
    bool threesAllXi = true;
    bool threesAllEqual = true;
    bool anyTwo = false;
    int redFours = 0;
    bool twinFours = false;
    bool noDesk = false;
    bool singleHandCard = false;
    bool backToBack = false;

    Facts(const TingCards& cards, int tingCard) {
        std::array<bool, 21> fours{};
        for (const CardGroups* part : {&cards.handCards, &cards.deskBackCards, &cards.deskFrontCards}) {
            for (const auto& g : *part) addGroup(g, fours);
        }
        for (int v = 1; v <= 10; ++v)
            twinFours = twinFours || (fours[static_cast<std::size_t>(v)] && fours[static_cast<std::size_t>(v + 10)]);
        noDesk = cards.deskFrontCards.empty() && cards.deskBackCards.empty();
        singleHandCard = cards.handCards.size() == 1 && cards.handCards.front().size() == 1;
        backToBack = markedPairOfTwins(cards.handCards, tingCard);
    }

    void addGroup(const CardGroup& g, std::array<bool, 21>& fours) {
        for (int c : g) {
            red += isRedCard(c) ? 1 : 0;
            (c > 10 ? big : small) += 1;
        }
        const bool equal = g.allEqual();
        everyGroupEqual = everyGroupEqual && equal;
        if (g.size() == 3) {
            threesAllXi = threesAllXi && isXiGroup(g);
            threesAllEqual = threesAllEqual && equal;
        }
        anyTwo = anyTwo || g.size() == 2;
        if (g.size() == 4) {
            redFours += isRedCard(g.front()) ? 1 : 0;
            if (equal && g.front() >= 1 && g.front() <= 20) fours[static_cast<std::size_t>(g.front())] = true;
        }
    }

    static bool markedPairOfTwins(const CardGroups& hand, int tingCard) {
        if (hand.size() > 2) return false;
        bool tingMarked = false;
        bool twinMarked = false;
        const int twin = ToskRule::twinOf(tingCard);
        for (const auto& g : hand) {
            const bool ownTriple =
                g.size() == 3 && std::all_of(g.begin(), g.end(), [&](int c) { return c == tingCard; });
            const int pairValue = g.size() == 2 && g[0] == g[1] ? g[0] : -1;
            tingMarked = tingMarked || ownTriple || pairValue == tingCard;
            twinMarked = twinMarked || (pairValue == twin && twin != 0);
        }
        return tingMarked && twinMarked;
    }
};

// The score of the pattern on this hand, or nothing when it is not found.
std::optional<int> scoreOf(const MingTangConfig& item, const Facts& f) {
    const int base = item.baseScore;
    const auto when = [&](bool found) { return found ? std::optional<int>(base) : std::nullopt; };
    switch (item.type) {
        case 3:
            return when(f.red == 1);
        case 4:
            if (item.accumulate) return f.red >= 10 ? std::optional<int>(base + f.red - 10) : std::nullopt;
            return when(f.red >= 10 && f.red <= 12);
        case 5:
            return when(f.red == 0);
        case 6:
            return when(f.everyGroupEqual);
        case 7:
            return f.big >= 18 ? std::optional<int>(base + (item.accumulate ? f.big - 18 : 0)) : std::nullopt;
        case 8:
            return f.small >= 16 ? std::optional<int>(base + (item.accumulate ? f.small - 16 : 0)) : std::nullopt;
        case 10:
            return when(f.noDesk);
        case 11:
            return when(f.threesAllXi);
        case 12:
            return f.redFours > 0 ? std::optional<int>(2 * f.redFours) : std::nullopt;
        case 13:
            return when(f.singleHandCard);
        case 15:
            return when(f.twinFours);
        case 16:
            return when(!f.anyTwo && f.threesAllXi);
        case 17:
            return when(f.threesAllXi && f.anyTwo);
        case 18:
            return when(f.red == 4 || f.red == 7);
        case 19:
            return when(f.backToBack);
        case 20:
            return when(f.red >= 13);
        case 21:
            return when(f.threesAllEqual && (f.red == 11 || f.red == 12));
        case 22:
            return when(f.threesAllEqual && f.red == 0);
        case 23:
            return when(f.threesAllEqual && f.red >= 13);
        case 24:
            return when(f.red >= 13);
        default:
            return std::nullopt;  // 1, 2, 9 and 14 are found by the server alone
    }
}

// The patterns found, gathered in `scratch` (reused from entry to entry) and copied out at their
// number, so that each entry's list is allocated once: a put phase evaluates every pattern for
// every entry it returns.
std::vector<MingTangHit> found(const std::vector<MingTangConfig>& configuration, const Facts& facts,
                               std::vector<MingTangHit>& scratch) {
    scratch.clear();
    for (const auto& item : configuration) {
        if (auto score = scoreOf(item, facts)) scratch.push_back({*score, item.name});
    }
    return {scratch.begin(), scratch.end()};
}

}  // namespace

void mingtang::checkMingtang(std::vector<TingHand>& entries, const std::vector<MingTangConfig>& configuration) {
    if (configuration.empty()) {
        for (auto& e : entries) e.mingTangs.clear();
        return;
    }
    std::vector<MingTangHit> scratch;
    scratch.reserve(configuration.size());
    for (auto& e : entries) e.mingTangs = found(configuration, Facts(e.cards, e.tingCard), scratch);
}

std::optional<MingTangHit> mingtang::evaluate(const MingTangConfig& item, const TingCards& cards, int tingCard) {
    const auto score = scoreOf(item, Facts(cards, tingCard));
    if (!score) return std::nullopt;
    return MingTangHit{*score, item.name};
}

}  // namespace phz
