#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace peer {

using Json = nlohmann::json;
struct PeerRoom;

// The lobby's record list ("room.getRecords") as the rooms the peer hosted make it: a room is a
// record of each of its players once it played a round, dated by its last round's end. A query
// names the day (`startTime` to `endTime`, epoch ms), and may narrow it to games, a room code, a
// replay id or players; `skip` and `count` page through the newest first.
class PeerRecordQuery {
public:
    static constexpr int kMaxCount = 50;

    explicit PeerRecordQuery(const Json& body);

    // Whether the room belongs in the answer to `guid`.
    bool matches(const PeerRoom& room, const std::string& guid) const;
    // The reply body for the matching rooms, newest first.
    Json answer(std::vector<const PeerRoom*> rooms) const;
    // One room as a record.
    static Json record(const PeerRoom& room);

private:
    static std::int64_t endOf(const PeerRoom& room);

    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
    std::vector<std::string> games_;
    std::string code_;
    std::string replayId_;
    std::vector<std::string> guids_;
    int skip_ = 0;
    int count_ = 10;
};

}  // namespace peer
