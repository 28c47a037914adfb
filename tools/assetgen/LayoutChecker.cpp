/*
 * Checks layout files and texture maps against what the loader expects and gathers the faults as a
 * list instead of stopping at the first. LayoutChecker::check puts the readers' own problems
 * first, then faults in the maps, then those of each layout. A layout is walked record by record
 * in file order by a FileCheck, which remembers the ids seen so far; that order is what lets it
 * tell whether a parent was declared before its child.
 */
#include "assetgen/LayoutChecker.h"

#include <map>
#include <set>

namespace assetgen {

namespace {

struct KindRule {
    std::vector<const char*> textures;  // fields naming texture-map keys
    std::vector<const char*> required;  // fields the loader needs
};

// The first list of a rule holds texture fields, the second the required ones, and they are
// independent. A Button may leave out "press", but if it is there it must name a known texture; a
// Skeleton must have "url", yet it isn't looked up in the texture maps. An empty rule accepts a
// record on its kind alone.
const std::map<std::string, KindRule>& kinds() {
    static const std::map<std::string, KindRule> rules = {
        {"Node", {}},
        {"Sprite", {{"url"}, {}}},
        {"Label", {}},
        {"Button", {{"normal", "press", "disable"}, {"normal"}}},
        {"Toggle", {{"normal", "cross"}, {"normal", "cross"}}},
        {"ToggleGroup", {}},
        {"EditBox", {{"url", "normal"}, {"size"}}},
        {"ScrollView", {}},
        {"PageView", {}},
        {"ProgressBar", {{"url"}, {"url", "width"}}},
        {"Slider", {{"bar", "normal", "press", "disable"}, {"bar", "normal"}}},
        {"Mask", {{"url"}, {}}},
        {"Skeleton", {{}, {"url"}}},
        {"ParticleSystem", {{}, {"url"}}},
        {"Animation", {}},
        {"WebView", {}},
        {"VideoPlayer", {}},
    };
    return rules;
}

// Checks a single file and is used once, as ids and faults pile up in it. It holds references to
// the layout and the maps, so both must outlive it.
class FileCheck {
public:
    FileCheck(const LayoutFile& file, const TextureMapSet& maps) : file_(file), maps_(maps) {}

    std::vector<CheckFault> run() {
        auto nodes = file_.doc.find("nodes");
        // Calling find on JSON that isn't an object gives end(), so a document of the wrong shape
        // ends up here as well. Without a list of nodes there is nothing more to check, and this
        // is the file's only fault.
        if (!file_.doc.is_object() || nodes == file_.doc.end() || !nodes->is_array()) {
            fault("file", "has no list of nodes");
            return faults_;
        }
        checkSpriteFrames();
        for (std::size_t i = 0; i < nodes->size(); ++i) {
            checkRecord((*nodes)[i], i);
        }
        return faults_;
    }

private:
    void fault(const std::string& record, const std::string& message) {
        faults_.push_back({file_.path, record, message});
    }

    // The value must be a string that is a key in the texture maps. A field that is present but
    // null is a fault too, unlike one left out, which callers skip.
    void checkTexture(const std::string& record, const std::string& field, const nlohmann::json& value) {
        if (!value.is_string()) {
            fault(record, "field \"" + field + "\" is not a texture path");
        } else if (maps_.find(value.get<std::string>()) == nullptr) {
            fault(record, "texture \"" + value.get<std::string>() + "\" (" + field + ") is in no texture map");
        }
    }

    // The list is optional, so a file without it passes; each entry is held to the same test as a
    // record's texture field.
    void checkSpriteFrames() {
        auto frames = file_.doc.find("spriteFrames");
        if (frames == file_.doc.end()) {
            return;
        }
        if (!frames->is_array()) {
            fault("spriteFrames", "is not a list");
            return;
        }
        for (const auto& f : *frames) {
            checkTexture("spriteFrames", "spriteFrames", f);
        }
    }

    void checkRecord(const nlohmann::json& rec, std::size_t index) {
        const std::string where = recordName(rec, index);
        if (!rec.is_object()) {
            fault(where, "is not an object");
            return;
        }
        const auto type = rec.find("type");
        // A missing type, one that isn't a string and an unknown name all end as kinds().end(), so
        // a single test below reports the three cases.
        const auto rule =
            type != rec.end() && type->is_string() ? kinds().find(type->get<std::string>()) : kinds().end();
        if (rule == kinds().end()) {
            fault(where, "kind " + (type == rec.end() ? std::string("(none)") : type->dump()) +
                             " is not one the loader knows");
        }
        // Runs even for an unknown kind, so that the record's id is still noted. Otherwise each of
        // its children would also be reported for a missing parent.
        checkIdentity(rec, where);
        if (rule == kinds().end()) {
            return;
        }
        for (const char* field : rule->second.required) {
            if (!rec.contains(field)) {
                fault(where, std::string("lacks the field \"") + field + "\" that its kind requires");
            }
        }
        // Absent fields are passed over here, so a Button without "normal" is reported once, by
        // the loop above, and not a second time as a bad texture.
        for (const char* field : rule->second.textures) {
            if (auto v = rec.find(field); v != rec.end()) {
                checkTexture(where, field, *v);
            }
        }
    }

