#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <vector>

namespace phz {

// A group of at most four card values kept in place, so lists of groups cost one allocation.
class CardGroup {
public:
    static constexpr std::size_t kCapacity = 4;

    CardGroup() = default;
    CardGroup(std::initializer_list<int> cards);
    // A longer list is a programming error; its cards past the fourth are not kept.
    explicit CardGroup(std::span<const int> cards);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int* data() const { return cards_.data(); }
    int* data() { return cards_.data(); }
    const int* begin() const { return cards_.data(); }
    const int* end() const { return cards_.data() + size_; }
    int* begin() { return cards_.data(); }
    int* end() { return cards_.data() + size_; }
    int front() const { return cards_[0]; }
    int operator[](std::size_t i) const { return cards_[i]; }
    int& operator[](std::size_t i) { return cards_[i]; }
    std::vector<int> toVector() const { return {begin(), end()}; }
    // True for a non-empty group of one value. Inline: the search asks it of every group it builds.
    bool allEqual() const {
        for (std::size_t i = 1; i < size_; ++i) {
            if (cards_[i] != cards_[0]) return false;
        }
        return size_ > 0;
    }
    void sortAscending();

    bool operator==(const CardGroup& other) const;

private:
    std::array<int, kCapacity> cards_{};
    std::uint8_t size_ = 0;
};

using CardGroups = std::vector<CardGroup>;

CardGroups toCardGroups(const std::vector<std::vector<int>>& lists);
std::ostream& operator<<(std::ostream& os, const CardGroup& group);

}  // namespace phz
