/*
 * Runs one round as a chain of steps that stops whenever a seat has to decide. start() deals;
 * after that answer() is what moves the round on. A card that is out is kept in source_ and tried
 * in a fixed order: a hu, the moves that need no consent, the claims, and last the discard, after
 * which the next seat draws. Opening a turn through newTurn() wipes the offers, answers and wins
 * of the turn before. Whatever really happens is recorded through make(), and the round ends in
 * settle(), with a winner or with an empty pile.
 */
#include "peer/PeerRound.h"

#include <algorithm>
#include <array>

#include "peer/PeerDeck.h"
#include "peer/PeerEatPaths.h"
#include "peer/PeerRoomJson.h"
#include "phz/rules/PHZEnums.h"

namespace peer {

namespace DT = phz::enums::DECISION_TYPE;
namespace HU = phz::enums::HUSUBTYPE;

namespace {

// How the hu card reaches the winner's hand in the hu animation: from the hand or the table.
constexpr int kFlyFromHand = 1;
// The plain hu on a card another seat drew (the played-card hu is DIANPAO).
constexpr int kHuOnOthersDraw = 2;

// Flattens the groups with 0 as separator, which is no card value: {1,1,1} and {2,7,10} become
// 1,1,1,0,2,7,10.
std::vector<int> joinGroups(const phz::CardGroups& groups) {
    std::vector<int> out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) out.push_back(0);
        out.insert(out.end(), groups[i].begin(), groups[i].end());
    }
    return out;
}

}  // namespace

// Members are initialised in the order the class declares them, so config_ and guids_ must be
// declared ahead of the members built from them here.
PeerRound::PeerRound(PeerRoundConfig config, std::vector<std::string> guids, int dealer, std::uint64_t seed,
                     std::vector<int> deck)
    : config_(std::move(config)),
      guids_(std::move(guids)),
      dealer_(dealer),
      seed_(seed),
      deck_(std::move(deck)),
      seats_(guids_.size()),
      dealt_(guids_.size()),
      hu_(config_.huLine, config_.patterns),
      offers_(guids_.size()),
      answers_(guids_.size()),
      wins_(guids_.size()) {}

void PeerRound::start() {
    deal();
}

const std::vector<phz::Decision>& PeerRound::offers(int seat) const {
    return offers_[seat];
}

bool PeerRound::waitingFor(int seat) const {
    return !offers_[seat].empty();
}

// Hands over the decisions made since the last call and empties the list; history_ keeps them all.
std::vector<phz::Decision> PeerRound::takeMade() {
    return std::exchange(made_, {});
}

// Picks by type the decisions that changed this seat's desk, in the order they were made. The two
// range tests rely on the numeric order of the enum. A DISCARD found here is a card that was
// really laid off, since a seat's pass is an answer and never goes through make().
std::vector<phz::Decision> PeerRound::fixedDecisions(int seat) const {
    std::vector<phz::Decision> out;
    for (std::size_t i = 0; i < history_.size(); ++i) {
        const int t = history_[i].type;
        const bool shapes = t == DT::DISCARD || t == DT::EAT || (t >= DT::BUMP && t <= DT::OPEN_GEST_D_B) ||
                            (t >= DT::SWEEP && t <= DT::SWEEP_ALL_D) || t == DT::LCARDSTODES;
        if (shapes && historySeat_[i] == seat) out.push_back(history_[i]);
    }
    return out;
}

// Every decision built takes a fresh id, which is what answer() matches on. Building one neither
// offers nor records it.
phz::Decision PeerRound::decision(int type, int seat, std::vector<int> cards, std::vector<int> keyCards,
                                  std::vector<int> subTypes) {
    phz::Decision d;
    d.id = nextId_++;
    d.type = type;
    d.guid = guids_[seat];
    // The record carries the guid as the room records do, so a decision sent back compares equal.
    d.record = nlohmann::json{{"guid", PeerRoomJson::guid(d.guid)}};
    d.cards = std::move(cards);
    d.keyCards = std::move(keyCards);
    d.subTypes = std::move(subTypes);
    return d;
}

