#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace assetgen {

// The largest picture side drawn (a 8192 by 8192 picture takes 256 MB while it is painted).
constexpr int kMaxPictureSide = 8192;

struct Insets {
    int x = 0, y = 0, w = 0, h = 0;
};

// One key of a texture map: an image (size, format, optional insets and atlas) or an atlas.
struct TextureEntry {
    std::string key;
    std::string mapFile;  // the map that defined it, for messages
    std::string format;   // "RGBA8888" when absent
    int w = 0, h = 0;
    bool hasSize = false;
    std::optional<Insets> capInsets;
    std::string plist;     // atlas base path when the image is a frame
    bool isPlist = false;  // the key is an atlas base path
    // Malformed (reported in the map's problems): kept so that layouts still find the key,
    // but nothing is drawn for it.
    bool refused = false;

    bool isJpeg() const;
    // The frame name inside an atlas: the key's last path component.
    std::string frameName() const;
};

// The texture maps of all areas merged into one table, as the client merges them.
// Later maps win on a repeated key; each repeat and each malformed entry is recorded.
class TextureMapSet {
public:
    // Adds one map; `file` names it in messages. Returns false when `map` is not an object.
    bool add(const nlohmann::json& map, const std::string& file);

    const TextureEntry* find(const std::string& key) const;
    const std::map<std::string, TextureEntry>& entries() const { return entries_; }
    // Faults: entries the client cannot use as written.
    const std::vector<std::string>& problems() const { return problems_; }
    // Keys that a later map redefines (the client warns and takes the later one).
    const std::vector<std::string>& repeats() const { return repeats_; }

private:
    std::optional<TextureEntry> parseEntry(const std::string& key, const nlohmann::json& v, const std::string& file);

    std::map<std::string, TextureEntry> entries_;
    std::vector<std::string> problems_;
    std::vector<std::string> repeats_;
};

}  // namespace assetgen
