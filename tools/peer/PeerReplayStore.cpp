#include "peer/PeerReplayStore.h"

#include <algorithm>

namespace peer {

namespace {

// Live recordings past this many belong to rooms nobody plays any more; the oldest are dropped.
constexpr std::size_t kLiveKept = 4096;

}  // namespace

PeerReplayStore::PeerReplayStore(std::size_t kept, std::size_t maxBytes)
    : kept_(kept), maxBytes_(maxBytes), random_(std::random_device{}()) {}

std::int64_t PeerReplayStore::freshId() {
    std::uniform_int_distribution<std::int64_t> draw(kFirstId, kLastId);
    for (;;) {
        const std::int64_t id = draw(random_);
        if (!live_.count(id) && !ended_.count(id)) return id;
    }
}

std::int64_t PeerReplayStore::begin(std::vector<std::string> players) {
    if (live_.size() >= kLiveKept) live_.erase(live_.begin());
    const std::int64_t id = freshId();
    live_[id].players = std::move(players);
    return id;
}

void PeerReplayStore::add(std::int64_t id, const std::string& path, nlohmann::json data, std::int64_t timeMs) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    it->second.steps.push_back({{"path", path}, {"data", std::move(data)}, {"time", timeMs}});
}

void PeerReplayStore::end(std::int64_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    Ended e{std::move(it->second.players), it->second.steps.dump()};
    live_.erase(it);
    endedBytes_ += e.steps.size();
    ended_[id] = std::move(e);
    order_.push_back(id);
    prune();
}

void PeerReplayStore::prune() {
    while (!order_.empty() && (ended_.size() > kept_ || endedBytes_ > maxBytes_)) {
        auto it = ended_.find(order_.front());
        endedBytes_ -= it->second.steps.size();
        ended_.erase(it);
        order_.pop_front();
    }
}

std::optional<nlohmann::json> PeerReplayStore::stepsFor(std::int64_t id, const std::string& viewer) const {
    auto it = ended_.find(id);
    if (it == ended_.end()) return std::nullopt;
    const std::vector<std::string>& players = it->second.players;
    if (std::find(players.begin(), players.end(), viewer) == players.end()) return std::nullopt;
    return nlohmann::json::parse(it->second.steps);
}

std::optional<nlohmann::json> PeerReplayStore::steps(std::int64_t id) const {
    if (auto it = ended_.find(id); it != ended_.end()) return nlohmann::json::parse(it->second.steps);
    if (auto it = live_.find(id); it != live_.end()) return it->second.steps;
    return std::nullopt;
}

}  // namespace peer
