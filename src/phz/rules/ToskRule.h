#pragma once

#include <span>

namespace phz {

// Group kinds. Hand columns of kind THREE or FOUR are locked, which the hand model tests as
// "kind below THREE", so the order of the values matters.
namespace CARD_TYPE {
inline constexpr int OHTER = 1;  // sic: the system's own spelling
inline constexpr int TWO = 2;
inline constexpr int SHUNZI = 3;
inline constexpr int THREE = 4;
inline constexpr int FOUR = 5;
}  // namespace CARD_TYPE

// The rule table for groups of cards: kinds, legality of a hand column and the hu-xi a desk
// group earns. Stateless; every function leaves its input alone.
class ToskRule {
public:
    // Hu kind of a desk group; the hu-xi of each is given by huCountOfKind.
    enum class GROUP_HU_KIND {
        SHUNZINORMAL = 1,
        SHUNZISML = 2,
        SHUNZIBIG = 3,
        PENGSML = 4,
        PENGBIG = 5,
        SAOSML = 6,
        SAOBIG = 7,
        GUOSAOSML = 8,
        GUOSAOBIG = 9,
        KAIZHAOSML = 10,
        KAIZHAOBIG = 11,
        SAOCHUANSML = 12,
        SAOCHUANBIG = 13,
        OHTER = -1,
    };

    // Red cards: 2, 7, 10 and their big twins.
    static bool isRed(int card);
    // The same number in the other size; 0 for a value outside 1..20.
    static int twinOf(int card);

    // The two sequence tests expect the ascending order.
    static bool isShunzi(std::span<const int> cards);
    static bool isSpecialShun(std::span<const int> cards);
    static bool isThree(std::span<const int> cards);
    static bool isFour(std::span<const int> cards);
    static bool isTwo(std::span<const int> cards);
    // Empty, longer than four, or a triple with one stranger.
    static bool isGroupIllegal(std::span<const int> cards);

    // These sort a copy first, so any order is accepted.
    static int getCardType(std::span<const int> cards);
    static GROUP_HU_KIND getCardsHuType(std::span<const int> cards, int decisionType);
    static int getCardsHuCount(std::span<const int> cards, int decisionType);
    static int huCountOfKind(GROUP_HU_KIND kind);
};

}  // namespace phz
