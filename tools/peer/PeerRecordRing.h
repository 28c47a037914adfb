#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace peer {

// What the peer received on a stream, for tests to assert on.
struct PeerRecord {
    int session = 0;
    std::string path;
    std::string requestId;
    std::string json;
    std::map<std::string, std::string> metadata;
};

// Records in arrival order, numbered from 0 for the first frame the peer ever received.
// `dropped` frames are no longer held (pushed out of the ring or cleared): the held ones are
// numbered from `dropped` to `total` - 1.
struct PeerRecordPage {
    std::uint64_t total = 0;
    std::uint64_t dropped = 0;
    std::uint64_t offset = 0;  // the number of records[0]
    std::vector<PeerRecord> records;
};

// The last frames the peer received, bounded by count and by bytes so that a client sending
// without end cannot grow the peer: the oldest frames go first, and are counted. The newest
// frame is always held, so the bound is the byte limit or one frame, whichever is larger.
// Not thread-safe: the server holds it under its lock.
class PeerRecordRing {
public:
    PeerRecordRing(std::size_t maxFrames, std::size_t maxBytes);

    void add(PeerRecord record);
    void clear();

    std::vector<PeerRecord> all() const;
    // At most `limit` records from number `offset` on (from the oldest held when that one
    // is gone).
    PeerRecordPage page(std::uint64_t offset, std::size_t limit) const;

    std::uint64_t total() const { return total_; }
    std::uint64_t dropped() const { return total_ - records_.size(); }
    std::size_t size() const { return records_.size(); }
    // What the held records cost, roughly: their texts and a fixed share per record.
    std::size_t bytes() const { return bytes_; }

private:
    static std::size_t footprint(const PeerRecord& record);
    void dropOldest();

    std::size_t maxFrames_;
    std::size_t maxBytes_;
    std::deque<PeerRecord> records_;
    std::size_t bytes_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace peer
