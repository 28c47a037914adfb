#pragma once

#include <string>
#include <string_view>

namespace eng {

struct ZipResult {
    bool ok = false;
    std::string error;  // why it failed; "" on success
    explicit operator bool() const { return ok; }
};

// Unpacks a zip archive into a folder. Entries whose names are absolute or climb out with
// "..", and link entries, are refused: an archive comes from the network, and a link would
// let a later entry write outside the folder. Everything is first unpacked into a temporary
// folder beside the target and moved into place only when the whole archive was read, so a
// refused, damaged or truncated archive changes nothing in the target. Files already in the
// target that the archive also holds are replaced; others stay. Blocks; any thread.
class ZipExtractor {
public:
    static ZipResult extract(const std::string& archivePath, const std::string& targetDir);
    // A relative path of plain components ("a/b.txt"); directory entries end in "/".
    static bool isSafeEntryName(std::string_view name);
};

}  // namespace eng
