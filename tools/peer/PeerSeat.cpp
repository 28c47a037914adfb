/*
 * Keeps a seat's cards as counts per value from 1 to 20 plus its desk groups, and converts them
 * into the input of the ready-hand search and into hu-xi. Changes to the hand or desk bump
 * version_, by which a caller can tell that an earlier search result no longer holds.
 */
#include "peer/PeerSeat.h"

#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"

namespace peer {

namespace DT = phz::enums::DECISION_TYPE;

int PeerSeat::handSize() const {
    int n = 0;
    for (int v = 1; v <= 20; ++v) n += hand_[v];
    return n;
}

std::vector<int> PeerSeat::handCards() const {
    std::vector<int> out;
    // Inserts each value as often as it is held: two 3s and one 5 give {3, 3, 5}.
    for (int v = 1; v <= 20; ++v) out.insert(out.end(), hand_[v], v);
    return out;
}

void PeerSeat::take(int value, int copies) {
    hand_[value] += copies;
    ++version_;
}

bool PeerSeat::give(const std::vector<int>& cards) {
    // Takes the cards from a copy, so a repeated card is counted properly: giving {3, 3} with a
    // single 3 in hand fails at the second one and leaves hand_ untouched.
    Counts left = hand_;
    for (int c : cards) {
        if (c < 1 || c > 20 || left[c] == 0) return false;
        --left[c];
    }
    hand_ = left;
    ++version_;
    return true;
}

void PeerSeat::lay(std::vector<int> cards, int type) {
    desk_.push_back({std::move(cards), type});
    ++version_;
}

void PeerSeat::extend(int index, int value, int type) {
    // `index` is not checked; it has to come from a search of the current desk, such as
    // deskTriple.
    desk_[index].cards.push_back(value);
    desk_[index].type = type;
    ++version_;
}

void PeerSeat::discard(int value) {
    // version_ stays as it is, since tingInput reads the hand and the desk but not the discard
    // row.
    discards_.push_back(value);
}

int PeerSeat::deskTriple(int value, int from, int to) const {
    for (std::size_t i = 0; i < desk_.size(); ++i) {
        const PeerDeskGroup& g = desk_[i];
        // Both ends of the type range count. The size test leaves out a triple that extend() has
        // already made into a four.
        if (g.type >= from && g.type <= to && g.cards.size() == 3 && phz::ToskRule::isThree(g.cards) &&
            g.cards[0] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PeerSeat::hasDeskFour() const {
    for (const PeerDeskGroup& g : desk_) {
        if (g.cards.size() == 4) return true;
    }
    return false;
}

bool PeerSeat::hasPlayableCard() const {
    for (int v = 1; v <= 20; ++v) {
        if (canPlay(v)) return true;
    }
    return false;
}

phz::tinghu::Input PeerSeat::tingInput(int line, const std::vector<phz::MingTangConfig>& patterns) const {
    phz::tinghu::Input in;
    in.hand = handCards();
    in.line = line;
    in.patterns = patterns;
    for (const PeerDeskGroup& g : desk_) {
        // A four laid down by a chongzhao is still part of the hand.
        if (g.type == DT::LCARDSTODES) {
            in.hand.insert(in.hand.end(), g.cards.begin(), g.cards.end());
            continue;
        }
        const bool sweep = g.type >= DT::SWEEP && g.type <= DT::SWEEP_ALL_D;
        (sweep ? in.backGroups : in.frontGroups).emplace_back(std::span<const int>(g.cards));
    }
    return in;
}

int PeerSeat::deskHuXi() const {
    int total = 0;
    for (const PeerDeskGroup& g : desk_) total += phz::ToskRule::getCardsHuCount(g.cards, g.type);
    return total;
}

}  // namespace peer