    void checkIdentity(const nlohmann::json& rec, const std::string& where) {
        // The parent is tested before the record's own id is stored, so a record with id 7 and
        // parent 7 is faulted. Parent 1 is the root and needs no record. Whole numbers written as
        // 2.0 don't count as integers.
        if (auto parent = rec.find("parent"); parent != rec.end()) {
            if (!parent->is_number_integer()) {
                fault(where, "parent is not a record id");
            } else if (const auto p = parent->get<long long>(); p != 1 && ids_.count(p) == 0) {
                fault(where, "parent " + std::to_string(p) + " is no earlier record of the file");
            }
        }
        if (auto id = rec.find("id"); id != rec.end()) {
            if (!id->is_number_integer()) {
                fault(where, "id is not an integer");
            } else if (const auto v = id->get<long long>(); v == 1) {
                fault(where, "id 1 is the root, which is never listed");
            } else if (!ids_.insert(v).second) {
                fault(where, "id " + std::to_string(v) + " is used twice");
            }
        }
    }

    const LayoutFile& file_;
    const TextureMapSet& maps_;
    std::set<long long> ids_;
    std::vector<CheckFault> faults_;
};

// Problems of the readers read "file: message".
CheckFault fromProblem(const std::string& p, const char* record) {
    // Cuts at the first colon followed by a space, so "a.json: bad value: x" gives the file
    // "a.json" and the message "bad value: x". Text without one is kept whole as the message, with
    // no file name.
    const auto cut = p.find(": ");
    if (cut == std::string::npos) {
        return {"", record, p};
    }
    return {p.substr(0, cut), record, p.substr(cut + 2)};
}

}  // namespace

std::string CheckFault::text() const {
    return file + ": " + record + ": " + message;
}

std::vector<CheckFault> LayoutChecker::checkLayout(const LayoutFile& file, const TextureMapSet& maps) {
    return FileCheck(file, maps).run();
}

std::vector<CheckFault> LayoutChecker::checkMaps(const TextureMapSet& maps) {
    std::vector<CheckFault> faults;
    for (const auto& [key, e] : maps.entries()) {
        if (!e.capInsets || e.refused) {
            continue;  // a refused entry is reported by the map reader
        }
        const Insets& in = *e.capInsets;
        // Sums in 64 bits: insets and sizes are bounded, but the check must not rely on it.
        const auto right = static_cast<long long>(in.x) + in.w, bottom = static_cast<long long>(in.y) + in.h;
        if (!e.hasSize) {
            faults.push_back({e.mapFile, key, "has nine-slice insets but no size"});
        } else if (in.x < 0 || in.y < 0 || in.w <= 0 || in.h <= 0 || right > e.w || bottom > e.h) {
            faults.push_back({e.mapFile, key,
                              "nine-slice insets {" + std::to_string(in.x) + ", " + std::to_string(in.y) + ", " +
                                  std::to_string(in.w) + ", " + std::to_string(in.h) + "} leave the image of " +
                                  std::to_string(e.w) + " by " + std::to_string(e.h)});
        }
    }
    return faults;
}

// A problem in one part doesn't hold back the others: layouts are checked even when maps have
// faults, each against the tree's full set of maps. An empty result means no fault was found.
std::vector<CheckFault> LayoutChecker::check(const ResourceTree& tree) {
    std::vector<CheckFault> faults;
    for (const auto& p : tree.problems()) {
        faults.push_back(fromProblem(p, "file"));
    }
    for (const auto& p : tree.maps().problems()) {
        faults.push_back(fromProblem(p, "entry"));
    }
    auto mapFaults = checkMaps(tree.maps());
    faults.insert(faults.end(), mapFaults.begin(), mapFaults.end());
    for (const auto& layout : tree.layouts()) {
        auto f = checkLayout(layout, tree.maps());
        faults.insert(faults.end(), f.begin(), f.end());
    }
    return faults;
}

}  // namespace assetgen