// history_ and historySeat_ run in parallel and must grow together. The guid must be one of the
// round's own for the seat index to be valid.
void PeerRound::make(phz::Decision d) {
    const auto seat = std::find(guids_.begin(), guids_.end(), d.guid) - guids_.begin();
    historySeat_.push_back(static_cast<int>(seat));
    history_.push_back(d);
    made_.push_back(std::move(d));
}

// References into offers_, answers_ or wins_ are dead after this call, so callers use or copy what
// they need first and store new wins afterwards.
void PeerRound::newTurn(Stage stage, int turnSeat) {
    ++turn_;
    stage_ = stage;
    turnSeat_ = turnSeat;
    for (auto& o : offers_) o.clear();
    for (auto& a : answers_) a.reset();
    for (auto& w : wins_) w.reset();
}

void PeerRound::offer(int seat, phz::Decision d) {
    offers_[seat].push_back(std::move(d));
}

void PeerRound::deal() {
    // A given deck counts only at exactly the full card count; otherwise the seed decides the
    // cards. The first kHandSize cards go to seat 0, the next to seat 1 and so on, then comes the
    // extra card, and the rest is the pile.
    const bool scripted = deck_.size() == static_cast<std::size_t>(PeerDeck::kCards);
    const std::vector<int> cards = scripted ? deck_ : PeerDeck::shuffled(seed_);
    std::size_t at = 0;
    for (int s = 0; s < seatCount(); ++s) {
        for (int k = 0; k < kHandSize; ++k) seats_[s].take(cards[at++]);
        // Copied before the extra card is taken and before fours are laid, so the replay and
        // dealtRoom() see the plain deal.
        dealt_[s] = seats_[s].handCards();
    }
    extra_ = cards[at++];
    pile_.assign(cards.begin() + static_cast<std::ptrdiff_t>(at), cards.end());
    // Draws come off the back of the pile; a scripted deck names them in the order they come.
    if (scripted) std::reverse(pile_.begin(), pile_.end());
    make(decision(DT::DANGDI_START, dealer_, {}, {extra_}));
    seats_[dealer_].take(extra_);
    make(decision(DT::DANGDI_END, dealer_, {}, {extra_}));
    // Four of a kind in a dealt hand goes to the desk at once.
    for (int i = 0; i < seatCount(); ++i) {
        const int s = (dealer_ + i) % seatCount();
        for (int v = 1; v <= 20; ++v) {
            if (seats_[s].count(v) != 4) continue;
            seats_[s].give({v, v, v, v});
            seats_[s].lay({v, v, v, v}, DT::SWEEP_ALL_H);
            make(decision(DT::SWEEP_ALL_H, s, {v, v, v, v}));
        }
    }
    if (offerDealtHu()) return;
    offerPlay(dealer_);
}

// Tests the dealer's hand with the extra card as the hu card. winWith() is given the hand without
// that card, as for any other card that is out, so it is taken out for the test and put back
// before either return.
bool PeerRound::offerDealtHu() {
    PeerSeat& d = seats_[dealer_];
    // An extra card that went into a four on the desk is no hu card of the hand.
    if (d.count(extra_) == 0) return false;
    d.give({extra_});
    std::optional<phz::TingEntry> w = hu_.winWith(dealer_, d, extra_, true);
    d.take(extra_);
    if (!w) return false;
    // Counts the cards as dealt plus the extra one, because fours have already left the hand for
    // the desk. A four also counts among the threes: holdings of 4, 4, 3, 3 and 3 make five threes
    // and give SLWK although there are only two fours.
    std::array<int, 21> dealtCounts{};
    for (int c : dealt_[dealer_]) ++dealtCounts[c];
    ++dealtCounts[extra_];
    const auto fours = std::count(dealtCounts.begin(), dealtCounts.end(), 4);
    const auto threes = std::count_if(dealtCounts.begin(), dealtCounts.end(), [](int n) { return n >= 3; });
    const int sub = fours >= 3 || threes >= 5 ? HU::SLWK : HU::TIANHU;
    // The last flag marks a card that already lies in the hand: win() then does not take it again,
    // and a pass leads to the dealer's first play instead of to claims.
    source_ = {extra_, dealer_, true, false, true};
    newTurn(Stage::Hu, dealer_);
    offer(dealer_, decision(DT::HU, dealer_, joinGroups(w->cards().handCards), {extra_}, {sub}));
    // In hu and claim turns an offered DISCARD is the choice to pass.
    offer(dealer_, decision(DT::DISCARD, dealer_, {}, {extra_}));
    wins_[dealer_] = std::move(*w);
    return true;
}

