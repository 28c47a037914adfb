#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {

// The recordings of the rounds the peer hosted: per round the pushes as a replay shows them,
// each {path, data, time}. Bounded: the oldest recording goes first.
class PeerReplayStore {
public:
    explicit PeerReplayStore(std::size_t kept) : kept_(kept) {}

    std::int64_t begin(int roomCode, int round);
    void add(std::int64_t id, const std::string& path, nlohmann::json data, std::int64_t timeMs);
    // The steps of a recording; nothing for an unknown id.
    std::optional<nlohmann::json> steps(std::int64_t id) const;
    std::size_t size() const { return replays_.size(); }

private:
    std::size_t kept_;
    std::map<std::int64_t, nlohmann::json> replays_;
    std::deque<std::int64_t> order_;
};

}  // namespace peer
