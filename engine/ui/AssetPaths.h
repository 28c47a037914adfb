#pragma once
// Data files name their companions (textures, atlas pages) relative to themselves.
#include <string>

namespace eng {

// `name` in the folder of `file` ("fx/spark.plist" + "dot.png" -> "fx/dot.png").
inline std::string pathBeside(const std::string& file, const std::string& name) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

}  // namespace eng
