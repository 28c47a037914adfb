#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "peer/PeerHuCheck.h"
#include "peer/PeerSeat.h"
#include "phz/rules/model/Decision.h"
#include "phz/rules/ting/TingEntry.h"

namespace peer {

struct PeerRoundConfig {
    int huLine = 10;
    std::vector<phz::MingTangConfig> patterns;
};

// How a round ended.
struct PeerRoundResult {
    int winner = -1;  // seat; -1 for a draw
    int giver = -1;   // the seat whose played card won, -1 otherwise
    int huCard = 0;
    bool selfDrawn = false;
    phz::TingEntry win;       // the winning hand as the ready-hand search found it
    int tun = 0;              // score units from the hu-xi above the line
    int fan = 1;              // product factor of the scoring patterns found
    std::vector<int> scores;  // per seat; they sum to zero
};

// One round of Paohuzi between two or three seats, played by the rules core: the deal, draws and
// plays, the moves the rules make by themselves, the offers to the seats and their answers, and
// the end. It knows nothing of rooms or the network; seats are 0-based, guids only label the
// decision records.
//
// A turn offers decisions to one or more seats; when every offered seat has answered, the best
// answer is applied (a hu over the others, then peng, then chi, nearest seat first) and the round
// runs on until the next offers. The decisions made meanwhile are collected for the next push.
class PeerRound {
public:
    enum class Answer { Accepted, NotOffered, Malformed, AlreadyAnswered, Over };
    static constexpr int kHandSize = 20;  // cards dealt to each seat; the dealer gets one more

    // `deck`, when given, is the scripted order the cards leave the deck in (PeerDeck::scripted);
    // otherwise the seed shuffles it. Only the order is scripted: every move is still the rules'.
    PeerRound(PeerRoundConfig config, std::vector<std::string> guids, int dealer, std::uint64_t seed,
              std::vector<int> deck = {});

    // Deals and runs to the first offers.
    void start();

    int seatCount() const { return static_cast<int>(seats_.size()); }
    int dealer() const { return dealer_; }
    const PeerSeat& seat(int i) const { return seats_[i]; }
    const std::vector<int>& pile() const { return pile_; }
    const std::vector<std::vector<int>>& dealtHands() const { return dealt_; }
    int extraCard() const { return extra_; }

    // What a seat is offered in the current turn; empty when it has nothing to decide or has answered.
    const std::vector<phz::Decision>& offers(int seat) const;
    bool waitingFor(int seat) const;
    // The seat whose turn it is (the player to play, or the seat the turn's card came from).
    int turnSeat() const { return turnSeat_; }
    // Counts turns; an answer is only taken for the turn it was offered in.
    std::uint64_t turn() const { return turn_; }

    // A seat's answer: one of its offers sent back, with the played card for a play and the
    // chosen groups for a chi. Anything else is refused and changes nothing.
    Answer answer(int seat, const phz::Decision& decision);

    // The decisions made since the last call, in order.
    std::vector<phz::Decision> takeMade();
    const std::vector<phz::Decision>& history() const { return history_; }
    // Made decisions of one seat that shaped its desk or discards, in order.
    std::vector<phz::Decision> fixedDecisions(int seat) const;

    bool over() const { return over_; }
    const PeerRoundResult& result() const { return result_; }
    std::uint64_t searches() const { return hu_.searches(); }

private:
    struct Source {
        int card = 0;
        int from = 0;
        bool drawn = false;
        bool hidden = false;
        bool dealt = false;  // the dealer's extra card, already in its hand
    };
    enum class Stage { Play, Hu, Claim, Over };

    int next(int seat) const { return (seat + 1) % seatCount(); }
    phz::Decision decision(int type, int seat, std::vector<int> cards = {}, std::vector<int> keyCards = {},
                           std::vector<int> subTypes = {});
    void make(phz::Decision d);
    void newTurn(Stage stage, int turnSeat);
    void offer(int seat, phz::Decision d);

    void deal();
    // The heaven hu: the dealer's dealt hand already wins (with three fours or five threes in it,
    // the sanlong-wukan). Offered before its first play.
    bool offerDealtHu();
    void offerPlay(int seat);
    void draw(int seat);
    void cardOut(const Source& s);
    bool offerHu(const Source& s);
    bool autoMoves(const Source& s);
    bool autoOwnDraw(const Source& s);
    // A second four of the seat's own: the chongzhao notice and the four laid down, still hand cards.
    void chongZhao(int seat, int card);
    bool offerClaims(const Source& s);
    void discardOut(const Source& s);
    void resolve();
    void resolveHu();
    void resolveClaim();
    void win(int seat, const phz::TingEntry& entry);
    void settle();

    Answer answerPlay(int seat, const phz::Decision& d);
    bool applyEat(int seat, const std::vector<int>& cards);
    // The seats in the order they rank for the current card: the drawer first for a drawn card,
    // then round the table from the seat after the card's source.
    std::vector<int> claimOrder() const;

    PeerRoundConfig config_;
    std::vector<std::string> guids_;
    int dealer_;
    std::uint64_t seed_;
    std::vector<int> deck_;
    int cardsOut_ = 0;  // played or drawn cards so far; the earth hu takes the first
    std::vector<PeerSeat> seats_;
    std::vector<std::vector<int>> dealt_;
    std::vector<int> pile_;
    int extra_ = 0;
    PeerHuCheck hu_;

    Stage stage_ = Stage::Play;
    Source source_;
    int turnSeat_ = 0;
    std::uint64_t turn_ = 0;
    std::vector<std::vector<phz::Decision>> offers_;
    std::vector<std::optional<phz::Decision>> answers_;
    std::vector<std::optional<phz::TingEntry>> wins_;

    std::int64_t nextId_ = 1;
    std::vector<phz::Decision> made_;
    std::vector<phz::Decision> history_;
    std::vector<int> historySeat_;
    bool over_ = false;
    PeerRoundResult result_;
};

}  // namespace peer
