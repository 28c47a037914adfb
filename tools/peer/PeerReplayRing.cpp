/*
 * Stores each recording as its player list followed by its packed bytes in memory-mapped blocks,
 * with a separate index of entries in the same order. Pushing appends to the last block or maps a
 * new one, and popping removes the oldest entry and then returns the memory in front of the next.
 * Lookups hand out views into the blocks rather than copies, so a view must not be used once its
 * recording is dropped.
 */
#include "peer/PeerReplayRing.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace peer {

namespace {

std::size_t pageBytes() {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

// With pages of 4096 bytes, 5000 becomes 8192 and 4096 stays as it is.
std::size_t roundUpToPages(std::size_t bytes) {
    const std::size_t page = pageBytes();
    return (bytes + page - 1) / page * page;
}

}  // namespace

// At least one byte is asked for, hence one page, since mmap refuses a length of zero.
PeerReplayRing::PeerReplayRing(std::size_t blockBytes, std::size_t expected)
    : blockBytes_(roundUpToPages(std::max<std::size_t>(blockBytes, 1))), blocks_(kBlocksExpected), entries_(expected) {}

PeerReplayRing::~PeerReplayRing() {
    for (std::size_t i = 0; i < blocks_.size(); ++i) unmap(blocks_[i]);
}

void PeerReplayRing::unmap(const Block& b) {
    munmap(b.base, b.capacity);
}

// A recording never spans two blocks: when the rest of the last one is too small, that rest stays
// unused. One larger than the usual block gets a block of its own size.
PeerReplayRing::Block& PeerReplayRing::blockFor(std::size_t bytes) {
    if (!blocks_.empty() && blocks_.back().capacity - blocks_.back().used >= bytes) return blocks_.back();
    Block b;
    b.capacity = std::max(blockBytes_, roundUpToPages(bytes));
    void* mapped = mmap(nullptr, b.capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    b.base = static_cast<char*>(mapped);
    // Taken only after the mapping succeeded, so a failed one leaves no gap in the serials;
    // blockOf() relies on them being consecutive.
    b.serial = nextSerial_++;
    blocks_.push_back(b);
    return blocks_.back();
}

void PeerReplayRing::push(std::int64_t id, const std::vector<std::string>& players, std::string_view packed,
                          std::size_t textBytes) {
    std::size_t playersBytes = 0;
    for (const std::string& g : players) playersBytes += g.size() + 1;
    Block& b = blockFor(playersBytes + packed.size());
    Entry e{id, b.serial, b.used, playersBytes, packed.size(), textBytes};
    char* at = b.base + b.used;
    for (const std::string& g : players) {
        std::memcpy(at, g.data(), g.size());
        at += g.size();
        *at++ = '\n';
    }
    std::memcpy(at, packed.data(), packed.size());
    b.used += playersBytes + packed.size();
    // Counts the packed bytes alone, without the player list, and popFront() subtracts the same
    // figure.
    packedBytes_ += packed.size();
    entries_.push_back(e);
}

void PeerReplayRing::popFront() {
    if (entries_.empty()) return;
    packedBytes_ -= entries_.front().packedBytes;
    // The entry has to go first, because releaseUnused() takes the front entry as the oldest one
    // still kept.
    entries_.pop_front();
    releaseUnused();
}

void PeerReplayRing::releaseUnused() {
    // Blocks before the oldest kept recording's hold nothing kept; with none kept, none do.
    while (!blocks_.empty() && (entries_.empty() || blocks_.front().serial < entries_.front().block)) {
        // A Block doesn't unmap itself, so this comes before its description is popped.
        unmap(blocks_.front());
        blocks_.pop_front();
    }
    if (blocks_.empty()) return;
    // The whole pages of the oldest block before its oldest kept recording.
    Block& front = blocks_.front();
    // Rounded down, since the page where the oldest kept recording starts is still needed: offset
    // 10000 with 4096-byte pages releases the first 8192 bytes.
    const std::size_t upTo = entries_.front().offset / pageBytes() * pageBytes();
    if (upTo > front.released) {
        // The address range stays mapped, so offsets in the block remain valid; `released` keeps
        // the same pages from being handed back twice.
        madvise(front.base + front.released, upTo - front.released, MADV_DONTNEED);
        front.released = upTo;
    }
}

const PeerReplayRing::Block* PeerReplayRing::blockOf(const Entry& e) const {
    if (blocks_.empty() || e.block < blocks_.front().serial) return nullptr;
    // Blocks leave only at the front, so the distance between serials is the index: with serial 7
    // in front, serial 9 is at 2.
    const std::size_t at = static_cast<std::size_t>(e.block - blocks_.front().serial);
    return at < blocks_.size() ? &blocks_[at] : nullptr;
}

// An entry still in the index has its block, as releaseUnused() unmaps only blocks older than the
// front entry's.
PeerReplayRing::Recording PeerReplayRing::view(const Entry& e) const {
    const Block* b = blockOf(e);
    const char* at = b->base + e.offset;
    return {std::string_view(at, e.playersBytes), std::string_view(at + e.playersBytes, e.packedBytes), e.textBytes};
}

std::optional<PeerReplayRing::Recording> PeerReplayRing::find(std::int64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return view(entries_[i]);
    return std::nullopt;
}

bool PeerReplayRing::contains(std::int64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return true;
    return false;
}

void PeerReplayRing::eachPlayedBy(std::string_view guid,
                                  const std::function<void(std::int64_t id, const Recording&)>& visit) const {
    // The visitor runs in the middle of the walk and must not push or pop recordings.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Recording r = view(entries_[i]);
        if (played(r, guid)) visit(entries_[i].id, r);
    }
}

// Compares whole names between line feeds, so "ab" does not match "abc". The search relies on the
// line feed that push() writes after every name, the last included; a guid must not contain one
// itself.
bool PeerReplayRing::played(const Recording& r, std::string_view guid) {
    for (std::size_t at = 0; at < r.players.size();) {
        const std::size_t end = r.players.find('\n', at);
        if (r.players.substr(at, end - at) == guid) return true;
        at = end + 1;
    }
    return false;
}

std::size_t PeerReplayRing::mappedBytes() const {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) bytes += blocks_[i].capacity;
    return bytes;
}

}  // namespace peer
