#include "peer/PeerReplayStore.h"

namespace peer {

std::int64_t PeerReplayStore::begin(int roomCode, int round) {
    // Readable ids: the room code followed by the round in three digits.
    const std::int64_t id = static_cast<std::int64_t>(roomCode) * 1000 + round;
    if (!replays_.count(id)) order_.push_back(id);
    replays_[id] = nlohmann::json::array();
    while (replays_.size() > kept_ && !order_.empty()) {
        replays_.erase(order_.front());
        order_.pop_front();
    }
    return id;
}

void PeerReplayStore::add(std::int64_t id, const std::string& path, nlohmann::json data, std::int64_t timeMs) {
    auto it = replays_.find(id);
    if (it == replays_.end()) return;
    it->second.push_back({{"path", path}, {"data", std::move(data)}, {"time", timeMs}});
}

std::optional<nlohmann::json> PeerReplayStore::steps(std::int64_t id) const {
    auto it = replays_.find(id);
    if (it == replays_.end()) return std::nullopt;
    return it->second;
}

}  // namespace peer
