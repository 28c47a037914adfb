#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "peer/PeerFifo.h"

namespace peer {

// Recordings kept once their round or room ended (the replay store's rounds, the ended rooms),
// oldest first, their bytes in blocks mapped from the system apart from the heap. Recordings end
// while hundreds of rooms play: kept on the heap, each sat among the rooms' passing allocations
// and held their pages long after the rooms closed. Here they lie end to end, and a block goes
// back to the system once the recordings in it went, the pages before the oldest kept one
// already earlier. Their index is made for `expected` recordings up front, so that it too is
// not spread over the heap. Not thread-safe: the store's owner holds it under its lock.
class PeerReplayRing {
public:
    explicit PeerReplayRing(std::size_t blockBytes = 256u * 1024, std::size_t expected = 1);
    ~PeerReplayRing();
    PeerReplayRing(const PeerReplayRing&) = delete;
    PeerReplayRing& operator=(const PeerReplayRing&) = delete;

    struct Recording {
        std::string_view players;  // their guids, each followed by a line feed
        std::string_view packed;   // the deflated steps
        std::size_t textBytes = 0;
    };

    // Adds a recording after the others.
    void push(std::int64_t id, const std::vector<std::string>& players, std::string_view packed, std::size_t textBytes);
    // Drops the oldest recording.
    void popFront();
    std::optional<Recording> find(std::int64_t id) const;
    bool contains(std::int64_t id) const;
    // Every recording `guid` played in, oldest first.
    void eachPlayedBy(std::string_view guid, const std::function<void(std::int64_t id, const Recording&)>& visit) const;
    // Whether `guid` played in the recording.
    static bool played(const Recording& r, std::string_view guid);

    std::size_t size() const { return entries_.size(); }
    // The deflated bytes of the recordings kept.
    std::size_t packedBytes() const { return packedBytes_; }
    // The bytes the blocks take from the system, whether resident or not.
    std::size_t mappedBytes() const;

private:
    struct Block {
        char* base = nullptr;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t released = 0;  // bytes from the base handed back to the system
        std::uint64_t serial = 0;
    };
    struct Entry {
        std::int64_t id = 0;
        std::uint64_t block = 0;  // the serial of its block
        std::size_t offset = 0;
        std::size_t playersBytes = 0;
        std::size_t packedBytes = 0;
        std::size_t textBytes = 0;
    };

    Block& blockFor(std::size_t bytes);
    const Block* blockOf(const Entry& e) const;
    Recording view(const Entry& e) const;
    // Hands back the blocks and pages that no kept recording uses.
    void releaseUnused();
    static void unmap(const Block& b);

    static constexpr std::size_t kBlocksExpected = 16;
    std::size_t blockBytes_;
    PeerFifo<Block> blocks_;
    PeerFifo<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
    std::size_t packedBytes_ = 0;
};

}  // namespace peer
