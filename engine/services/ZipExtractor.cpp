/*
 * Unpacks an archive in two stages: unpack writes every entry below a TempFolder beside the
 * target, and moveInto then merges that folder into the target. Names and link attributes are
 * checked before an entry touches the disk, and one Budget shared by all entries counts the bytes
 * as they are read. The first problem ends the run, and its text travels back as a string or a
 * ZipResult to extract, which logs it in one place. The TempFolder's destructor clears up whatever
 * was not moved.
 */
#include "engine/services/ZipExtractor.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Failure failure(std::string why) {
    return Failure{std::move(why)};
}

// For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000
// gives 0xA1FF, whose type bits 0xA000 are S_IFLNK. Entries from other systems, or without
// readable attributes, count as ordinary ones; copyEntry creates only regular files in any case.
bool isLinkEntry(zip_t* za, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Removes the temporary folder on every way out unless released.
class TempFolder {
public:
    // A target "data/pack" gives "data/.pack.unzip-XXXXXX". As a sibling it normally shares the
    // target's file system, which rename needs. mkdtemp fills in the six X in place, hence the
    // writable buffer. When it fails, path_ stays empty, and the caller has to check for that.
    explicit TempFolder(const fs::path& target) {
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".unzip-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) != nullptr) {
            path_ = buf.data();
            // It becomes the target itself when the target did not exist yet.
            ::chmod(path_.c_str(), 0755);
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // After moveInto has renamed the whole folder, the path no longer exists and this removes
        // nothing. The error_code form keeps a failure from throwing out of the destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Counts what the archive unpacks to against its limits.
class Budget {
public:
    // Keeps a reference to `limits`, which must outlive the Budget.
    Budget(const ZipLimits& limits, uint64_t archiveBytes) : limits_(limits), archiveBytes_(archiveBytes) {}

    // "" while `n` more bytes fit, else why not.
    std::string take(uint64_t n) {
        // The total runs on across entries. copyEntry calls this before it writes, so the block
        // that crosses a limit never reaches the disk.
        written_ += n;
        if (written_ > limits_.maxTotalBytes)
            return "it unpacks to more than " + std::to_string(limits_.maxTotalBytes) + " bytes";
        // The division drops the remainder: with the default limits a 1 MiB archive passes until
        // 201 MiB have come out. The max avoids a division by zero when the archive's size is
        // given as 0.
        if (written_ > limits_.ratioFloorBytes && written_ / std::max<uint64_t>(archiveBytes_, 1) > limits_.maxRatio)
            return "it unpacks to more than " + std::to_string(limits_.maxRatio) + " times its size";
        return {};
    }

private:
    const ZipLimits& limits_;
    uint64_t archiveBytes_;
    uint64_t written_ = 0;
};

// "" when the entry was written whole, else why not.
std::string copyEntry(zip_t* za, zip_uint64_t index, const fs::path& dest, Budget& budget) {
    EntryFile in(zip_fopen_index(za, index, 0), &zip_fclose);
    if (!in) return zip_strerror(za);
    // O_NOFOLLOW makes the open fail if the last component is a symbolic link. With O_TRUNC, a
    // later entry of the same name overwrites the earlier one.
    int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create the file";
    char buf[64 * 1024];
    std::string error;
    for (;;) {
        zip_int64_t n = zip_fread(in.get(), buf, sizeof buf);
        if (n == 0) break;
        // A read error here also covers a checksum mismatch found at the end of the entry.
        if (n < 0) {
            error = zip_file_strerror(in.get());
            break;
        }
        if (error = budget.take(static_cast<uint64_t>(n)); !error.empty()) break;
        // A short write, as on a nearly full disk, counts as a failure too.
        if (::write(fd, buf, static_cast<std::size_t>(n)) != n) {
            error = "cannot write the file";
            break;
        }
    }
    // Closing can report a delayed write error. An error found earlier is kept, since it tells
    // more about the cause.
    if (::close(fd) != 0 && error.empty()) error = "cannot write the file";
    return error;
}

// Handles the entries in archive order and returns at the first failure. Files already written
// stay under `root`, and removing them is left to the owner of that folder.
ZipResult unpack(zip_t* za, const fs::path& root, Budget& budget, const ZipLimits& limits) {
    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries)
        return failure("refused archive: more than " + std::to_string(limits.maxEntries) + " entries");
    std::error_code ec;
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        // The raw flag gives the name's bytes as stored, without conversion. A missing name
        // becomes "", which isSafeEntryName refuses, so name.back() below always has a character
        // to read.
        const char* raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
        std::string name = raw != nullptr ? raw : "";
        if (!ZipExtractor::isSafeEntryName(name))
            return failure("refused entry \"" + name + "\": it leaves the target folder");
        if (isLinkEntry(za, index)) return failure("refused entry \"" + name + "\": links are not extracted");
        fs::path dest = root / name;
        if (name.back() == '/') {
            fs::create_directories(dest, ec);
            if (ec) return failure("cannot create folder " + name);
            continue;
        }
        // An archive need not list a folder before the files in it, so the parent is created here
        // as well.
        fs::create_directories(dest.parent_path(), ec);
        if (ec) return failure("cannot create the folder of " + name);
        if (std::string why = copyEntry(za, index, dest, budget); !why.empty())
            return failure("cannot extract " + name + ": " + why);
    }
    return {};
}

// Moves what `from` holds into `to`: folders merge, files replace what is there.
bool moveInto(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a dangling link in the target counts as present
    // and is replaced, not followed.
    auto toStatus = fs::symlink_status(to, ec);
    if (!fs::exists(toStatus)) {
        // Nothing is in the way, so a whole folder moves with one rename. This is the usual case
        // for a target that did not exist.
        fs::rename(from, to, ec);
        return !ec;
    }
    // Merges only two real folders; a link to a folder in the target fails this test and is
    // replaced below.
    if (fs::is_directory(fs::symlink_status(from, ec)) && fs::is_directory(toStatus)) {
        for (const auto& entry : fs::directory_iterator(from, ec)) {
            if (!moveInto(entry.path(), to / entry.path().filename())) return false;
        }
        return !ec;
    }
    // rename puts a file over a file, but not over a folder, so the folder has to go first.
    if (fs::is_directory(toStatus)) fs::remove_all(to, ec);
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace

// Splits at both kinds of slash and refuses a part that is exactly "..": "a/../b" fails, while
// "a..b" passes. For "a/" the last round starts at name.size() and sees an empty part, which is
// accepted, so directory entries pass.
bool ZipExtractor::isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    // System calls take a path only up to its first NUL, so such a name would not be the one
    // checked here.
    return name.find('\0') == std::string_view::npos;
}

ZipResult ZipExtractor::extract(const std::string& archivePath, const std::string& targetDir, const ZipLimits& limits) {
    // The lambda gathers every way out into one result, so that a failure is logged once, below.
    ZipResult result = [&]() -> ZipResult {
        int error = 0;
        Archive za(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
        if (!za) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, error);
            ZipResult r = failure("cannot open archive: " + std::string(zip_error_strerror(&ze)));
            zip_error_fini(&ze);
            return r;
        }
        // "out/pack/" keeps its final slash when normalized and so has no filename. parent_path
        // turns it into "out/pack", which gives TempFolder a name and a parent to build from.
        fs::path target = fs::path(targetDir).lexically_normal();
        if (target.has_filename() == false) target = target.parent_path();
        std::error_code ec;
        // The error is not looked at here: without the parent folder mkdtemp fails too, and the
        // empty path below reports it.
        fs::create_directories(target.parent_path(), ec);
        TempFolder temp(target);
        if (temp.path().empty()) return failure("cannot create a temporary folder beside " + target.string());
        uintmax_t archiveBytes = fs::file_size(archivePath, ec);
        // An unreadable size counts as 0, so with the default limits the ratio check fails as soon
        // as the output passes ratioFloorBytes.
        Budget budget(limits, ec ? 0 : archiveBytes);
        ZipResult r = unpack(za.get(), temp.path(), budget, limits);
        // The target's own contents are touched only from here on, after every entry was unpacked.
        if (r && !moveInto(temp.path(), target)) r = failure("cannot move the extracted files into " + target.string());
        return r;
    }();
    if (!result) logError("unzip " + archivePath + " failed: " + result.error());
    return result;
}

}  // namespace eng
