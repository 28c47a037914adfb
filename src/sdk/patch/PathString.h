#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Path texts split and joined at "/". A path that begins with "/" keeps a first element "/"
// and its joins start at the root; a relative path stays relative ("tmp/scratch" has the
// parent "tmp", never "/tmp"), so a caller's folder below the working place is never turned
// into one at the top of the file system.
class PathString {
public:
    // Non-empty pieces, with "/" first for an absolute path and "/" last for a path ending
    // in "/"; "" and "/" give nothing.
    static std::vector<std::string> pathComponents(std::string_view path);
    // "/" gives "/", a path without "/" gives "".
    static std::string stringByDeletingLastPathComponent(std::string_view path);
    // "/" gives "/"; nothing for an empty path.
    static std::optional<std::string> lastPathComponent(std::string_view path);
};
