#include "peer/PeerReplayRing.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace peer {

namespace {

std::size_t pageBytes() {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t roundUpToPages(std::size_t bytes) {
    const std::size_t page = pageBytes();
    return (bytes + page - 1) / page * page;
}

// An unnamed file in the temporary folder, else one in memory; -1 when there is neither.
int openUnnamedFile() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (!error) {
        const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
    }
    return memfd_create("peer-recordings", MFD_CLOEXEC);
}

}  // namespace

PeerReplayRing::PeerReplayRing(std::size_t blockBytes, std::size_t expected)
    : file_(openUnnamedFile()),
      blockBytes_(roundUpToPages(std::max<std::size_t>(blockBytes, 1))),
      blocks_(kBlocksExpected),
      entries_(expected) {
    if (file_ < 0) throw std::runtime_error("no file for the kept recordings");
    gaps_.reserve(kBlocksExpected);
}

PeerReplayRing::~PeerReplayRing() {
    close(file_);
}

bool PeerReplayRing::writeAt(std::uint64_t offset, std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t n = pwrite(file_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool PeerReplayRing::readAt(std::uint64_t offset, std::size_t bytes, std::string& out) const {
    out.resize(bytes);
    for (std::size_t done = 0; done < bytes;) {
        const ssize_t n = pread(file_, out.data() + done, bytes - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file's storage of a stretch no recording uses goes back; where the file system cannot
// punch holes the stretch stays until a later block takes its place.
void PeerReplayRing::drop(std::uint64_t offset, std::size_t bytes) const {
    if (bytes > 0)
        fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                  static_cast<off_t>(bytes));
}

PeerReplayRing::Block* PeerReplayRing::blockFor(std::size_t bytes) {
    if (!blocks_.empty() && blocks_.back().capacity - blocks_.back().used >= bytes) return &blocks_.back();
    Block b;
    b.capacity = std::max(blockBytes_, roundUpToPages(bytes));
    const auto gap = std::find_if(gaps_.begin(), gaps_.end(), [&](const Gap& g) { return g.bytes >= b.capacity; });
    if (gap != gaps_.end()) {
        b.offset = gap->offset;
        gap->offset += b.capacity;
        gap->bytes -= b.capacity;
        if (gap->bytes == 0) gaps_.erase(gap);
    } else {
        b.offset = fileEnd_;
        fileEnd_ += b.capacity;
    }
    b.serial = nextSerial_++;
    blocks_.push_back(b);
    return &blocks_.back();
}

bool PeerReplayRing::push(std::int64_t id, const std::vector<std::string>& players, std::string_view packed,
                          std::size_t textBytes) {
    std::string names;
    for (const std::string& g : players) (names += g) += '\n';
    Block* b = blockFor(names.size() + packed.size());
    const Entry e{id, b->offset + b->used, b->serial, names.size(), packed.size(), textBytes};
    if (!writeAt(e.offset, names) || !writeAt(e.offset + names.size(), packed)) {
        std::fprintf(stderr, "phz-peer: a recording that ended is not kept: its file refused it (%s)\n",
                     std::strerror(errno));
        return false;
    }
    b->used += names.size() + packed.size();
    packedBytes_ += packed.size();
    entries_.push_back(e);
    return true;
}

void PeerReplayRing::popFront() {
    if (entries_.empty()) return;
    packedBytes_ -= entries_.front().packedBytes;
    entries_.pop_front();
    releaseUnused();
}

void PeerReplayRing::releaseUnused() {
    // Blocks before the oldest kept recording's hold nothing kept; with none kept, none do.
    while (!blocks_.empty() && (entries_.empty() || blocks_.front().serial < entries_.front().block)) {
        const Block& b = blocks_.front();
        drop(b.offset + b.released, b.capacity - b.released);
        gaps_.push_back({b.offset, b.capacity});
        blocks_.pop_front();
    }
    if (blocks_.empty()) return;
    // The whole pages of the oldest block before its oldest kept recording.
    Block& front = blocks_.front();
    const std::size_t upTo = (entries_.front().offset - front.offset) / pageBytes() * pageBytes();
    if (upTo > front.released) {
        drop(front.offset + front.released, upTo - front.released);
        front.released = upTo;
    }
}

std::optional<PeerReplayRing::Recording> PeerReplayRing::read(const Entry& e, bool withPacked) const {
    Recording r;
    r.textBytes = e.textBytes;
    if (!readAt(e.offset, e.playersBytes, r.players)) return std::nullopt;
    if (withPacked && !readAt(e.offset + e.playersBytes, e.packedBytes, r.packed)) return std::nullopt;
    return r;
}

std::optional<PeerReplayRing::Recording> PeerReplayRing::find(std::int64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return read(entries_[i], true);
    return std::nullopt;
}

bool PeerReplayRing::contains(std::int64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return true;
    return false;
}

void PeerReplayRing::eachPlayedBy(std::string_view guid,
                                  const std::function<void(std::int64_t id, const Recording&)>& visit) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::optional<Recording> r = read(entries_[i], false);
        if (!r || !played(*r, guid)) continue;
        // Only the recordings asked for are read whole.
        if (!readAt(entries_[i].offset + entries_[i].playersBytes, entries_[i].packedBytes, r->packed)) continue;
        visit(entries_[i].id, *r);
    }
}

bool PeerReplayRing::played(const Recording& r, std::string_view guid) {
    const std::string_view players = r.players;
    for (std::size_t at = 0; at < players.size();) {
        const std::size_t end = players.find('\n', at);
        if (players.substr(at, end - at) == guid) return true;
        at = end + 1;
    }
    return false;
}

std::size_t PeerReplayRing::blockBytes() const {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) bytes += blocks_[i].capacity;
    return bytes;
}

}  // namespace peer
