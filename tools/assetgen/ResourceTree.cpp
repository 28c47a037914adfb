#include "assetgen/ResourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Label kinds of the layout format.
constexpr int kBitmapFontLabel = 1;
constexpr int kCharMapLabel = 2;

std::vector<std::string> sortedChildren(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string stringField(const nlohmann::json& rec, const char* name) {
    auto it = rec.find(name);
    return it != rec.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        bool good = true;
        for (int k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            good = good && (cc >> 6) == 2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (good) {
            out.push_back(cp);
        }
        i += good ? n : 1;
    }
    return out;
}

std::string encodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

ResourceTree ResourceTree::load(const std::string& resDir) {
    ResourceTree tree;
    tree.root_ = resDir;
    tree.readMaps();
    tree.readLayouts();
    tree.readManifests();
    return tree;
}

bool ResourceTree::readJson(const std::string& rel, nlohmann::json& out) {
    const fs::path full = fs::path(root_) / rel;
    inputs_.push_back(full.string());
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        problems_.push_back(rel + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = nlohmann::json::parse(text.str());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        problems_.push_back(rel + ": not valid JSON (" + e.what() + ")");
        return false;
    }
}

void ResourceTree::readMaps() {
    for (const auto& area : sortedChildren(root_)) {
        const std::string rel = area + "/TextureMap.json";
        if (!fs::is_regular_file(fs::path(root_) / rel)) {
            continue;
        }
        nlohmann::json doc;
        if (readJson(rel, doc)) {
            maps_.add(doc, rel);
        }
    }
}

void ResourceTree::readLayouts() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root_, ec)) {
        const fs::path& p = e.path();
        if (e.is_regular_file() && p.extension() == ".json" && p.parent_path().filename() == "layout") {
            files.push_back(fs::relative(p, root_).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& rel : files) {
        LayoutFile file{rel, {}};
        if (readJson(rel, file.doc)) {
            scanLayout(file);
            layouts_.push_back(std::move(file));
        }
    }
}

void ResourceTree::scanLayout(const LayoutFile& file) {
    auto nodes = file.doc.find("nodes");
    if (nodes == file.doc.end() || !nodes->is_array()) {
        return;
    }
    for (const auto& rec : *nodes) {
        if (!rec.is_object()) {
            continue;
        }
        const std::string type = stringField(rec, "type");
        const std::string url = stringField(rec, "url");
        if (type == "Skeleton" && !url.empty()) {
            auto& anims = needs_.skeletons[url];
            if (const std::string a = stringField(rec, "defaultAnimation"); !a.empty()) {
                anims.insert(a);
            }
        } else if (type == "ParticleSystem" && !url.empty()) {
            needs_.particles.insert(url);
        } else if (type == "Label") {
            const int kind = rec.value("labelType", 0);
            const std::string font = stringField(rec, "font");
            if (kind == kBitmapFontLabel && !font.empty()) {
                for (char32_t cp : decodeUtf8(stringField(rec, "str"))) {
                    needs_.bitmapFonts[font].chars.insert(cp);
                }
            } else if (kind == kCharMapLabel && !font.empty()) {
                needs_.charMaps[font] = {rec.value("w", 0), rec.value("h", 0)};
            }
        }
    }
}

namespace {

// A section of a manifest, or an empty one of the expected kind.
nlohmann::json section(const nlohmann::json& doc, const char* name, nlohmann::json fallback) {
    auto it = doc.find(name);
    return it != doc.end() && it->type() == fallback.type() ? *it : fallback;
}

}  // namespace

void ResourceTree::readManifest(const nlohmann::json& doc) {
    const auto art = section(doc, "art", nlohmann::json::object());
    for (const auto& [key, hint] : art.items()) {
        needs_.art[key] = hint;
    }
    const auto skeletons = section(doc, "skeletons", nlohmann::json::object());
    for (const auto& [path, anims] : skeletons.items()) {
        auto& set = needs_.skeletons[path];
        for (const auto& a : anims) {
            if (a.is_string()) {
                set.insert(a.get<std::string>());
            }
        }
    }
    for (const auto& p : section(doc, "particles", nlohmann::json::array())) {
        if (p.is_string()) {
            needs_.particles.insert(p.get<std::string>());
        }
    }
    const auto fonts = section(doc, "fonts", nlohmann::json::object());
    for (const auto& [path, spec] : fonts.items()) {
        auto& need = needs_.bitmapFonts[path];
        if (spec.is_object()) {
            for (char32_t cp : decodeUtf8(spec.value("chars", std::string()))) {
                need.chars.insert(cp);
            }
            need.size = spec.value("size", need.size);
        }
    }
    const auto sounds = section(doc, "sounds", nlohmann::json::object());
    for (const auto& [path, kind] : sounds.items()) {
        needs_.sounds[path] = kind.is_string() ? kind.get<std::string>() : "blip";
    }
}

void ResourceTree::readManifests() {
    for (const auto& area : sortedChildren(root_)) {
        const std::string rel = area + "/Assets.json";
        nlohmann::json doc;
        if (!fs::is_regular_file(fs::path(root_) / rel) || !readJson(rel, doc)) {
            continue;
        }
        if (!doc.is_object()) {
            problems_.push_back(rel + ": a manifest must be an object");
            continue;
        }
        readManifest(doc);
    }
}

}  // namespace assetgen
