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
// oldest first, their bytes in a file of the ring's own that is never mapped: a recording is read
// back only when someone asks for it, so until then the kept ones take none of the peer's
// resident memory (they were a megabyte of it, a quarter of all a busy peer grew by). The file is
// an unnamed one in the system's temporary folder, gone when the ring closes it (a memory file
// where there is no such folder). It is laid out in blocks: a recording is written after the
// others in the newest block, and a block's place in the file is taken again by a later block
// once the recordings in it went, so the file holds about what is kept. Their index is made for
// `expected` recordings up front, so that it is not spread over the heap while rooms play. Not
// thread-safe: the store's owner holds it under its lock.
class PeerReplayRing {
public:
    explicit PeerReplayRing(std::size_t blockBytes = 256u * 1024, std::size_t expected = 1);
    ~PeerReplayRing();
    PeerReplayRing(const PeerReplayRing&) = delete;
    PeerReplayRing& operator=(const PeerReplayRing&) = delete;

    struct Recording {
        std::string players;  // their guids, each followed by a line feed
        std::string packed;   // the deflated steps
        std::size_t textBytes = 0;
    };

    // Adds a recording after the others; false when the file took it not (nothing is kept then).
    bool push(std::int64_t id, const std::vector<std::string>& players, std::string_view packed, std::size_t textBytes);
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
    // The bytes of the file the blocks hold.
    std::size_t blockBytes() const;
    // The length of the file: the most its blocks took at one time.
    std::size_t fileBytes() const { return static_cast<std::size_t>(fileEnd_); }

private:
    struct Block {
        std::uint64_t offset = 0;  // in the file
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t released = 0;  // bytes from the start whose recordings went
        std::uint64_t serial = 0;
    };
    struct Entry {
        std::int64_t id = 0;
        std::uint64_t offset = 0;  // in the file
        std::uint64_t block = 0;   // the serial of its block
        std::size_t playersBytes = 0;
        std::size_t packedBytes = 0;
        std::size_t textBytes = 0;
    };
    // A stretch of the file that no block holds.
    struct Gap {
        std::uint64_t offset = 0;
        std::size_t bytes = 0;
    };

    Block* blockFor(std::size_t bytes);
    bool readAt(std::uint64_t offset, std::size_t bytes, std::string& out) const;
    bool writeAt(std::uint64_t offset, std::string_view bytes) const;
    std::optional<Recording> read(const Entry& e, bool withPacked) const;
    // Gives the file's blocks and bytes that no kept recording uses back.
    void releaseUnused();
    void drop(std::uint64_t offset, std::size_t bytes) const;

    static constexpr std::size_t kBlocksExpected = 16;
    int file_ = -1;
    std::size_t blockBytes_;
    PeerFifo<Block> blocks_;
    PeerFifo<Entry> entries_;
    std::vector<Gap> gaps_;
    std::uint64_t fileEnd_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::size_t packedBytes_ = 0;
};

}  // namespace peer
