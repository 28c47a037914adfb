#include "peer/PeerSettlement.h"

#include "peer/PeerRoomJson.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/model/PHZCardSetData.h"

namespace peer {

namespace DT = phz::enums::DECISION_TYPE;

namespace {

// The next round starts once every seat is ready; the result overlay counts down this long.
constexpr int kNextRoundInMs = 3000;
constexpr int kReadyWindowMs = 15000;
constexpr int kWinnerLabel = 1;
constexpr int kGiverLabel = 2;

// A group in the hand earns what it would on the desk made by a sweep: a hidden three counts so.
Json handHuCounts(const std::vector<std::vector<int>>& columns) {
    Json out = Json::array();
    for (const auto& c : columns) out.push_back(phz::ToskRule::getCardsHuCount(c, DT::SWEEP));
    return out;
}

// The type a desk three counts as once the hu card made it four, as the rules core counts the
// winning hand: a peng so grown is opened (a pao), a sweep so grown is a swept four, whoever
// gave the card.
int fourType(int threeType) {
    return threeType == DT::BUMP ? DT::OPEN_GEST_D_F : DT::SWEEP_ALL_D;
}

bool isSweep(int type) {
    return type >= DT::SWEEP && type <= DT::SWEEP_ALL_D;
}

// The winner's desk as the winning hand counts it. The search takes the sweeps as the back
// groups and the rest as the front, each in desk order; a desk three the hu card made four is
// four there, and so it is here, where its hu-xi is counted. A four laid down by a chongzhao is
// hand cards to the search: it is counted among the hand's groups, not again on the desk.
std::vector<PeerDeskGroup> winningDesk(const PeerSeat& seat, const PeerRoundResult& r) {
    std::vector<PeerDeskGroup> desk = seat.desk();
    std::erase_if(desk, [](const PeerDeskGroup& g) { return g.type == DT::LCARDSTODES; });
    const phz::CardGroups& front = r.win.cards().deskFrontCards;
    const phz::CardGroups& back = r.win.cards().deskBackCards;
    std::size_t f = 0, b = 0;
    for (PeerDeskGroup& g : desk) {
        const phz::CardGroups& list = isSweep(g.type) ? back : front;
        std::size_t& at = isSweep(g.type) ? b : f;
        if (at >= list.size()) continue;
        const phz::CardGroup& won = list[at++];
        if (g.cards.size() == 3 && won.size() == 4 && won.front() == g.cards.front()) {
            g.cards = won.toVector();
            g.type = fourType(g.type);
        }
    }
    return desk;
}

}  // namespace

void PeerSettlement::score(PeerRoom& room, const PeerRound& round) {
    const PeerRoundResult& r = round.result();
    for (int s = 0; s < round.seatCount(); ++s) {
        PeerPlayer& p = room.players.at(room.seats[s]);
        p.lastChange = r.scores[s];
        p.score += r.scores[s];
        if (s == r.giver) ++p.gaveWins;
        if (s != r.winner) continue;
        ++(r.selfDrawn ? p.selfDrawnWins : p.wins);
        for (const phz::MingTangHit& m : r.win.mingTangs()) p.countPattern(m.name);
    }
}

Json PeerSettlement::agent(const PeerRoom& room, const PeerRound& round, int seat) {
    const PeerRoundResult& r = round.result();
    const PeerSeat& cards = round.seat(seat);
    const bool winner = seat == r.winner;
    std::vector<std::vector<int>> columns;
    if (winner) {
        for (const phz::CardGroup& g : r.win.cards().handCards) columns.push_back(g.toVector());
    } else {
        columns = phz::PHZCardSetData(cards.handCards()).getCardSet();
    }
    Json desk = Json::array();
    Json deskHu = Json::array();
    for (const PeerDeskGroup& g : winner ? winningDesk(cards, r) : cards.desk()) {
        desk.push_back(g.cards);
        deskHu.push_back(phz::ToskRule::getCardsHuCount(g.cards, g.type));
    }
    Json patterns = Json::array();
    if (winner) {
        for (const phz::MingTangHit& m : r.win.mingTangs())
            patterns.push_back({{"name", m.name}, {"settlementScore", m.score}});
    }
    const int label = winner ? kWinnerLabel : (seat == r.giver ? kGiverLabel : 0);
    return {{"guid", room.seats[seat]},
            {"cardsInfo",
             {{"handCards", columns},
              {"deskCards", desk},
              {"handCardHuCounts", handHuCounts(columns)},
              {"deskCardHuCounts", deskHu},
              {"huCard", winner ? r.huCard : 0}}},
            {"settleInfo",
             {{"scoreChange", r.scores[seat]},
              {"huShu", winner ? r.win.huXi : cards.deskHuXi()},
              {"ziMo", winner && r.selfDrawn ? 1 : 0},
              {"chongTun", 0},
              {"dao", 0},
              {"mingTangs", patterns},
              {"resultLabel", label}}}};
}

Json PeerSettlement::finishInfo(const PeerRoom& room, const PeerRound& round, std::int64_t nowMs) {
    Json agents = Json::array();
    for (int s = 0; s < round.seatCount(); ++s) agents.push_back(agent(room, round, s));
    const Json settle = {{"agentInfo", agents}, {"fanXingInfo", Json::array()}, {"diCardInfo", round.pile()}};
    const Json next = {{"nextRoundStartTime", nowMs + kNextRoundInMs}, {"readyTime", kReadyWindowMs}};
    return {{"settleInfo", settle.dump()}, {"roomInfo", next.dump()}};
}

void PeerSettlement::rankPlayers(const PeerRoom& room, Json& players) {
    if (!players.is_array() || players.size() != room.seats.size()) return;
    for (std::size_t i = 0; i < room.seats.size(); ++i) {
        const int score = room.players.at(room.seats[i]).score;
        int rank = 1;
        for (const std::string& g : room.seats) rank += room.players.at(g).score > score ? 1 : 0;
        players[i]["rank"] = rank;
    }
}

Json PeerSettlement::finalInfo(const PeerRoom& room) {
    Json list = Json::array();
    for (const std::string& g : room.seats) {
        const PeerPlayer& p = room.players.at(g);
        Json patterns = Json::array();
        for (const auto& [name, n] : p.patterns) patterns.push_back({{"name", name}, {"counts", n}});
        list.push_back({{"guid", PeerRoomJson::guid(g)},
                        {"finalScore", p.score},
                        {"pingHu", p.wins},
                        {"ziMo", p.selfDrawnWins},
                        {"dianPao", p.gaveWins},
                        {"chongTun", 0},
                        {"dao", 0},
                        {"mingtangs", patterns}});
    }
    return {{"scoreInfo", list.dump()}};
}

}  // namespace peer
