/*
 * Classifies small groups of cards and prices them in hu-xi. getCardsHuCount chains the work:
 * getCardsHuType sorts a copy of the group, getCardType names its shape, the decision type and
 * card size pick the hu kind, and huCountOfKind turns that kind into a number. Values 1 to 10 are
 * small and 11 to 20 their big twins, so 3 pairs with 13. Nothing is stored between calls, and a
 * group of no known shape becomes OHTER, which earns 0.
 */
#include "phz/rules/ToskRule.h"

#include "phz/rules/PHZEnums.h"

#include <algorithm>
#include <array>

namespace phz {
namespace {

// Groups have at most four cards; a longer list is no kind at all, so only its length matters.
struct Sorted {
    std::array<int, 4> v{};
    std::size_t n = 0;
    bool tooLong = false;

    // A list over the limit is refused before the copy, which would otherwise write past the
    // array; n stays 0 then, so getCardType tests tooLong first.
    explicit Sorted(std::span<const int> cards) {
        if (cards.size() > v.size()) {
            tooLong = true;
            return;
        }
        n = cards.size();
        std::copy(cards.begin(), cards.end(), v.begin());
        std::sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::span<const int> span() const { return {v.data(), n}; }
};

bool allEqual(std::span<const int> cards, std::size_t size) {
    if (cards.size() != size) return false;
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return c == cards.front(); });
}

using Kind = ToskRule::GROUP_HU_KIND;

Kind sized(Kind small, Kind big, int smallest) {
    return smallest > 10 ? big : small;
}

}  // namespace

bool ToskRule::isRed(int card) {
    const int n = card > 10 ? card - 10 : card;
    return card >= 1 && card <= 20 && (n == 2 || n == 7 || n == 10);
}

int ToskRule::twinOf(int card) {
    if (card < 1 || card > 20) return 0;
    return card > 10 ? card - 10 : card + 10;
}

bool ToskRule::isShunzi(std::span<const int> c) {
    if (c.size() != 3) return false;
    if (c[1] == c[0] + 1 && c[2] == c[1] + 1) return true;
    return (c[0] == 2 && c[1] == 7 && c[2] == 10) || (c[0] == 12 && c[1] == 17 && c[2] == 20);
}

// Stricter than isShunzi: of the plain runs only 1 2 3 and 11 12 13 count, so 4 5 6 is a sequence
// that earns nothing in getCardsHuType.
bool ToskRule::isSpecialShun(std::span<const int> c) {
    if (c.size() != 3) return false;
    const bool run = c[1] == c[0] + 1 && c[2] == c[1] + 1 && (c[0] == 1 || c[0] == 11);
    return run || (c[0] == 2 && c[1] == 7 && c[2] == 10) || (c[0] == 12 && c[1] == 17 && c[2] == 20);
}

bool ToskRule::isThree(std::span<const int> cards) {
    return allEqual(cards, 3);
}
bool ToskRule::isFour(std::span<const int> cards) {
    return allEqual(cards, 4);
}
bool ToskRule::isTwo(std::span<const int> cards) {
    return allEqual(cards, 2);
}

bool ToskRule::isGroupIllegal(std::span<const int> cards) {
    if (cards.empty() || cards.size() > 4) return true;
    // Up to three cards of any mix pass, because only a full column can hold a triple plus a
    // stranger.
    if (cards.size() < 4) return false;
    const Sorted s(cards);
    // Four cards of two values with one of them three times: either end holds the stranger.
    const bool lowStranger = s.v[0] != s.v[1] && s.v[1] == s.v[3];
    // Sorted, 5 3 3 3 reads 3 3 3 5: the first and third agree and the fourth differs. Two pairs
    // such as 3 3 5 5 meet neither test and stay legal.
    const bool highStranger = s.v[0] == s.v[2] && s.v[2] != s.v[3];
    return lowStranger || highStranger;
}

int ToskRule::getCardType(std::span<const int> cards) {
    const Sorted s(cards);
    if (s.tooLong) return CARD_TYPE::OHTER;
    const auto c = s.span();
    if (isFour(c)) return CARD_TYPE::FOUR;
    if (isThree(c)) return CARD_TYPE::THREE;
    if (isShunzi(c)) return CARD_TYPE::SHUNZI;
    if (isTwo(c)) return CARD_TYPE::TWO;
    return CARD_TYPE::OHTER;
}

ToskRule::GROUP_HU_KIND ToskRule::getCardsHuType(std::span<const int> cards, int decisionType) {
    namespace DT = enums::DECISION_TYPE;
    const Sorted s(cards);
    // After the sort a 0 among non-negative cards stands first, so one look at v[0] rules the
    // group out.
    if (s.tooLong || s.n == 0 || s.v[0] == 0) return Kind::OHTER;
    const auto c = s.span();
    const int smallest = s.v[0];
    switch (getCardType(c)) {
        case CARD_TYPE::FOUR:
            // The test is an inclusive numeric range, so it depends on the order of the
            // DECISION_TYPE values. Four 2s earn 6 inside it and 9 outside.
            return decisionType >= DT::OPEN_GEST_H && decisionType <= DT::OPEN_GEST_D_B
                       ? sized(Kind::KAIZHAOSML, Kind::KAIZHAOBIG, smallest)
                       : sized(Kind::SAOCHUANSML, Kind::SAOCHUANBIG, smallest);
        case CARD_TYPE::THREE:
            // Three 13s earn 3 when the decision is BUMP and 6 otherwise.
            return decisionType == DT::BUMP ? sized(Kind::PENGSML, Kind::PENGBIG, smallest)
                                            : sized(Kind::SAOSML, Kind::SAOBIG, smallest);
        case CARD_TYPE::SHUNZI:
            return isSpecialShun(c) ? sized(Kind::SHUNZISML, Kind::SHUNZIBIG, smallest) : Kind::OHTER;
        default:
            return Kind::OHTER;
    }
}

int ToskRule::huCountOfKind(GROUP_HU_KIND kind) {
    switch (kind) {
        case Kind::SHUNZISML:
            return 3;
        case Kind::SHUNZIBIG:
            return 6;
        case Kind::PENGSML:
            return 1;
        case Kind::PENGBIG:
            return 3;
        case Kind::SAOSML:
            return 3;
        case Kind::SAOBIG:
            return 6;
        case Kind::GUOSAOSML:
            return 3;
        case Kind::GUOSAOBIG:
            return 6;
        case Kind::KAIZHAOSML:
            return 6;
        case Kind::KAIZHAOBIG:
            return 9;
        case Kind::SAOCHUANSML:
            return 9;
        case Kind::SAOCHUANBIG:
            return 12;
        default:
            return 0;
    }
}

int ToskRule::getCardsHuCount(std::span<const int> cards, int decisionType) {
    return huCountOfKind(getCardsHuType(cards, decisionType));
}

}  // namespace phz
