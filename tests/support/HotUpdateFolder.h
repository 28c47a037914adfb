#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace peer_test {

// A hot update as the peer serves it: files under a folder and the manifest that lists them
// with their md5 and size, written the way a release tool would write them.
class HotUpdateFolder {
public:
    explicit HotUpdateFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // Writes each file and a manifest of all of them named `manifestName` (with `version`).
    // Returns the manifest record.
    nlohmann::json publish(const std::map<std::string, std::string>& files, const std::string& version,
                           const std::string& manifestName = "manifile.json") const;
    // A manifest record of those contents, without writing anything.
    static nlohmann::json manifestOf(const std::map<std::string, std::string>& files, const std::string& version);
    // Writes one file, leaving the manifest as it is (a corrupted or swapped upload).
    void overwrite(const std::string& src, const std::string& content) const;
    void writeManifest(const nlohmann::json& manifest, const std::string& manifestName = "manifile.json") const;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace peer_test
