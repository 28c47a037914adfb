#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace eng {

using ZipResult = Result<void>;

// What one archive may unpack to. An archive comes from the network, and a small one can
// declare (or really hold) gigabytes: the bytes actually written are counted, not the sizes
// the archive claims.
struct ZipLimits {
    uint64_t maxTotalBytes = uint64_t{1} << 30;  // all entries together
    uint64_t maxEntries = 65536;
    // Unpacked bytes per byte of archive, checked once more than `ratioFloorBytes` came out
    // (small archives of text legitimately reach high ratios).
    uint64_t maxRatio = 200;
    uint64_t ratioFloorBytes = uint64_t{16} << 20;
};

// Unpacks a zip archive into a folder. Entries whose names are absolute or climb out with
// "..", and link entries, are refused: an archive comes from the network, and a link would
// let a later entry write outside the folder. Everything is first unpacked into a temporary
// folder beside the target and moved into place only when the whole archive was read, so a
// refused, damaged or truncated archive changes nothing in the target. Files already in the
// target that the archive also holds are replaced; others stay. An archive that goes past
// `limits` fails the same way, with nothing left behind. Blocks; any thread.
class ZipExtractor {
public:
    static ZipResult extract(const std::string& archivePath, const std::string& targetDir,
                             const ZipLimits& limits = {});
    // A relative path of plain components ("a/b.txt"); directory entries end in "/".
    static bool isSafeEntryName(std::string_view name);
};

}  // namespace eng
