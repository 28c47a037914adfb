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
        for (const phz::MingTangHit& m : r.win.mingTangs()) ++p.patterns[m.name];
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
    for (const PeerDeskGroup& g : cards.desk()) {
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
