#include "peer/PeerReplayStore.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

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
    it->second.steps.push_back(nlohmann::json{{"path", path}, {"data", std::move(data)}, {"time", timeMs}}.dump());
}

std::string PeerReplayStore::joined(const std::vector<std::string>& steps) {
    std::size_t size = 2 + (steps.empty() ? 0 : steps.size() - 1);
    for (const std::string& s : steps) size += s.size();
    std::string out;
    out.reserve(size);
    out += '[';
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i) out += ',';
        out += steps[i];
    }
    out += ']';
    return out;
}

nlohmann::json PeerReplayStore::inflated(const Ended& e) {
    std::string text(e.textBytes, '\0');
    uLongf size = static_cast<uLongf>(text.size());
    const int status =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(e.deflated.data()),
                   static_cast<uLong>(e.deflated.size()));
    if (status != Z_OK || size != text.size()) throw std::runtime_error("a kept replay does not inflate");
    return nlohmann::json::parse(text);
}

void PeerReplayStore::end(std::int64_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    const std::string text = joined(it->second.steps);
    Ended e{std::move(it->second.players), {}, text.size()};
    live_.erase(it);
    std::string buffer(compressBound(static_cast<uLong>(text.size())), '\0');
    uLongf packed = static_cast<uLongf>(buffer.size());
    if (compress2(reinterpret_cast<Bytef*>(buffer.data()), &packed, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_SPEED) != Z_OK)
        return;
    // Kept at its own size: the buffer was made for the worst case.
    e.deflated.assign(buffer.data(), packed);
    endedBytes_ += e.deflated.size();
    ended_[id] = std::move(e);
    order_.push_back(id);
    prune();
}

void PeerReplayStore::prune() {
    while (!order_.empty() && (ended_.size() > kept_ || endedBytes_ > maxBytes_)) {
        auto it = ended_.find(order_.front());
        endedBytes_ -= it->second.deflated.size();
        ended_.erase(it);
        order_.pop_front();
    }
}

std::optional<nlohmann::json> PeerReplayStore::stepsFor(std::int64_t id, const std::string& viewer) const {
    auto it = ended_.find(id);
    if (it == ended_.end()) return std::nullopt;
    const std::vector<std::string>& players = it->second.players;
    if (std::find(players.begin(), players.end(), viewer) == players.end()) return std::nullopt;
    return inflated(it->second);
}

std::optional<nlohmann::json> PeerReplayStore::steps(std::int64_t id) const {
    if (auto it = ended_.find(id); it != ended_.end()) return inflated(it->second);
    if (auto it = live_.find(id); it != live_.end()) return nlohmann::json::parse(joined(it->second.steps));
    return std::nullopt;
}

}  // namespace peer
