#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "phz/rules/ting/tinghu.h"

namespace peer {

// A group laid on a seat's desk and the decision type that laid it.
struct PeerDeskGroup {
    std::vector<int> cards;
    int type = 0;
};

// One seat's cards during a round: the hand as counts per value, the desk groups and the
// discard row. Every change bumps the version, so a search result can be kept until the seat's
// cards change again.
class PeerSeat {
public:
    using Counts = std::array<int, 21>;  // slot 0 unused

    const Counts& hand() const { return hand_; }
    int count(int value) const { return value >= 1 && value <= 20 ? hand_[value] : 0; }
    int handSize() const;
    // Ascending.
    std::vector<int> handCards() const;
    const std::vector<PeerDeskGroup>& desk() const { return desk_; }
    const std::vector<int>& discards() const { return discards_; }
    std::uint64_t version() const { return version_; }

    void take(int value, int copies = 1);
    // False (and nothing changed) when the hand lacks a card of `cards`.
    bool give(const std::vector<int>& cards);
    void lay(std::vector<int> cards, int type);
    // Adds the fourth card to desk group `index` and records the type that made the four.
    void extend(int index, int value, int type);
    void discard(int value);
    // The seat let a peng of `value` go by; a triple it later makes of that value is a chouwei,
    // laid with its first card shown.
    void passBump(int value) { passedBump_[value] = true; }
    bool passedBump(int value) const { return value >= 1 && value <= 20 && passedBump_[value]; }
    // A four of equal cards already lies on the desk, so the next four is a chongzhao.
    bool hasDeskFour() const;

    // The first desk group of three equal cards of `value` laid by one of the types in [from, to],
    // or -1.
    int deskTriple(int value, int from, int to) const;
    // A card the seat may play: one held once or twice (three or four of a value stay together).
    bool canPlay(int value) const { return count(value) == 1 || count(value) == 2; }
    bool hasPlayableCard() const;
    // The seat as the ready-hand search reads it: sweeps are the back groups, the rest the front.
    phz::tinghu::Input tingInput(int line, const std::vector<phz::MingTangConfig>& patterns) const;
    // The hu-xi of the desk groups.
    int deskHuXi() const;

private:
    Counts hand_{};
    std::vector<PeerDeskGroup> desk_;
    std::vector<int> discards_;
    std::array<bool, 21> passedBump_{};
    std::uint64_t version_ = 0;
};

}  // namespace peer
