#pragma once

#include <string>

namespace assetgen {

// Rules for the paths that authored files name. Every texture key, atlas base path and file
// named by a layout or manifest becomes a file below the output folder, so it must stay there.
class ResourcePath {
public:
    // Relative, "/"-separated, without "..", "." or empty parts, drive letters, backslashes or
    // control characters.
    static bool safe(const std::string& path);
    // The message for a path that is not safe, naming it.
    static std::string refusal(const std::string& path);
    // True when no folder between `root` and `root/rel` is a symbolic link, so a file written or
    // removed there stays inside `root`. Parts that do not exist yet are fine; the last part may
    // be a link (renaming over it or removing it touches the link, not its target).
    static bool withoutLinks(const std::string& root, const std::string& rel);
};

}  // namespace assetgen
