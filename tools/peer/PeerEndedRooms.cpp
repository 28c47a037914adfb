/*
 * Stores each ended room in two parallel queues: its packed bytes in one, its code and
 * configuration pointer in the other. add() fills both and drops the oldest from both; find() and
 * memberOf() look up bytes and slot by room code and build a new PeerRoom for the caller. The
 * configuration travels beside the bytes and is never written into them, which lets rooms share
 * it.
 */
#include "peer/PeerEndedRooms.h"

#include <algorithm>

namespace peer {

namespace {

// A room's block is small: the ended rooms of a busy peer fill one in a few dozen.
constexpr std::size_t kBlockBytes = 64u * 1024;

// Players and rounds are lists of fields in this order, not objects: a room has a dozen of them.
Json packedPlayer(const PeerPlayer& p) {
    // Position is the only key: unpackedPlayer reads these fields by index 0 to 10, so a field
    // added or moved here must change there too.
    return Json::array({p.guid, p.nickname, p.robot, p.ready, p.takenOver, p.offline, p.score, p.lastChange, p.wins,
                        p.selfDrawnWins, p.gaveWins});
}

PeerPlayer unpackedPlayer(const Json& j) {
    PeerPlayer p;
    p.guid = j.at(0).get<std::string>();
    p.nickname = j.at(1).get<std::string>();
    p.robot = j.at(2).get<bool>();
    p.ready = j.at(3).get<bool>();
    p.takenOver = j.at(4).get<bool>();
    p.offline = j.at(5).get<bool>();
    p.score = j.at(6).get<int>();
    p.lastChange = j.at(7).get<int>();
    p.wins = j.at(8).get<int>();
    p.selfDrawnWins = j.at(9).get<int>();
    p.gaveWins = j.at(10).get<int>();
    return p;
}

Json packedRound(const PeerRoundRecord& r) {
    Json scores = Json::array();
    // Writes the first r.seats entries; unpackedRound passes them to addScore in the same order.
    for (int s = 0; s < r.seats; ++s) scores.push_back(Json::array({r.scores[s].first, r.scores[s].second}));
    return Json::array({r.round, r.replayId, r.endTime, scores});
}

PeerRoundRecord unpackedRound(const Json& j) {
    PeerRoundRecord r;
    r.round = j.at(0).get<int>();
    r.replayId = j.at(1).get<std::int64_t>();
    r.endTime = j.at(2).get<std::int64_t>();
    for (const Json& s : j.at(3)) r.addScore(s.at(0).get<std::string>(), s.at(1).get<int>());
    return r;
}

Json packedVote(const std::optional<PeerVote>& vote) {
    // No vote is stored as null, which unpackedVote turns back into an empty optional. The key has
    // to be there even so, since unpack reads it with at().
    if (!vote) return nullptr;
    return {{"proponent", vote->proponent}, {"endTime", vote->endTime}, {"ideas", vote->ideas}};
}

std::optional<PeerVote> unpackedVote(const Json& j) {
    if (j.is_null()) return std::nullopt;
    PeerVote v;
    v.proponent = j.at("proponent").get<std::string>();
    v.endTime = j.at("endTime").get<std::int64_t>();
    v.ideas = j.at("ideas").get<std::map<std::string, int>>();
    return v;
}

}  // namespace

// Both queues are given one place more than is kept, because add() appends before it drops: with
// kept 3 there are briefly 4 entries, and slots_ never has to grow. A kept of 0 counts as 1. kept_
// is declared ahead of the queues, so it is already set when they use it.
PeerEndedRooms::PeerEndedRooms(std::size_t kept)
    : kept_(std::max<std::size_t>(kept, 1)), packed_(kBlockBytes, kept_ + 1), slots_(kept_ + 1) {}

std::string PeerEndedRooms::pack(const PeerRoom& room) {
    Json players = Json::array();
    for (const auto& [guid, p] : room.players) players.push_back(packedPlayer(p));
    Json rounds = Json::array();
    for (const PeerRoundRecord& r : room.rounds) rounds.push_back(packedRound(r));
    // unpack reads each of these keys with at(), which throws when one is missing. A PeerRoom
    // field left out here comes back with its default value.
    const Json j = {{"code", room.code},
                    {"owner", room.owner},
                    {"clubInfo", room.clubInfo},
                    {"type", room.type},
                    {"baseScore", room.baseScore},
                    {"rateRoomInfo", room.rateRoomInfo},
                    {"maxPlayers", room.maxPlayers},
                    {"totalRound", room.totalRound},
                    {"makeTime", room.makeTime},
                    {"seed", room.seed},
                    {"seats", room.seats},
                    {"players", players},
                    {"round", room.round},
                    {"playingState", room.playingState},
                    {"dealerSeat", room.dealerSeat},
                    {"vote", packedVote(room.vote)},
                    {"dismiss", room.dismiss},
                    {"replayId", room.replayId},
                    {"rounds", rounds}};
    const std::vector<std::uint8_t> bytes = Json::to_msgpack(j);
    return std::string(bytes.begin(), bytes.end());
}

PeerRoom PeerEndedRooms::unpack(std::string_view bytes, std::shared_ptr<const Json> config) {
    const Json j = Json::from_msgpack(bytes.begin(), bytes.end());
    PeerRoom room;
    room.config = std::move(config);
    room.code = j.at("code").get<int>();
    room.owner = j.at("owner").get<std::string>();
    room.clubInfo = j.at("clubInfo");
    room.type = j.at("type").get<int>();
    room.baseScore = j.at("baseScore").get<int>();
    room.rateRoomInfo = j.at("rateRoomInfo");
    room.maxPlayers = j.at("maxPlayers").get<int>();
    room.totalRound = j.at("totalRound").get<int>();
    room.makeTime = j.at("makeTime").get<int>();
    room.seed = j.at("seed").get<std::uint64_t>();
    room.seats = j.at("seats").get<std::vector<std::string>>();
    for (const Json& p : j.at("players")) {
        PeerPlayer player = unpackedPlayer(p);
        // The map key needs a copy of its own, because player is moved from in the same call.
        std::string guid = player.guid;
        room.players.emplace(std::move(guid), std::move(player));
    }
    room.round = j.at("round").get<int>();
    room.playingState = j.at("playingState").get<int>();
    room.dealerSeat = j.at("dealerSeat").get<int>();
    room.vote = unpackedVote(j.at("vote"));
    room.dismiss = j.at("dismiss");
    room.replayId = j.at("replayId").get<std::int64_t>();
    for (const Json& r : j.at("rounds")) room.rounds.push_back(unpackedRound(r));
    return room;
}

// The config of one of the newest rooms when it is equal: rooms of one rule set then hold one
// copy of a tree of several kilobytes.
std::shared_ptr<const Json> PeerEndedRooms::shared(const std::shared_ptr<const Json>& config) const {
    const std::size_t n = slots_.size();
    // Counts back from the newest: with 3 slots it looks at indexes 2, 1 and 0, with 100 at 99
    // down to 84. With no slots the config passed in is returned.
    for (std::size_t i = 0; i < std::min(n, kConfigsCompared); ++i) {
        const std::shared_ptr<const Json>& kept = slots_[n - 1 - i].config;
        // The pointer test comes first and spares comparing whole trees when the rooms already
        // share a config.
        if (kept == config || *kept == *config) return kept;
    }
    return config;
}

void PeerEndedRooms::add(const PeerRoom& room) {
    std::vector<std::string> members;
    members.reserve(room.players.size());
    for (const auto& [guid, p] : room.players) members.push_back(guid);
    packed_.push(room.code, members, pack(room), 0);
    slots_.push_back({room.code, shared(room.config)});
    // Both fronts go together, so the same position in the two queues keeps meaning the same room.
    while (slots_.size() > kept_) {
        slots_.pop_front();
        packed_.popFront();
    }
}

// A linear scan, giving null when no slot has the code. The pointer leads into slots_, so use it
// before the next add(), which may clear or overwrite that slot.
const PeerEndedRooms::Slot* PeerEndedRooms::slotOf(int code) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].code == code) return &slots_[i];
    return nullptr;
}

std::optional<PeerRoom> PeerEndedRooms::find(int code) const {
    const Slot* slot = slotOf(code);
    const std::optional<PeerReplayRing::Recording> r = packed_.find(code);
    if (!slot || !r) return std::nullopt;
    return unpack(r->packed, slot->config);
}

std::vector<PeerRoom> PeerEndedRooms::memberOf(const std::string& guid) const {
    std::vector<PeerRoom> rooms;
    // The ring hands codes back as 64-bit numbers; add() pushed an int, so the cast loses nothing.
    packed_.eachPlayedBy(guid, [&](std::int64_t code, const PeerReplayRing::Recording& r) {
        if (const Slot* slot = slotOf(static_cast<int>(code))) rooms.push_back(unpack(r.packed, slot->config));
    });
    return rooms;
}

}  // namespace peer