void PeerRound::offerPlay(int seat) {
    // A seat left with only groups of three cannot play; the next seat draws.
    if (!seats_[seat].hasPlayableCard()) {
        draw(next(seat));
        return;
    }
    newTurn(Stage::Play, seat);
    offer(seat, decision(DT::PUTCARD, seat));
}

// Draws for the seat and puts the card out. An empty pile ends the round without naming a winner.
// Offering a play to a seat that cannot play leads back here for the next seat; each pass through
// takes a pile card, so the chain ends at the latest when the pile does.
void PeerRound::draw(int seat) {
    if (pile_.empty()) {
        make(decision(DT::HUANGZHUANG, seat));
        newTurn(Stage::Over, seat);
        settle();
        return;
    }
    const int c = pile_.back();
    pile_.pop_back();
    // Two in hand make a face-down triple: the card is shown to the drawer only, unless the seat
    // let a peng of it go by (a chouwei), which everyone sees.
    const bool pair = seats_[seat].count(c) == 2;
    const bool chouwei = pair && seats_[seat].passedBump(c);
    const bool hidden = pair && !chouwei;
    // The subtype tells PeerRoomJson whether to zero the card for the other seats: SWEEP hides it,
    // SWEEP_PASS does not.
    make(decision(DT::MOCARD, seat, {c}, {},
                  pair ? std::vector<int>{chouwei ? DT::SWEEP_PASS : DT::SWEEP} : std::vector<int>{}));
    cardOut({c, seat, true, hidden});
}

// A step that returns true has opened a turn or carried the round further, so nothing may follow
// it. source_ is set first because claimOrder() reads it, and the count is raised before
// offerHu(), which looks for the value 1 on the first card.
void PeerRound::cardOut(const Source& s) {
    source_ = s;
    ++cardsOut_;
    if (offerHu(s)) return;
    if (autoMoves(s)) return;
    if (offerClaims(s)) return;
    discardOut(s);
}

// The order of precedence for the card that is out. With three seats and a card from seat 1, a
// draw gives 1, 2, 0, a played card 2, 0, and a hidden draw only 1.
std::vector<int> PeerRound::claimOrder() const {
    std::vector<int> out;
    if (source_.drawn) out.push_back(source_.from);
    if (source_.hidden) return out;
    for (int i = 1; i < seatCount(); ++i) out.push_back((source_.from + i) % seatCount());
    return out;
}

// Every seat that can win is asked at once; resolveHu() picks among the answers. The wins are
// gathered before newTurn(), which must run only when there is something to offer and would clear
// anything stored earlier.
bool PeerRound::offerHu(const Source& s) {
    std::vector<std::pair<int, phz::TingEntry>> found;
    for (int q : claimOrder()) {
        const bool selfDrawn = s.drawn && q == s.from;
        if (auto w = hu_.winWith(q, seats_[q], s.card, selfDrawn)) found.emplace_back(q, std::move(*w));
    }
    if (found.empty()) return false;
    newTurn(Stage::Hu, s.from);
    for (auto& [q, w] : found) {
        const bool selfDrawn = s.drawn && q == s.from;
        // The earth hu: a seat wins on the dealer's first played card.
        const bool earth = !s.drawn && s.from == dealer_ && cardsOut_ == 1;
        const int sub = selfDrawn ? HU::ZIMO : (s.drawn ? kHuOnOthersDraw : (earth ? HU::DIHU : HU::DIANPAO));
        phz::Decision d = decision(DT::HU, q, joinGroups(w.cards().handCards), {s.card}, {sub});
        if (!s.drawn) d.sender = guids_[s.from];
        offer(q, std::move(d));
        offer(q, decision(DT::DISCARD, q, {}, {s.card}));
        wins_[q] = std::move(w);
    }
    return true;
}

