#pragma once

#include "assetgen/TextureMapSet.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

class FieldReader;

struct LayoutFile {
    std::string path;  // relative to the resource folder, as "common/layout/layout_x.json"
    nlohmann::json doc;
};

struct BitmapFontNeed {
    static constexpr int kMaxSize = 256;  // glyph size in pixels
    std::set<char32_t> chars;
    int size = 0;  // 0: chosen by the writer
};

struct CharMapNeed {
    static constexpr int kCells = 10;  // '0' to '9' side by side
    int cellW = 0, cellH = 0;
};

// Everything beyond the texture maps that the layouts and the area manifests ask to exist.
struct AssetNeeds {
    std::map<std::string, nlohmann::json> art;               // texture key -> art hint
    std::map<std::string, std::set<std::string>> skeletons;  // ".json" path -> animations
    // ".json" path -> animation -> caption: skeletons that announce a word per animation
    std::map<std::string, std::map<std::string, std::string>> captionSkeletons;
    // ".json" path -> figure kind: skeletons that animate one drawn figure ("mascot")
    std::map<std::string, std::string> figureSkeletons;
    std::set<std::string> particles;                    // ".plist" paths
    std::map<std::string, BitmapFontNeed> bitmapFonts;  // ".fnt" path -> glyphs
    std::map<std::string, CharMapNeed> charMaps;        // image path -> cell size
    std::map<std::string, std::string> sounds;          // sound path -> kind
};

// The authored resource folder: every area's texture map (res/<area>/TextureMap.json), every
// layout (res/**/layout/*.json) and every area manifest (res/<area>/Assets.json), read once.
// Unreadable or malformed files, and fields of the wrong type or range, are recorded as
// problems naming the file and the entry; the rest loads.
class ResourceTree {
public:
    static ResourceTree load(const std::string& resDir);

    const std::string& root() const { return root_; }
    const TextureMapSet& maps() const { return maps_; }
    const std::vector<LayoutFile>& layouts() const { return layouts_; }
    const AssetNeeds& needs() const { return needs_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // Every file read, for build dependency lists.
    const std::vector<std::string>& inputs() const { return inputs_; }

private:
    void readMaps();
    void readLayouts();
    // Entries of path -> kind text (sounds, figures) into `into`; a bad path or kind is a problem.
    void readKinds(const nlohmann::json& entries, const std::string& rel, const char* what,
                   std::map<std::string, std::string>& into);
    void readCaptionSkeletons(const nlohmann::json& effects, const std::string& rel);
    void readManifests();
    void readManifest(const nlohmann::json& doc, const std::string& rel);
    void readArt(const nlohmann::json& art, const std::string& rel);
    void readFonts(const nlohmann::json& fonts, const std::string& rel);
    void scanLayout(const LayoutFile& file);
    void scanLabel(FieldReader& record);
    // True when `rel` is a regular file; anything else of that name is a problem.
    bool regularFile(const std::string& rel);
    bool readJson(const std::string& rel, nlohmann::json& out);

    std::string root_;
    TextureMapSet maps_;
    std::vector<LayoutFile> layouts_;
    AssetNeeds needs_;
    std::vector<std::string> problems_;
    std::vector<std::string> inputs_;
};

// How messages name a layout record: "record id 7 \"btn_ok\"", or "record #3" without an id.
std::string recordName(const nlohmann::json& rec, std::size_t index);

}  // namespace assetgen
