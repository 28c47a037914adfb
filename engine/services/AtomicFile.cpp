/*
 * Collects the bytes in a uniquely named temporary file and renames it over the target on commit.
 * A failed open or write sets failed_, which makes later writes and the commit fail too. discard()
 * is the shared way out for failed commits and the destructor, and temp_ is non-empty just while
 * there is a temporary to remove.
 */
#include "engine/services/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// A rename is only durable once the folder entry itself reached the disk.
void syncFolder(const fs::path& folder) {
    // A target without a folder part lies in the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

AtomicFile::AtomicFile(std::string target, Durability durability)
    : target_(std::move(target)), durability_(durability) {
    fs::path parent = fs::path(target_).parent_path();
    std::error_code ec;
    // An error here is not reported by itself; mkstemp then fails for want of the folder and logs
    // it.
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::string pattern = target_ + ".tmp-XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    fd_ = ::mkstemp(buf.data());
    if (fd_ < 0) {
        logError("cannot create a temporary file for " + target_ + ": " + std::strerror(errno));
        failed_ = true;
        return;
    }
    ::fchmod(fd_, 0644);
    temp_.assign(buf.data());
}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::write(const void* data, std::size_t size) {
    if (failed_ || fd_ < 0) return false;
    const char* p = static_cast<const char*>(data);
    // write() may take fewer bytes than asked: if 4096 of 10000 go out, the loop carries on with
    // the other 5904. A signal before any byte was written just means another try.
    while (size > 0) {
        ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            logError("cannot write " + temp_ + ": " + std::strerror(errno));
            failed_ = true;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::commit() {
    if (failed_ || fd_ < 0) {
        discard();
        return false;
    }
    const bool durable = durability_ == Durability::Synced;
    // Must come before the rename, or a power cut could leave the target's name on bytes that
    // never reached the disk.
    bool synced = !durable || ::fsync(fd_) == 0;
    closeFd();
    if (!synced || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        logError("cannot move " + target_ + " into place: " + std::strerror(errno));
        discard();
        return false;
    }
    // The temporary's name no longer exists, so the destructor's discard() has nothing to unlink.
    temp_.clear();
    if (durable) syncFolder(fs::path(target_).parent_path());
    return true;
}

void AtomicFile::discard() {
    closeFd();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void AtomicFile::closeFd() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Marks the file closed, so a second close does nothing and a later write() returns false.
        fd_ = -1;
    }
}

bool AtomicFile::writeAll(const std::string& target, std::string_view data) {
    AtomicFile file(target);
    // A failed write skips the commit, and the destructor removes the temporary.
    return file.write(data.data(), data.size()) && file.commit();
}

}  // namespace eng
