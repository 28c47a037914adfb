#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Writes a file so that readers see either the old content or the complete new one: the
// bytes go to a temporary file beside the target, which is flushed to disk and renamed over
// the target only by commit(). Dropping the object without commit() removes the temporary.
// Not shared between threads; any thread may own one.
class AtomicFile {
public:
    // Whether commit() waits until the bytes and the rename reached the disk. A file that must
    // only be whole when read and need not outlive a power cut (a capture shared at once) skips
    // the waits, which on a busy disk take longer than the writing.
    enum class Durability { Synced, Unsynced };

    // Creates the missing parent folders of `target` and opens the temporary file.
    explicit AtomicFile(std::string target, Durability durability = Durability::Synced);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& target() const { return target_; }

    // False once any write failed; later writes are ignored and commit() fails.
    bool write(const void* data, std::size_t size);
    // Flushes (when synced), renames into place and syncs the folder (when synced). False on
    // any failure, and then the target is untouched and the temporary removed.
    bool commit();
    // Removes the temporary; the target is untouched.
    void discard();

    // The whole content at once.
    static bool writeAll(const std::string& target, std::string_view data);

private:
    void closeFd();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    Durability durability_;
};

}  // namespace eng
