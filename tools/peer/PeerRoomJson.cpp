/*
 * Builds the JSON records of a room out of a shared part and one record per player. base() writes
 * what does not depend on who looks, and player() adds the seats in seat order, masking each for
 * the viewer. room() describes the present state, while dealtRoom() takes the same player records
 * and puts the hands back to the deal. Masking works on copies, so the room itself is never
 * changed.
 */
#include "peer/PeerRoomJson.h"

#include <algorithm>

#include "peer/PeerDeck.h"
#include "phz/rules/PHZEnums.h"

namespace peer {

namespace DT = phz::enums::DECISION_TYPE;

namespace {

constexpr int kStatusWait = 1;
constexpr int kStatusReady = 2;
constexpr int kStatusPlaying = 3;

// An empty viewer matches every owner and so opens every hand; an onlooker needs a non-empty
// viewer that owns no seat.
bool visibleTo(const std::string& owner, const std::string& viewer) {
    return viewer.empty() || viewer == owner;
}

}  // namespace

// Up to 18 digits always fit a 64-bit number, so stoll cannot overflow; an empty, longer or
// non-digit guid stays text. "900001" becomes 900001.
Json PeerRoomJson::guid(const std::string& guid) {
    const bool digits = !guid.empty() && guid.size() < 19 && std::all_of(guid.begin(), guid.end(), ::isdigit);
    return digits ? Json(std::stoll(guid)) : Json(guid);
}

Json PeerRoomJson::rounds(const PeerRoom& room) {
    Json out = Json::array();
    for (const PeerRoundRecord& r : room.rounds) {
        Json players = Json::array();
        for (int s = 0; s < r.seats; ++s)
            players.push_back({{"guid", guid(r.scores[s].first)}, {"score", r.scores[s].second}});
        out.push_back({{"round", r.round}, {"replayId", r.replayId}, {"endTime", r.endTime}, {"players", players}});
    }
    return out;
}

// Hidden cards become zeros one for one, so the viewer still learns how many there are: three
// cards give [0,0,0].
Json PeerRoomJson::handCards(const std::vector<int>& cards, bool visible) {
    return visible ? Json(cards) : Json(std::vector<int>(cards.size(), 0));
}

// Only two cases are masked for others: a draw marked SWEEP and the SWEEP triple itself, so
// {7,7,7} is shown as {0,0,0}. A draw marked SWEEP_PASS stays open.
Json PeerRoomJson::decision(const phz::Decision& d, const std::string& viewer) {
    phz::Decision shown = d;
    if (!visibleTo(d.guid, viewer)) {
        const bool hiddenDraw = d.type == DT::MOCARD && !d.subTypes.empty() && d.subTypes.front() == DT::SWEEP;
        if (hiddenDraw || d.type == DT::SWEEP) std::fill(shown.cards.begin(), shown.cards.end(), 0);
    }
    return shown.toJson();
}

Json PeerRoomJson::decisions(const std::vector<phz::Decision>& list, const std::string& viewer) {
    Json out = Json::array();
    for (const phz::Decision& d : list) out.push_back(decision(d, viewer));
    return out;
}

// The dealer is named only while a round is set; between rounds it is 0. The config pointer must
// be set.
Json PeerRoomJson::base(const PeerRoom& room) {
    Json seats = Json::array();
    for (const std::string& g : room.seats) seats.push_back(guid(g));
    Json j = {{"code", room.code},
              {"type", room.type},
              {"round", room.round},
              {"owner", guid(room.owner)},
              {"seats", seats},
              {"playingState", room.playingState},
              {"recordId", std::to_string(room.code)},
              {"config", *room.config},
              {"baseScore", room.baseScore},
              {"makeTime", room.makeTime},
              {"historyEmojis", Json::array()},
              {"dealer", room.current ? guid(room.seats[room.dealerSeat]) : Json(0)}};
    // These keys are left out when there is nothing to tell, not sent as null.
    if (room.vote) {
        Json players = Json::array();
        for (const auto& [g, idea] : room.vote->ideas) players.push_back({{"guid", guid(g)}, {"idea", idea}});
        j["vote"] = {{"proponent", guid(room.vote->proponent)}, {"endTime", room.vote->endTime}, {"players", players}};
    }
    if (!room.dismiss.is_null()) j["dismiss"] = room.dismiss;
    if (room.clubInfo.is_object()) j["clubInfo"] = room.clubInfo;
    if (room.rateRoomInfo.is_object()) j["rateRoomInfo"] = room.rateRoomInfo;
    return j;
}

// Tasks compare the guid directly instead of using visibleTo(), so even the open view of an empty
// viewer leaves them out. Without a current round the three card lists stay empty.
Json PeerRoomJson::player(const PeerRoom& room, const PeerPlayer& p, const std::string& viewer, bool desks) {
    Json j = {{"guid", guid(p.guid)},
              {"code", guid(p.guid)},
              {"nickname", p.nickname},
              {"avatar", ""},
              {"avatarFrame", 0},
              {"sex", 1},
              {"level", 1},
              {"score", p.score},
              {"totalWinScore", p.score},
              {"changedScore", p.lastChange},
              {"rank", 0},
              {"location", p.shownLocation()},
              {"isOffline", p.offline},
              {"takenOver", p.takenOver},
              {"ready", p.ready},
              {"status", room.current ? kStatusPlaying : (p.ready ? kStatusReady : kStatusWait)},
              {"cards", Json::array()},
              {"decisions", Json::array()},
              {"fixedDecisions", Json::array()}};
    // A player's tasks are the player's own.
    if (!p.tasks.is_null() && p.guid == viewer) j["tasks"] = p.tasks;
    const int seat = room.seatOf(p.guid);
    if (!room.current || seat < 0) return j;
    const PeerRound& r = *room.current;
    const bool own = visibleTo(p.guid, viewer);
    j["cards"] = handCards(r.seat(seat).handCards(), own);
    // The desk history passes through the same masking, so another seat's face-down triple stays
    // hidden after a comeback too.
    if (desks) j["fixedDecisions"] = decisions(r.fixedDecisions(seat), viewer);
    if (own) {
        j["decisions"] = decisions(r.offers(seat), viewer);
    } else if (r.waitingFor(seat)) {
        // Others see that the seat is deciding, not what it may decide.
        j["decisions"] = Json::array({{{"guid", guid(p.guid)}}});
    }
    return j;
}

Json PeerRoomJson::room(const PeerRoom& room, const std::string& viewer, std::int64_t nowMs, bool desks) {
    Json j = base(room);
    Json players = Json::array();
    for (const std::string& g : room.seats) players.push_back(player(room, room.players.at(g), viewer, desks));
    j["players"] = players;
    // A round that is over may still be set; its hands are shown, but there is no pile and no seat
    // to move.
    if (room.current && !room.current->over()) {
        const PeerRound& r = *room.current;
        j["cards"] = std::vector<int>(r.pile().size(), 0);
        j["playingGuid"] = guid(room.seats[r.turnSeat()]);
        j["makeStartTime"] = room.makeStartTime ? room.makeStartTime : nowMs;
    }
    return j;
}

Json PeerRoomJson::dealtRoom(const PeerRoom& room, const std::string& viewer) {
    Json j = base(room);
    const PeerRound& r = *room.current;
    Json players = Json::array();
    for (std::size_t s = 0; s < room.seats.size(); ++s) {
        const PeerPlayer& p = room.players.at(room.seats[s]);
        Json e = player(room, p, viewer, false);
        // player() filled in the present hand and offers, which may have moved on since the deal,
        // so both are overwritten.
        e["cards"] = handCards(r.dealtHands()[s], visibleTo(p.guid, viewer));
        e["decisions"] = Json::array();
        players.push_back(e);
    }
    j["players"] = players;
    // The dealer's extra card still counts as undealt here, because the dealt hands are recorded
    // before the dealer takes it.
    j["cards"] = std::vector<int>(PeerDeck::kCards - PeerRound::kHandSize * r.seatCount(), 0);
    return j;
}

}  // namespace peer