// Moves the drawer makes without being asked. The drawn card is not in the hand, so three are
// given and four laid, or two given and three laid. Three in hand are tested before the desk
// triple and the pair; any move made ends with the same seat being offered a play.
bool PeerRound::autoOwnDraw(const Source& s) {
    PeerSeat& p = seats_[s.from];
    const int c = s.card;
    int type = 0;
    if (p.count(c) == 3 && p.hasDeskFour()) {
        chongZhao(s.from, c);
        offerPlay(s.from);
        return true;
    }
    if (p.count(c) == 3) {
        p.give({c, c, c});
        p.lay({c, c, c, c}, type = DT::SWEEP_ALL_H);
    } else if (int i = p.deskTriple(c, DT::SWEEP, DT::SWEEP_PASS); i >= 0) {
        p.extend(i, c, type = DT::SWEEP_ALL_D);
    } else if (p.count(c) == 2) {
        p.give({c, c});
        p.lay({c, c, c}, type = p.passedBump(c) ? DT::SWEEP_PASS : DT::SWEEP);
    } else {
        return false;
    }
    const bool three = type == DT::SWEEP || type == DT::SWEEP_PASS;
    make(decision(type, s.from, three ? std::vector<int>{c, c, c} : std::vector<int>{c, c, c, c}));
    offerPlay(s.from);
    return true;
}

void PeerRound::chongZhao(int seat, int card) {
    PeerSeat& p = seats_[seat];
    const int c = card;
    make(decision(DT::CHONGZHAO, seat));
    p.give({c, c, c});
    p.lay({c, c, c, c}, DT::LCARDSTODES);
    make(decision(DT::LCARDSTODES, seat, {c, c, c, c}));
}

// The drawer's own moves come first, then three alike in another seat's hand or face down on its
// desk, then a peng on a desk. The seat that takes the card plays next, so the seats between are
// skipped.
bool PeerRound::autoMoves(const Source& s) {
    if (s.drawn && autoOwnDraw(s)) return true;
    const int c = s.card;
    auto pao = [&](int q, int type) {
        make(decision(type, q, {c, c, c, c}));
        offerPlay(q);
        return true;
    };
    // Another seat's hidden three or face-down desk triple takes the card into a four.
    for (int i = 1; i < seatCount(); ++i) {
        const int q = (s.from + i) % seatCount();
        PeerSeat& p = seats_[q];
        if (p.count(c) == 3) {
            p.give({c, c, c});
            p.lay({c, c, c, c}, DT::OPEN_GEST_H);
            return pao(q, DT::OPEN_GEST_H);
        }
        if (int t = p.deskTriple(c, DT::SWEEP, DT::SWEEP_PASS); t >= 0) {
            p.extend(t, c, DT::OPEN_GEST_D_B);
            return pao(q, DT::OPEN_GEST_D_B);
        }
    }
    // A peng on any desk takes it too; the own peng only takes a card the seat drew.
    for (int i = s.drawn ? 0 : 1; i < seatCount(); ++i) {
        const int q = (s.from + i) % seatCount();
        if (int t = seats_[q].deskTriple(c, DT::BUMP, DT::BUMP); t >= 0) {
            seats_[q].extend(t, c, DT::OPEN_GEST_D_F);
            return pao(q, DT::OPEN_GEST_D_F);
        }
    }
    return false;
}

// The drawer gets no BUMP, as autoOwnDraw() has already used its pair. Eating is for the next seat
// and, on a draw, the drawer: when seat 1 of three draws, seats 1 and 2 may eat while seat 0 may
// only bump.
bool PeerRound::offerClaims(const Source& s) {
    const int c = s.card;
    std::vector<std::pair<int, phz::Decision>> found;
    for (int q : claimOrder()) {
        if (q != s.from && seats_[q].count(c) == 2) found.emplace_back(q, decision(DT::BUMP, q, {c, c, c}));
        const bool mayEat = q == next(s.from) || (s.drawn && q == s.from);
        if (mayEat && !PeerEatPaths::of(c, seats_[q].hand()).empty()) {
            found.emplace_back(q, decision(DT::EAT, q, {}, {c}));
        }
    }
    if (found.empty()) return false;
    newTurn(Stage::Claim, s.from);
    for (auto& [q, d] : found) {
        // The pass goes in first and each claim is put just before it, so a seat with both choices
        // sees BUMP, EAT, DISCARD.
        if (offers_[q].empty()) offer(q, decision(DT::DISCARD, q, {}, {c}));
        offers_[q].insert(offers_[q].end() - 1, std::move(d));
    }
    return true;
}

