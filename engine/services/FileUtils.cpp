/*
 * Turns names into paths and does the file and folder work on them. Reads go through
 * fullPathForFilename, which wants something that exists; changes go through writablePathFor,
 * which only joins strings, so the search paths serve relative names for reading alone.
 * Directories are stored with a closing slash, which lets both join by plain concatenation.
 */
#include "engine/services/FileUtils.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

#include "engine/services/AtomicFile.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Adds the slash once: "/data" becomes "/data/", and "/data/" stays. Empty stays empty, because a
// slash there would turn a lookup relative to the working directory into one at the root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Takes the resolved path and the asked name: the path is opened, the name goes to the log. An
// empty path is how fullPathForFilename says that nothing was found.
template <class Container>
Result<Container> readWhole(const std::string& fullPath, const std::string& name) {
    const auto fail = [&name](std::string why) {
        logError(why + ": " + name);
        return Result<Container>(Failure{std::move(why)});
    };
    if (fullPath.empty()) return fail("no such file on the search paths");
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return fail("cannot open file");
    Container out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("error while reading file");
    return out;
}

}  // namespace

FileUtils::FileUtils(std::string writableDir) {
    setWritablePath(std::move(writableDir));
}

FileUtils::FileUtils(Director& director) : FileUtils(director.getConfig().writableDir) {
    setSearchPaths(director.getConfig().searchPaths);
}

void FileUtils::setWritablePath(std::string dir) {
    writable_ = withSlash(dir.empty() ? defaultWritablePath() : std::move(dir));
    std::error_code ec;
    fs::create_directories(writable_, ec);
    if (ec) logError("cannot create writable directory " + writable_ + ": " + ec.message());
}

std::string FileUtils::defaultWritablePath() {
    if (char* pref = SDL_GetPrefPath("", "phz")) {
        std::string dir(pref);
        SDL_free(pref);
        return dir;
    }
    return (fs::temp_directory_path() / "phz/").string();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& p : paths) searchPaths_.push_back(withSlash(std::move(p)));
}

void FileUtils::addSearchPath(std::string path, bool front) {
    path = withSlash(std::move(path));
    if (front)
        searchPaths_.insert(searchPaths_.begin(), std::move(path));
    else
        searchPaths_.push_back(std::move(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    if (isAbsolute(name)) return fs::exists(name, ec) ? name : std::string();
    // With the writable directory "/w/" and the search paths "/a/" and "/b/", "x.png" tries
    // "/w/x.png", "/a/x.png", "/b/x.png" and stops at the first hit.
    std::string candidate = writable_ + name;
    if (fs::exists(candidate, ec)) return candidate;
    for (const auto& dir : searchPaths_) {
        candidate = dir + name;
        if (fs::exists(candidate, ec)) return candidate;
    }
    return {};
}

// Judges only the first hit: a folder of that name in the writable directory hides a packaged
// file, and the answer is then false.
bool FileUtils::isFileExist(const std::string& name) const {
    std::error_code ec;
    std::string full = fullPathForFilename(name);
    return !full.empty() && fs::is_regular_file(full, ec);
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    std::error_code ec;
    std::string full = fullPathForFilename(name);
    return !full.empty() && fs::is_directory(full, ec);
}

std::int64_t FileUtils::getFileSize(const std::string& name) const {
    std::error_code ec;
    std::string full = fullPathForFilename(name);
    if (full.empty() || !fs::is_regular_file(full, ec)) return -1;
    auto size = fs::file_size(full, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

Result<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name), name);
}

Result<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name), name);
}

std::string FileUtils::writablePathFor(const std::string& path) const {
    return isAbsolute(path) ? path : writable_ + path;
}

bool FileUtils::writeStringToFile(std::string_view data, const std::string& path) const {
    return AtomicFile::writeAll(writablePathFor(path), data);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const {
    return writeStringToFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), path);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    std::string full = writablePathFor(path);
    fs::create_directories(full, ec);
    // Asks for the folder itself, since create_directories also returns false when it was there
    // already.
    return fs::is_directory(full, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    std::string full = writablePathFor(path);
    // symlink_status does not follow links, so a link to a folder is refused with false and its
    // target left alone, while a name with nothing there counts as removed.
    if (!fs::is_directory(fs::symlink_status(full, ec))) return !fs::exists(fs::symlink_status(full, ec));
    fs::remove_all(full, ec);
    if (ec) logError("cannot remove folder " + full + ": " + ec.message());
    return !ec;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    std::string full = writablePathFor(path);
    // fs::remove would also delete an empty folder, so folders are turned away first. A missing
    // file gives false too, unlike in removeDirectory.
    if (fs::is_directory(fs::symlink_status(full, ec))) return false;
    return fs::remove(full, ec) && !ec;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    std::string dst = writablePathFor(to);
    fs::path parent = fs::path(dst).parent_path();
    // Renaming to "new/a.txt" needs "new" to exist. An error here is not looked at, because the
    // rename resets it and fails by itself when the parent is missing.
    if (!parent.empty()) fs::create_directories(parent, ec);
    fs::rename(writablePathFor(from), dst, ec);
    return !ec;
}

}  // namespace eng
