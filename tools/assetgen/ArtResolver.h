#pragma once

#include "assetgen/ArtSpec.h"

#include <nlohmann/json_fwd.hpp>

namespace assetgen {

// Decides what a texture key shows. A manifest hint ({"kind", "caption", "glyph", "tone",
// "value"}) wins; card sets are recognised by path (a folder whose name starts with "card"
// holding files named by card value, or "back"); otherwise the file name and size decide.
class ArtResolver {
public:
    static ArtSpec resolve(const TextureEntry& entry, const nlohmann::json* hint);
    // Card value (0..20) of a key inside a card folder, or nothing; 0 means a back.
    static std::optional<int> cardValue(const std::string& key);
    // The card style of a card key: its folder path.
    static std::string cardStyle(const std::string& key);
    static Color tone(const std::string& name, Color fallback);

private:
    static ArtSpec byName(const TextureEntry& entry);
    static void applyHint(ArtSpec& spec, const nlohmann::json& hint);
};

}  // namespace assetgen
