/*
 * Looks a card up among a seat's kept winning entries, searching again only when the seat's
 * version differs from the kept one. The reference entriesOf returns lasts until kept_ grows or
 * that seat is searched again.
 */
#include "peer/PeerHuCheck.h"

namespace peer {

PeerHuCheck::PeerHuCheck(int line, std::vector<phz::MingTangConfig> patterns)
    : line_(line), patterns_(std::move(patterns)) {}

const std::vector<phz::TingEntry>& PeerHuCheck::entriesOf(int index, const PeerSeat& seat) {
    if (static_cast<int>(kept_.size()) <= index) kept_.resize(index + 1);
    Kept& k = kept_[index];
    if (k.version != seat.version()) {
        k.entries = search_.checkTing(seat.tingInput(line_, patterns_));
        k.version = seat.version();
        ++searches_;
    }
    return k.entries;
}

std::optional<phz::TingEntry> PeerHuCheck::winWith(int index, const PeerSeat& seat, int card, bool selfDrawn) {
    for (const phz::TingEntry& e : entriesOf(index, seat)) {
        if (e.tingCard != card) continue;
        // The first entry for the card decides: a draw that does not suit it means no win, and
        // later entries are not tried.
        if (e.huType() == "only_zimo" && !selfDrawn) return std::nullopt;
        if (e.huType() == "only_not_zimo" && selfDrawn) return std::nullopt;
        return e;
    }
    return std::nullopt;
}

}  // namespace peer
