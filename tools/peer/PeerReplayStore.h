#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerReplayRing.h"

struct z_stream_s;

namespace peer {

// The recordings of the rounds the peer hosted: per round the pushes as a replay shows them,
// each {path, data, time}. A recording is shown only once its round ended, and only to a player
// of that round: a live round's hands never leave the peer. Ids are drawn at random, so one
// replay's id tells nothing of another's.
//
// Bounded: ended recordings are kept as deflated text, at most `kept` of them and `maxBytes` in
// all; the oldest go first, and they lie apart from the heap. A live one keeps each step deflated as it comes: a step's
// JSON tree takes several times its text, and hundreds of rooms in play at once left the heap so spread that it stayed
// large long after they closed.
class PeerReplayStore {
public:
    explicit PeerReplayStore(std::size_t kept, std::size_t maxBytes = 8u * 1024 * 1024);

    // A new recording of a round the `players` play; its id.
    std::int64_t begin(std::vector<std::string> players);
    void add(std::int64_t id, const std::string& path, nlohmann::json data, std::int64_t timeMs);
    // The round ended: its recording may be shown.
    void end(std::int64_t id);
    // The steps as `viewer` may see them: nothing for an unknown id, a round still in play or a
    // viewer who did not play in it.
    std::optional<nlohmann::json> stepsFor(std::int64_t id, const std::string& viewer) const;
    // The steps whoever asks (the peer's own checks).
    std::optional<nlohmann::json> steps(std::int64_t id) const;
    std::size_t size() const { return live_.size() + ended_.size(); }
    // The bytes the ended recordings take, as kept (deflated).
    std::size_t endedBytes() const { return ended_.packedBytes(); }

    // The first and last id a recording may get: fifteen-digit numbers, exact in a double.
    static constexpr std::int64_t kFirstId = 100000000000000;
    static constexpr std::int64_t kLastId = 999999999999999;

private:
    // JSON text, deflated.
    struct Packed {
        std::string bytes;
        std::size_t textBytes = 0;
    };
    struct Live {
        std::vector<std::string> players;
        std::vector<Packed> steps;  // one each
    };

    // The steps as one JSON list, of exactly its size.
    static std::string joined(const std::vector<Packed>& steps);
    nlohmann::json inflated(const PeerReplayRing::Recording& r) const;

    std::int64_t freshId();
    std::string deflatedText(const std::string& text, int level, std::string_view dictionary = {});
    void prune();

    std::size_t kept_;
    std::size_t maxBytes_;
    std::map<std::int64_t, Live> live_;
    PeerReplayRing ended_;  // each with all its steps as one deflated list
    // What the ended recordings are deflated against: the start of the first one. The rounds of
    // one peer repeat the same rules, keys and room records, and each packs a third smaller.
    std::string dictionary_;
    std::mt19937_64 random_;
    struct EndDeflate {
        void operator()(z_stream_s* z) const;
    };
    std::unique_ptr<z_stream_s, EndDeflate> deflater_;
};

}  // namespace peer
