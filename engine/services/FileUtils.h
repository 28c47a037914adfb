#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class Director;

// The program's view of files: one writable directory and an ordered list of packaged
// search paths. A relative name is looked up in the writable directory first, then in each
// search path in order, so a downloaded copy wins over the packaged one. Writes, folder
// changes and removals of relative names always happen in the writable directory; absolute
// paths are used as given. Main thread only (it holds no lock).
class FileUtils {
public:
    // An empty `writableDir` selects the user's data directory for this program.
    explicit FileUtils(std::string writableDir = {});
    // The director's service: the writable directory (--writable-dir) and the search paths
    // of its configuration, which the program fills with its packaged resource folders.
    explicit FileUtils(Director& director);

    // Always ends with "/".
    const std::string& getWritablePath() const { return writable_; }
    void setWritablePath(std::string dir);
    static std::string defaultWritablePath();

    // The packaged search paths, in order (the writable directory is not among them).
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first existing file or folder of that name, or "" when none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;
    // -1 when the file does not exist.
    std::int64_t getFileSize(const std::string& name) const;

    // Nothing when the file is missing or unreadable (logged).
    Result<std::string> getStringFromFile(const std::string& name) const;
    Result<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;

    // Atomic: a temporary file beside the target, renamed over it when complete. Missing
    // parent folders are created. False on failure, and then the old file is untouched.
    bool writeStringToFile(std::string_view data, const std::string& path) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;

    // With every missing parent. True when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    // The folder and everything in it. True when it is gone afterwards.
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // Where a write, removal or folder change of `path` happens.
    std::string writablePathFor(const std::string& path) const;

private:
    std::string writable_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