void PeerRound::discardOut(const Source& s) {
    seats_[s.from].discard(s.card);
    make(decision(DT::DISCARD, s.from, {s.card}));
    draw(next(s.from));
}

// Checks the answer against this seat's open offers and stores it; the turn is resolved once no
// seat has an offer left, so even a hu waits for the others. AlreadyAnswered is told only within
// the same turn, as newTurn() clears the answers.
PeerRound::Answer PeerRound::answer(int seat, const phz::Decision& d) {
    if (over_) return Answer::Over;
    if (seat < 0 || seat >= seatCount()) return Answer::NotOffered;
    if (offers_[seat].empty()) return answers_[seat] ? Answer::AlreadyAnswered : Answer::NotOffered;
    const auto it =
        std::find_if(offers_[seat].begin(), offers_[seat].end(), [&](const phz::Decision& o) { return o.id == d.id; });
    // An id of another turn or of another seat's offer: never applied.
    if (it == offers_[seat].end() || d.guid != it->guid) return Answer::NotOffered;
    if (d.type != it->type) return Answer::Malformed;
    // A copy of the round's own offer is kept, since clearing the offers destroys the original; of
    // the sent decision only the cards are still looked at.
    phz::Decision chosen = *it;
    if (chosen.type == DT::PUTCARD) return answerPlay(seat, d);
    if (chosen.type == DT::EAT) {
        // An EAT offer carries no cards, so the ways are worked out again from the hand and the
        // sent path must match one. The matching way is stored, not the sent one.
        const PeerEatPaths::Path path = PeerEatPaths::parse(d.cards);
        const auto ways = PeerEatPaths::of(source_.card, seats_[seat].hand());
        const auto way =
            std::find_if(ways.begin(), ways.end(), [&](const auto& w) { return PeerEatPaths::same(w, path); });
        if (way == ways.end()) return Answer::Malformed;
        chosen.cards = PeerEatPaths::join(*way);
    } else if (!d.cards.empty() && d.cards != chosen.cards) {
        return Answer::Malformed;
    }
    offers_[seat].clear();
    answers_[seat] = std::move(chosen);
    const bool pending = std::any_of(offers_.begin(), offers_.end(), [](const auto& o) { return !o.empty(); });
    if (!pending) resolve();
    return Answer::Accepted;
}

// A play needs no other seat's answer, so it is applied at once and never stored in answers_. The
// card leaves the hand before cardOut(), which may run on through later draws that count this
// hand.
PeerRound::Answer PeerRound::answerPlay(int seat, const phz::Decision& d) {
    if (d.cards.size() != 1 || !seats_[seat].canPlay(d.cards[0])) return Answer::Malformed;
    const int c = d.cards[0];
    offers_[seat].clear();
    seats_[seat].give({c});
    make(decision(DT::PUTCARD, seat, {c}));
    cardOut({c, seat, false, false});
    return Answer::Accepted;
}

void PeerRound::resolve() {
    if (stage_ == Stage::Hu) {
        resolveHu();
    } else if (stage_ == Stage::Claim) {
        resolveClaim();
    }
}

// Only one seat wins: the first in claim order that answered HU. If seat 1 played the card and
// seats 2 and 0 both want it, seat 2 gets it.
void PeerRound::resolveHu() {
    for (int q : claimOrder()) {
        if (answers_[q] && answers_[q]->type == DT::HU) {
            win(q, *wins_[q]);
            return;
        }
    }
    // The dealer let its heaven hu go: it plays its first card.
    if (source_.dealt) {
        offerPlay(dealer_);
        return;
    }
    // Every seat passed the hu: the card goes on as if nobody could win with it.
    const Source s = source_;
    if (autoMoves(s)) return;
    if (offerClaims(s)) return;
    discardOut(s);
}

