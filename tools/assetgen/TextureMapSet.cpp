#include "assetgen/TextureMapSet.h"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<int> intField(const nlohmann::json& v, const char* name) {
    auto it = v.find(name);
    if (it == v.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<int>();
}

}  // namespace

bool TextureEntry::isJpeg() const {
    return endsWith(key, ".jpg") || endsWith(key, ".jpeg");
}

std::string TextureEntry::frameName() const {
    const auto slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

std::optional<TextureEntry> TextureMapSet::parseEntry(const std::string& key, const nlohmann::json& v,
                                                      const std::string& file) {
    if (!v.is_object()) {
        problems_.push_back(file + ": entry \"" + key + "\" is not an object");
        return std::nullopt;
    }
    TextureEntry e;
    e.key = key;
    e.mapFile = file;
    e.format = v.value("format", std::string("RGBA8888"));
    e.isPlist = v.value("isPlist", false);
    e.plist = v.contains("plist") && v["plist"].is_string() ? v["plist"].get<std::string>() : "";
    const auto w = intField(v, "w");
    const auto h = intField(v, "h");
    if (w && h) {
        e.w = *w;
        e.h = *h;
        e.hasSize = true;
    }
    if (auto it = v.find("capInsets"); it != v.end() && it->is_object()) {
        const auto x = intField(*it, "x"), y = intField(*it, "y");
        const auto iw = intField(*it, "w"), ih = intField(*it, "h");
        if (x && y && iw && ih) {
            e.capInsets = Insets{*x, *y, *iw, *ih};
        } else {
            problems_.push_back(file + ": entry \"" + key + "\" has incomplete capInsets");
        }
    }
    if (!e.isPlist && (!e.hasSize || e.w <= 0 || e.h <= 0)) {
        problems_.push_back(file + ": image \"" + key + "\" lacks a positive w and h");
    }
    return e;
}

bool TextureMapSet::add(const nlohmann::json& map, const std::string& file) {
    if (!map.is_object()) {
        problems_.push_back(file + ": a texture map must be an object of entries");
        return false;
    }
    for (const auto& [key, v] : map.items()) {
        auto e = parseEntry(key, v, file);
        if (!e) {
            continue;
        }
        if (auto it = entries_.find(key); it != entries_.end()) {
            repeats_.push_back(file + ": key \"" + key + "\" repeats an entry of " + it->second.mapFile);
        }
        entries_[key] = std::move(*e);
    }
    return true;
}

const TextureEntry* TextureMapSet::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace assetgen
