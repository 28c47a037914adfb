#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "peer/PeerSeat.h"
#include "phz/rules/ting/TingEntry.h"
#include "phz/rules/ting/tinghu.h"

namespace peer {

// Whether a seat wins with a card, by the rules core's ready-hand search. This is the one place
// the peer runs that search. A seat's entries are kept until its cards change, so the search runs
// once per change of a seat, not once per card offered to it.
class PeerHuCheck {
public:
    PeerHuCheck(int line, std::vector<phz::MingTangConfig> patterns);

    // The winning hand `seat` makes with `card`; `selfDrawn` when the seat drew the card itself
    // (some wins are only allowed on the own draw, others only on someone else's card).
    std::optional<phz::TingEntry> winWith(int index, const PeerSeat& seat, int card, bool selfDrawn);
    int line() const { return line_; }
    std::uint64_t searches() const { return searches_; }

private:
    struct Kept {
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<phz::TingEntry> entries;
    };

    const std::vector<phz::TingEntry>& entriesOf(int index, const PeerSeat& seat);

    int line_;
    std::vector<phz::MingTangConfig> patterns_;
    phz::tinghu search_;
    std::vector<Kept> kept_;
    std::uint64_t searches_ = 0;
};

}  // namespace peer
