/*
 * Decides whether a path named in a resource may be used below a root folder. One check reads only
 * the text of the path, the other asks the file system about the folders on the way, and neither
 * calls the other.
 */
#include "assetgen/ResourcePath.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace assetgen {

bool ResourcePath::safe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    // The bytes are read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and
    // count as control characters.
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') {
            return false;
        }
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        // At the last part find returns npos, which min turns into the path's length, and the next
        // start then ends the loop. In "a//b" the second part is empty, so the path is refused.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string ResourcePath::refusal(const std::string& path) {
    return "\"" + path + "\" is not a relative path inside the resource folder";
}

bool ResourcePath::withoutLinks(const std::string& root, const std::string& rel) {
    fs::path at(root);
    // For "a/b/c.png" the loop looks at root/a and then root/a/b; the root itself is not tested.
    const fs::path parent = fs::path(rel).parent_path();
    for (const auto& part : parent) {
        at /= part;
        std::error_code ec;
        const auto status = fs::symlink_status(at, ec);
        // This test comes before the one on ec because a missing name may set ec as well.
        if (status.type() == fs::file_type::not_found) {
            return true;  // nothing below exists yet; the writer makes real folders
        }
        if (ec || fs::is_symlink(status)) {
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