void PeerRound::resolveClaim() {
    const int c = source_.card;
    // A seat that had the peng offered and answered otherwise let it go by.
    for (int q : claimOrder()) {
        if (q != source_.from && answers_[q] && answers_[q]->type != DT::BUMP && seats_[q].count(c) == 2) {
            seats_[q].passBump(c);
        }
    }
    // Any BUMP beats any EAT, whatever the seats; claim order decides only between equal types.
    for (int type : {DT::BUMP, DT::EAT}) {
        for (int q : claimOrder()) {
            if (!answers_[q] || answers_[q]->type != type) continue;
            const phz::Decision& a = *answers_[q];
            if (type == DT::BUMP) {
                seats_[q].give({c, c});
                seats_[q].lay({c, c, c}, DT::BUMP);
                make(decision(DT::BUMP, q, {c, c, c}));
            } else {
                applyEat(q, a.cards);
                make(decision(DT::EAT, q, a.cards, {c}));
            }
            offerPlay(q);
            return;
        }
    }
    discardOut(source_);
}

// Moves an eat path from hand to desk. With card 7 and a first group of 2, 7, 10, only 2 and 10
// leave the hand while all three are laid; later groups come wholly from the hand. answer()
// matched the path against this same hand, which does not change until the turn is resolved.
bool PeerRound::applyEat(int seat, const std::vector<int>& cards) {
    const PeerEatPaths::Path path = PeerEatPaths::parse(cards);
    PeerSeat& p = seats_[seat];
    for (std::size_t i = 0; i < path.size(); ++i) {
        std::vector<int> fromHand(path[i].begin(), path[i].end());
        // The first group holds the taken card, which is not in the hand.
        if (i == 0) fromHand.erase(std::find(fromHand.begin(), fromHand.end(), source_.card));
        if (!p.give(fromHand)) return false;
        p.lay({path[i].begin(), path[i].end()}, DT::EAT);
    }
    return true;
}

void PeerRound::win(int seat, const phz::TingEntry& entry) {
    const Source s = source_;
    const bool selfDrawn = s.drawn && seat == s.from;
    const phz::Decision& offered = *answers_[seat];
    if (!s.dealt) seats_[seat].take(s.card);
    phz::Decision hu = decision(DT::HU, seat, offered.cards, offered.keyCards, offered.subTypes);
    hu.sender = offered.sender;
    make(std::move(hu));
    make(decision(DT::HUDIRECT, seat, {}, {}, {kFlyFromHand}));
    // Hu-xi above the line adds score steps to the win: shown as one step with the hu.
    if (entry.huXi >= config_.huLine + 3) make(decision(DT::ADDSCORE, seat));
    result_.winner = seat;
    result_.giver = s.drawn ? -1 : s.from;
    result_.huCard = s.card;
    result_.selfDrawn = selfDrawn;
    // entry refers into wins_, which newTurn() resets, so it must be copied before that call.
    result_.win = entry;
    newTurn(Stage::Over, seat);
    settle();
}

// The scores are sized first, so a round without a winner leaves a zero for each seat. Every loser
// pays the same, whoever gave the card. With three seats, a line of 15, 22 hu-xi and a fan of 2,
// the steps are 1 + 7 / 3 = 3, each loser pays 6 and the winner gets 12.
void PeerRound::settle() {
    over_ = true;
    result_.scores.assign(seats_.size(), 0);
    if (result_.winner < 0) return;
    result_.tun = 1 + (result_.win.huXi - config_.huLine) / 3;
    int fan = 0;
    for (const phz::MingTangHit& m : result_.win.mingTangs()) fan += m.score;
    // A win without any pattern score still counts once.
    result_.fan = std::max(fan, 1);
    const int each = result_.tun * result_.fan;
    for (int s = 0; s < seatCount(); ++s) {
        result_.scores[s] = s == result_.winner ? each * (seatCount() - 1) : -each;
    }
}

}  // namespace peer
