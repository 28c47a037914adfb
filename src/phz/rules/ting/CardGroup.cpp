/*
 * Fills, sorts, compares and prints small groups of card values in a fixed array, where size_
 * tells how many slots count.
 */
#include "phz/rules/ting/CardGroup.h"

#include <algorithm>
#include <cassert>
#include <ostream>
#include <utility>

namespace phz {

CardGroup::CardGroup(std::initializer_list<int> cards) : CardGroup(std::span<const int>(cards.begin(), cards.size())) {}

CardGroup::CardGroup(std::span<const int> cards) {
    assert(cards.size() <= kCapacity);
    // Where asserts are compiled out, this clamp keeps the copy inside the array: of six cards the
    // first four stay.
    size_ = static_cast<std::uint8_t>(std::min(cards.size(), kCapacity));
    std::copy(cards.begin(), cards.begin() + size_, cards_.begin());
}

void CardGroup::sortAscending() {
    // At most four cards: an insertion sort, without the general sort's fixed-size stages.
    for (std::size_t i = 1; i < size_; ++i) {
        // From 7, 3, 5 the passes make 3, 7, 5 and then 3, 5, 7.
        for (std::size_t j = i; j > 0 && cards_[j - 1] > cards_[j]; --j) std::swap(cards_[j - 1], cards_[j]);
    }
}

bool CardGroup::operator==(const CardGroup& other) const {
    // Order counts, so {1, 2} and {2, 1} differ until both are sorted.
    return std::equal(begin(), end(), other.begin(), other.end());
}

CardGroups toCardGroups(const std::vector<std::vector<int>>& lists) {
    CardGroups out;
    out.reserve(lists.size());
    for (const auto& l : lists) out.emplace_back(std::span<const int>(l));
    return out;
}

std::ostream& operator<<(std::ostream& os, const CardGroup& group) {
    os << '{';
    for (std::size_t i = 0; i < group.size(); ++i) os << (i == 0 ? "" : ", ") << group[i];
    return os << '}';
}

}  // namespace phz
