#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "peer/PeerFifo.h"
#include "peer/PeerReplayRing.h"
#include "peer/PeerRoom.h"

namespace peer {

// The rooms that ended, kept for late looks at them and for their records: at most `kept`, the
// oldest dropped first. Each is packed into a few hundred bytes in blocks apart from the heap and
// made into a room again when read. Kept as rooms, each left half a dozen allocations on pages
// that hundreds of rooms in play had spread over the heap, and held them long after the rooms
// closed. What only play reads (the round, scored patterns, locations, tasks, the rules) is not
// kept. Rooms of equal configurations share one.
class PeerEndedRooms {
public:
    explicit PeerEndedRooms(std::size_t kept);

    void add(const PeerRoom& room);
    std::optional<PeerRoom> find(int code) const;
    // The rooms `guid` was a member of, oldest first.
    std::vector<PeerRoom> memberOf(const std::string& guid) const;
    std::size_t size() const { return slots_.size(); }

    static std::string pack(const PeerRoom& room);
    static PeerRoom unpack(std::string_view bytes, std::shared_ptr<const Json> config);

private:
    struct Slot {
        int code = 0;
        std::shared_ptr<const Json> config;
    };

    std::shared_ptr<const Json> shared(const std::shared_ptr<const Json>& config) const;
    const Slot* slotOf(int code) const;

    // Configurations are compared with those of this many newest rooms.
    static constexpr std::size_t kConfigsCompared = 16;
    std::size_t kept_;
    PeerReplayRing packed_;  // by room code, its members as the players
    PeerFifo<Slot> slots_;   // in the same order
};

}  // namespace peer
