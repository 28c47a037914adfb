/*
 * Keeps the newest records in a deque with a running byte sum, dropping from the front whenever a
 * limit is exceeded. The total only grows, so a record keeps its number after older ones are gone.
 */
#include "peer/PeerRecordRing.h"

#include <algorithm>

namespace peer {

PeerRecordRing::PeerRecordRing(std::size_t maxFrames, std::size_t maxBytes)
    : maxFrames_(std::max<std::size_t>(maxFrames, 1)), maxBytes_(maxBytes) {}

std::size_t PeerRecordRing::footprint(const PeerRecord& record) {
    std::size_t bytes = sizeof(PeerRecord) + record.path.size() + record.requestId.size() + record.json.size();
    for (const auto& [key, value] : record.metadata) bytes += key.size() + value.size() + 64;
    return bytes;
}

void PeerRecordRing::add(PeerRecord record) {
    // Measured before the move, which may empty the record's texts.
    bytes_ += footprint(record);
    records_.push_back(std::move(record));
    ++total_;
    while (records_.size() > 1 && (records_.size() > maxFrames_ || bytes_ > maxBytes_)) dropOldest();
}

void PeerRecordRing::dropOldest() {
    // Must subtract exactly what add() counted, so a held record may not change.
    bytes_ -= footprint(records_.front());
    records_.pop_front();
}

void PeerRecordRing::clear() {
    // The total stays, so cleared records count as dropped and numbering goes on.
    records_.clear();
    bytes_ = 0;
}

std::vector<PeerRecord> PeerRecordRing::all() const {
    return {records_.begin(), records_.end()};
}

PeerRecordPage PeerRecordRing::page(std::uint64_t offset, std::size_t limit) const {
    PeerRecordPage out;
    out.total = total_;
    out.dropped = dropped();
    // With 10 received and 4 held, offset 2 becomes 6 and offset 20 becomes 10, an empty page.
    out.offset = std::min(std::max(offset, out.dropped), total_);
    const auto first = static_cast<std::size_t>(out.offset - out.dropped);
    const std::size_t count = std::min(limit, records_.size() - first);
    out.records.assign(records_.begin() + static_cast<std::ptrdiff_t>(first),
                       records_.begin() + static_cast<std::ptrdiff_t>(first + count));
    return out;
}

}  // namespace peer
