/*
 * Turns a request body into a filter over rooms and the rooms that pass into one page of records.
 * The constructor reads each field leniently, falling back to a default on a missing or wrongly
 * typed value. matches() judges a single room and answer() sorts and pages what it is handed
 * without filtering again, so the caller must run matches() first.
 */
#include "peer/PeerRecordQuery.h"

#include <algorithm>

#include "peer/PeerRoom.h"
#include "peer/PeerRoomJson.h"

namespace peer {
namespace {

// Ids come as numbers or as text; both compare as their text.
std::string idText(const Json& v) {
    // Other types give an empty text, which the filters take as not set.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return {};
}

std::int64_t msField(const Json& body, const char* key, std::int64_t fallback) {
    const Json v = body.value(key, Json());
    return v.is_number_integer() ? v.get<std::int64_t>() : fallback;
}

std::vector<std::string> textList(const Json& body, const char* key) {
    std::vector<std::string> out;
    const Json v = body.value(key, Json());
    if (!v.is_array()) return out;
    for (const Json& e : v) {
        // Caps what one request can make matches() compare; entries that are neither text nor
        // integer don't count towards the 100.
        if (out.size() >= 100) break;
        if (std::string t = idText(e); !t.empty()) out.push_back(std::move(t));
    }
    return out;
}

int boundedInt(const Json& body, const char* key, int fallback, int lo, int hi) {
    const Json v = body.value(key, Json());
    if (!v.is_number_integer()) return fallback;
    // Clamped in 64 bits before narrowing, so a count of 5000000000 becomes 50 rather than a
    // wrapped number.
    return static_cast<int>(std::clamp<std::int64_t>(v.get<std::int64_t>(), lo, hi));
}

}  // namespace

// The body must be a JSON object, as value() throws on other types. Without an endTime the range
// ends at 0, which no later end time matches.
PeerRecordQuery::PeerRecordQuery(const Json& body)
    : start_(msField(body, "startTime", 0)),
      end_(msField(body, "endTime", 0)),
      games_(textList(body, "games")),
      code_(idText(body.value("code", Json()))),
      replayId_(idText(body.value("replayId", Json()))),
      guids_(textList(body, "guids")),
      skip_(boundedInt(body, "skip", 0, 0, 100000)),
      count_(boundedInt(body, "count", 10, 0, kMaxCount)) {}

std::int64_t PeerRecordQuery::endOf(const PeerRoom& room) {
    // The 0 for a room without rounds lets record() be used on it too.
    return room.rounds.empty() ? 0 : room.rounds.back().endTime;
}

bool PeerRecordQuery::matches(const PeerRoom& room, const std::string& guid) const {
    // Only a player of the room sees its record, and only once a round of it has ended.
    if (!room.isMember(guid) || room.rounds.empty()) return false;
    // Both ends of the range are inclusive.
    const std::int64_t at = endOf(room);
    if (at < start_ || at > end_) return false;
    const std::string game = room.config->value("game", std::string("phz"));
    if (!games_.empty() && std::find(games_.begin(), games_.end(), game) == games_.end()) return false;
    if (!code_.empty() && code_ != std::to_string(room.code)) return false;
    // One round with the wanted replay id is enough for the whole room to match.
    if (!replayId_.empty() && std::none_of(room.rounds.begin(), room.rounds.end(), [&](const PeerRoundRecord& r) {
            return std::to_string(r.replayId) == replayId_;
        }))
        return false;
    // Every guid asked for must be a member; an empty list holds for any room.
    return std::all_of(guids_.begin(), guids_.end(), [&](const std::string& g) { return room.isMember(g); });
}

Json PeerRecordQuery::record(const PeerRoom& room) {
    Json players = Json::array();
    for (const std::string& g : room.seats) {
        const PeerPlayer& p = room.players.at(g);
        // The rank is one more than the number of players with a strictly higher score, so ties
        // share a rank: scores 30, 10, 10 and -50 rank 1, 2, 2 and 4.
        int higher = 0;
        for (const auto& [other, q] : room.players) higher += q.score > p.score ? 1 : 0;
        players.push_back({{"guid", PeerRoomJson::guid(g)},
                           {"nickname", p.nickname},
                           {"avatar", ""},
                           {"score", p.score},
                           {"rank", 1 + higher}});
    }
    return {{"code", std::to_string(room.code)},
            {"recordId", std::to_string(room.code)},
            {"game", room.config->value("game", std::string("phz"))},
            {"round", static_cast<int>(room.rounds.size())},
            {"endTime", endOf(room)},
            {"owner", PeerRoomJson::guid(room.owner)},
            {"config", *room.config},
            {"players", players},
            {"rounds", PeerRoomJson::rounds(room)}};
}

Json PeerRecordQuery::answer(std::vector<const PeerRoom*> rooms) const {
    // The stable sort leaves rooms that ended at the same time in the caller's order, so pages fit
    // together as long as that order stays the same between requests.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const PeerRoom* a, const PeerRoom* b) { return endOf(*a) > endOf(*b); });
    Json records = Json::array();
    // With 12 rooms, skip 10 and count 10 this yields 2 records, while totalCount still says 12. A
    // skip past the end gives an empty list.
    for (std::size_t i = static_cast<std::size_t>(skip_); i < rooms.size() && records.size() < std::size_t(count_); ++i)
        records.push_back(record(*rooms[i]));
    return {{"records", records}, {"totalCount", rooms.size()}};
}

}  // namespace peer
