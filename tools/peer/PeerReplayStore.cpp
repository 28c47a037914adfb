#include "peer/PeerReplayStore.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace peer {

namespace {

// Live recordings past this many belong to rooms nobody plays any more; the oldest are dropped.
constexpr std::size_t kLiveKept = 4096;
constexpr std::size_t kBlockBytes = 256u * 1024;
// The ended recordings whose index is made up front, at most; a store that keeps more grows it.
constexpr std::size_t kIndexedUpFront = 4096;

// The deflater's window: a dictionary longer than this is not looked back into.
constexpr std::size_t kDictionaryBytes = 32u * 1024;

// `dictionary`: the one the text was deflated against, if any.
std::string inflatedText(std::string_view packed, std::size_t textBytes, std::string_view dictionary = {}) {
    std::string text(textBytes, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("no inflater for the replays");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(text.data());
    z.avail_out = static_cast<uInt>(text.size());
    int status = inflate(&z, Z_FINISH);
    if (status == Z_NEED_DICT && inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                                                      static_cast<uInt>(dictionary.size())) == Z_OK)
        status = inflate(&z, Z_FINISH);
    const bool whole = status == Z_STREAM_END && z.avail_out == 0;
    inflateEnd(&z);
    if (!whole) throw std::runtime_error("a kept replay does not inflate");
    return text;
}

}  // namespace

PeerReplayStore::PeerReplayStore(std::size_t kept, std::size_t maxBytes)
    : kept_(kept),
      maxBytes_(maxBytes),
      ended_(kBlockBytes, std::min(kept, kIndexedUpFront) + 1),
      random_(std::random_device{}()),
      deflater_(new z_stream{}) {
    if (deflateInit(deflater_.get(), Z_BEST_SPEED) != Z_OK) throw std::runtime_error("no deflater for the replays");
}

void PeerReplayStore::EndDeflate::operator()(z_stream* z) const {
    deflateEnd(z);
    delete z;
}

// One deflater for every step: making its state anew for each step cost a quarter of the rooms'
// time.
std::string PeerReplayStore::deflatedText(const std::string& text, int level, std::string_view dictionary) {
    z_stream& z = *deflater_;
    deflateReset(&z);
    deflateParams(&z, level, Z_DEFAULT_STRATEGY);
    if (!dictionary.empty())
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                             static_cast<uInt>(dictionary.size()));
    std::string buffer(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("a replay does not deflate");
    // Kept at its own size: the buffer was made for the worst case.
    return std::string(buffer.data(), buffer.size() - z.avail_out);
}

std::int64_t PeerReplayStore::freshId() {
    std::uniform_int_distribution<std::int64_t> draw(kFirstId, kLastId);
    for (;;) {
        const std::int64_t id = draw(random_);
        if (!live_.count(id) && !ended_.contains(id)) return id;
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
    const std::string text = nlohmann::json{{"path", path}, {"data", std::move(data)}, {"time", timeMs}}.dump();
    it->second.steps.push_back({deflatedText(text, Z_BEST_SPEED), text.size()});
}

std::string PeerReplayStore::joined(const std::vector<Packed>& steps) {
    std::size_t size = 2 + (steps.empty() ? 0 : steps.size() - 1);
    for (const Packed& s : steps) size += s.textBytes;
    std::string out;
    out.reserve(size);
    out += '[';
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i) out += ',';
        out += inflatedText(steps[i].bytes, steps[i].textBytes);
    }
    out += ']';
    return out;
}

nlohmann::json PeerReplayStore::inflated(const PeerReplayRing::Recording& r) const {
    return nlohmann::json::parse(inflatedText(r.packed, r.textBytes, dictionary_));
}

void PeerReplayStore::end(std::int64_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    // One text deflates far smaller than its steps each on their own.
    const std::string text = joined(it->second.steps);
    if (dictionary_.empty()) dictionary_ = text.substr(0, kDictionaryBytes);
    // Kept long, so packed harder than the steps of a round in play.
    ended_.push(id, it->second.players, deflatedText(text, Z_DEFAULT_COMPRESSION, dictionary_), text.size());
    live_.erase(it);
    prune();
}

void PeerReplayStore::prune() {
    while (ended_.size() > 0 && (ended_.size() > kept_ || ended_.packedBytes() > maxBytes_)) ended_.popFront();
}

std::optional<nlohmann::json> PeerReplayStore::stepsFor(std::int64_t id, const std::string& viewer) const {
    const std::optional<PeerReplayRing::Recording> r = ended_.find(id);
    if (!r || !PeerReplayRing::played(*r, viewer)) return std::nullopt;
    return inflated(*r);
}

std::optional<nlohmann::json> PeerReplayStore::steps(std::int64_t id) const {
    if (const auto r = ended_.find(id)) return inflated(*r);
    if (auto it = live_.find(id); it != live_.end()) return nlohmann::json::parse(joined(it->second.steps));
    return std::nullopt;
}

}  // namespace peer
