/*
 * Reads texture maps from JSON into one table and collects messages about what is wrong with them.
 * Each entry is parsed on its own, so one bad entry does not stop the rest of its map. An entry
 * with faulty fields still enters the table, marked as refused, while a value that is not an
 * object is left out. The maps have to be added in order, because a later one replaces equal keys.
 */
#include "assetgen/TextureMapSet.h"

#include "assetgen/FieldReader.h"
#include "assetgen/ResourcePath.h"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {

// The size is tested first, as the subtraction would otherwise wrap around for a short string.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The comparison is case-sensitive: "a.jpg" counts, "a.JPG" does not.
bool TextureEntry::isJpeg() const {
    return endsWith(key, ".jpg") || endsWith(key, ".jpeg");
}

// "ui/table/card.png" gives "card.png"; a key without a slash is returned whole.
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
    // The readers below report into the same list, so a longer list at the end means that this
    // entry had a fault.
    const std::size_t before = problems_.size();
    if (!ResourcePath::safe(key)) {
        problems_.push_back(file + ": " + ResourcePath::refusal(key));
    }
    FieldReader in(v, file + ": \"" + key + "\"", problems_);
    TextureEntry e;
    e.key = key;
    e.mapFile = file;
    e.format = in.text("format").value_or("RGBA8888");
    e.isPlist = in.flag("isPlist").value_or(false);
    e.plist = in.path("plist").value_or("");
    const auto w = in.integer("w", 1, kMaxPictureSide);
    const auto h = in.integer("h", 1, kMaxPictureSide);
    if (w && h) {
        e.w = *w;
        e.h = *h;
        e.hasSize = true;
    } else if (!e.isPlist && in.clean()) {
        // An atlas key needs no size. The message is held back when the reader has already
        // complained, so that one fault is not reported twice.
        problems_.push_back(file + ": image \"" + key + "\" lacks a positive w and h");
    }
    if (const nlohmann::json* insets = in.object("capInsets")) {
        FieldReader at(*insets, in.place() + " capInsets", problems_);
        const auto x = at.integer("x", 0, kMaxPictureSide), y = at.integer("y", 0, kMaxPictureSide);
        const auto iw = at.integer("w", 0, kMaxPictureSide), ih = at.integer("h", 0, kMaxPictureSide);
        // Insets are taken only as a full set of four; zeros are allowed, unlike for the picture's
        // own size.
        if (x && y && iw && ih) {
            e.capInsets = Insets{*x, *y, *iw, *ih};
        } else if (at.clean()) {
            problems_.push_back(file + ": entry \"" + key + "\" has incomplete capInsets");
        }
    }
    e.refused = problems_.size() != before;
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
            // An entry of the same key from an earlier map stays in place in this case.
            continue;
        }
        if (auto it = entries_.find(key); it != entries_.end()) {
            // Has to run before the assignment below, which overwrites the name of the earlier
            // map. A repeat is not a problem and does not mark the entry as refused.
            repeats_.push_back(file + ": key \"" + key + "\" repeats an entry of " + it->second.mapFile);
        }
        entries_[key] = std::move(*e);
    }
    return true;
}

// Null when the key is unknown. The pointer stays valid while other keys are added, but adding the
// same key again changes the entry behind it.
const TextureEntry* TextureMapSet::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace assetgen
