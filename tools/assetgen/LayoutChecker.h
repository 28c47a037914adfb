#pragma once

#include "assetgen/ResourceTree.h"

#include <string>
#include <vector>

namespace assetgen {

struct CheckFault {
    std::string file;    // relative to the resource folder
    std::string record;  // "record id 7 \"btn_ok\"", "record #3" or a texture key
    std::string message;

    std::string text() const;
};

// Checks the authored resources as the client will read them: every layout record has a
// kind the loader knows, a parent that exists earlier in its file, the fields its kind
// requires and textures that the merged texture maps define; every nine-slice image has
// its insets inside its size; every file parses.
class LayoutChecker {
public:
    static std::vector<CheckFault> check(const ResourceTree& tree);
    static std::vector<CheckFault> checkLayout(const LayoutFile& file, const TextureMapSet& maps);
    static std::vector<CheckFault> checkMaps(const TextureMapSet& maps);
};

}  // namespace assetgen
