/*
 * Picks an answer for one seat from the offers a PeerRound holds for it. choose() walks the
 * decision types in a fixed order of preference and fills in the cards where the offer leaves them
 * open; cardToPlay() scores the playable values with usefulness() and gives the least useful one.
 */
#include "peer/PeerRobot.h"

#include <climits>

#include "peer/PeerEatPaths.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"

namespace peer {

namespace DT = phz::enums::DECISION_TYPE;

namespace {

// How much the hand would miss the card: the cards of the same size next to it and its twin.
int usefulness(const PeerSeat& seat, int v) {
    // Values 1 to 10 and 11 to 20 are two separate runs, so 10 and 11 are no neighbours.
    const int low = v > 10 ? 11 : 1;
    const int high = low + 9;
    int score = seat.count(v) * 4 + seat.count(phz::ToskRule::twinOf(v)) * 2;
    for (int d : {-2, -1, 1, 2}) {
        const int n = v + d;
        if (n >= low && n <= high) score += seat.count(n) * (d == -1 || d == 1 ? 2 : 1);
    }
    return score;
}

const phz::Decision* offerOf(const std::vector<phz::Decision>& offers, int type) {
    for (const phz::Decision& d : offers) {
        if (d.type == type) return &d;
    }
    return nullptr;
}

}  // namespace

int PeerRobot::cardToPlay(const PeerSeat& seat) {
    int best = 0;
    int bestScore = INT_MAX;
    for (int v = 1; v <= 20; ++v) {
        if (!seat.canPlay(v)) continue;
        const int score = usefulness(seat, v);
        // A strict comparison: of equal scores the lowest value is played. With no playable card
        // the result stays 0.
        if (score < bestScore) {
            best = v;
            bestScore = score;
        }
    }
    return best;
}

std::optional<phz::Decision> PeerRobot::choose(const PeerRound& round, int seat) {
    const std::vector<phz::Decision>& offers = round.offers(seat);
    if (offers.empty()) return std::nullopt;
    for (int type : {DT::HU, DT::BUMP}) {
        if (const phz::Decision* d = offerOf(offers, type)) return *d;
    }
    if (const phz::Decision* d = offerOf(offers, DT::EAT)) {
        phz::Decision eat = *d;
        // The offer names the card to eat; the way to lay it is the first one found for the hand.
        eat.cards = PeerEatPaths::join(PeerEatPaths::first(d->keyCards.front(), round.seat(seat).hand()));
        return eat;
    }
    if (const phz::Decision* d = offerOf(offers, DT::PUTCARD)) {
        phz::Decision play = *d;
        play.cards = {cardToPlay(round.seat(seat))};
        return play;
    }
    return offers.back();
}

}  // namespace peer
