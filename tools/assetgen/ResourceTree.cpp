/*
 * Reads a resource folder into memory: texture maps, then layouts, then area manifests. Layout
 * records and manifest entries both feed one shared collection of needed assets, where a skeleton
 * or font named in several places gathers the animations or characters of all of them. Anything
 * malformed adds a message to a shared problem list and reading goes on with the next entry or
 * file, so callers should look at that list as well as the data. Folder listings are sorted before
 * use, which keeps the order of results and messages stable between runs.
 */
#include "assetgen/ResourceTree.h"

#include "engine/text/Utf8.h"

#include "assetgen/FieldReader.h"
#include "assetgen/ResourcePath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Label kinds of the layout format.
constexpr int kBitmapFontLabel = 1;
constexpr int kCharMapLabel = 2;
constexpr int kCardValues = 20;
// Authored files are small and flat; these bounds keep a broken or hostile file from
// exhausting memory or the stack (values are copied and printed recursively).
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
constexpr std::size_t kMaxNesting = 64;

// Lists the direct subfolders only. Directory iteration has no fixed order, and where two areas
// define the same key the later one can replace the earlier, so the sort also decides which one
// stays. A folder that cannot be listed gives an empty list.
std::vector<std::string> sortedAreas(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::error_code typeEc;
        if (e.is_directory(typeEc)) {
            names.push_back(e.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The deepest nesting of objects and lists in JSON text, strings skipped.
std::size_t nestingDepth(const std::string& text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // Uses the value of escaped left by the previous character, so it must run before
            // escaped is updated. After a single backslash a quote keeps the string open; after
            // two backslashes the second clears escaped and the quote closes it. Brackets inside
            // strings are therefore not counted.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only while depth is above zero, so a stray closing bracket cannot wrap the
            // unsigned count. Unbalanced text is left for the parser to reject.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

ResourceTree ResourceTree::load(const std::string& resDir) {
    ResourceTree tree;
    tree.root_ = resDir;
    std::error_code ec;
    // Without a folder the tree comes back empty apart from its root and this one problem.
    if (!fs::is_directory(resDir, ec)) {
        tree.problems_.push_back(resDir + ": the resource folder cannot be read");
        return tree;
    }
    tree.readMaps();
    tree.readLayouts();
    tree.readManifests();
    return tree;
}

bool ResourceTree::regularFile(const std::string& rel) {
    const fs::path full = fs::path(root_) / rel;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) {
        return true;
    }
    // A missing file is no problem, since an area need not have a texture map or a manifest. The
    // status is that of the name itself, not of a link's target, so a dangling link is reported
    // and not taken for a missing file.
    if (fs::symlink_status(full, ec).type() != fs::file_type::not_found) {
        problems_.push_back(rel + ": is not a regular file");
    }
    return false;
}

bool ResourceTree::readJson(const std::string& rel, nlohmann::json& out) {
    const fs::path full = fs::path(root_) / rel;
    // Recorded before any check, so a file that is too large or does not parse is still listed as
    // an input.
    inputs_.push_back(full.string());
    std::error_code ec;
    // The size is checked before anything is loaded. If it cannot be determined, the open below
    // decides and reports.
    if (const auto bytes = fs::file_size(full, ec); !ec && bytes > kMaxFileBytes) {
        problems_.push_back(rel + ": is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        problems_.push_back(rel + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Counted on the raw text because parsing would already build the nested values that the limit
    // is meant to prevent.
    if (nestingDepth(text.str()) > kMaxNesting) {
        problems_.push_back(rel + ": nests objects and lists deeper than " + std::to_string(kMaxNesting) + " levels");
        return false;
    }
    try {
        // On a syntax error parse throws before the assignment, so out keeps its previous value.
        out = nlohmann::json::parse(text.str());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        problems_.push_back(rel + ": not valid JSON (" + e.what() + ")");
        return false;
    }
}

void ResourceTree::readMaps() {
    for (const auto& area : sortedAreas(root_)) {
        const std::string rel = area + "/TextureMap.json";
        nlohmann::json doc;
        // The order matters: readJson would list an absent file as an input and report it as
        // unreadable.
        if (regularFile(rel) && readJson(rel, doc)) {
            maps_.add(doc, rel);
        }
    }
}

void ResourceTree::readLayouts() {
    std::vector<std::string> files;
    std::error_code ec;
    // Stepping with increment(ec) avoids the exception that ++ could throw. On an error the loop
    // stops, the problem is recorded below, and the layouts found so far are still read. Linked
    // folders are not entered, which is the iterator's default.
    for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // Only files directly inside a folder named layout count: "common/layout/a.json" is taken,
        // "common/layout/old/a.json" is not.
        if (p.extension() != ".json" || p.parent_path().filename() != "layout") {
            continue;
        }
        const std::string rel = p.lexically_relative(root_).generic_string();
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) {
            files.push_back(rel);
        } else {
            problems_.push_back(rel + ": is not a regular file");
        }
    }
    if (ec) {
        problems_.push_back(root_ + ": the resource folder cannot be listed (" + ec.message() + ")");
    }
    std::sort(files.begin(), files.end());
    for (const auto& rel : files) {
        LayoutFile file{rel, {}};
        if (readJson(rel, file.doc)) {
            // The scan must come before the move, which leaves file without its contents. A layout
            // that fails to parse is neither scanned nor kept.
            scanLayout(file);
            layouts_.push_back(std::move(file));
        }
    }
}

// Records the checker judges (not objects, unknown kinds, no list of nodes) ask for nothing here.
void ResourceTree::scanLayout(const LayoutFile& file) {
    // On a document that is not an object find returns end(), so a file holding just a list ends
    // here too.
    auto nodes = file.doc.find("nodes");
    if (nodes == file.doc.end() || !nodes->is_array()) {
        return;
    }
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        const nlohmann::json& rec = (*nodes)[i];
        // rec.end() stands for both a record that is not an object and one without a type, so the
        // test below must compare with it before looking at the value.
        const auto type = rec.is_object() ? rec.find("type") : rec.end();
        if (type == rec.end() || !type->is_string()) {
            continue;
        }
        FieldReader in(rec, file.path + ": " + recordName(rec, i), problems_);
        if (*type == "Skeleton") {
            const auto url = in.path("url");
            const auto animation = in.text("defaultAnimation");
            if (url) {
                // Indexing creates the entry, so the skeleton is needed even when the record names
                // no default animation.
                auto& animations = needs_.skeletons[*url];
                if (animation && !animation->empty()) {
                    animations.insert(*animation);
                }
            }
        } else if (*type == "ParticleSystem") {
            if (const auto url = in.path("url")) {
                needs_.particles.insert(*url);
            }
        } else if (*type == "Label") {
            scanLabel(in);
        }
    }
}

void ResourceTree::scanLabel(FieldReader& in) {
    // The full int range lets any kind number through. A missing or unusable one becomes 0, which
    // matches neither kind below, so the label asks for nothing.
    const int kind =
        in.integer("labelType", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0);
    if (kind == kBitmapFontLabel) {
        const auto font = in.path("font");
        const auto str = in.text("str");
        if (font) {
            auto& need = needs_.bitmapFonts[*font];
            // The characters go into a set shared by all labels of this font: "ANNA" adds two
            // entries. A label with empty text still makes the font needed.
            for (char32_t cp : eng::utf8::decode(str.value_or(""))) {
                need.chars.insert(cp);
            }
        }
    } else if (kind == kCharMapLabel) {
        const auto font = in.path("font");
        // The picture is ten cells wide, so a cell may take a tenth of the widest picture.
        const auto w = in.integer("w", 1, kMaxPictureSide / CharMapNeed::kCells);
        const auto h = in.integer("h", 1, kMaxPictureSide);
        if (font && w && h) {
            // One cell size is kept per picture. If several labels name the same picture, the last
            // one read stays, in sorted path order.
            needs_.charMaps[*font] = {*w, *h};
        } else if (font && in.clean()) {
            // Raised only when the reader has met no other fault in this record, so a bad w or h
            // is not also reported as missing.
            in.fault("a character map needs the cell size w and h");
        }
    }
}

void ResourceTree::readManifest(const nlohmann::json& doc, const std::string& rel) {
    FieldReader in(doc, rel, problems_);
    // Each section is optional and handled on its own, so a bad entry in one does not stop the
    // others.
    if (const nlohmann::json* art = in.object("art")) {
        readArt(*art, rel);
    }
    if (const nlohmann::json* skeletons = in.object("skeletons")) {
        for (const auto& [path, animations] : skeletons->items()) {
            const std::string place = rel + ": skeleton \"" + path + "\"";
            if (!ResourcePath::safe(path)) {
                problems_.push_back(rel + ": " + ResourcePath::refusal(path));
            } else if (!animations.is_array()) {
                problems_.push_back(place + ": is not a list of animation names");
            } else {
                // Created before the names are checked, so an empty list still asks for the
                // skeleton. Names join those from the layouts: "idle" from a layout and ["idle",
                // "win"] here give two animations.
                auto& set = needs_.skeletons[path];
                for (const auto& a : animations) {
                    if (a.is_string()) {
                        set.insert(a.get<std::string>());
                    } else {
                        problems_.push_back(place + ": an animation name is not a text");
                    }
                }
            }
        }
    }
    if (const nlohmann::json* effects = in.object("effects")) {
        readCaptionSkeletons(*effects, rel);
    }
    if (const nlohmann::json* figures = in.object("figures")) {
        readKinds(*figures, rel, "figure", needs_.figureSkeletons);
    }
    if (const nlohmann::json* particles = in.list("particles")) {
        for (const auto& p : *particles) {
            if (!p.is_string()) {
                problems_.push_back(rel + ": particles: an entry is not a text");
            } else if (!ResourcePath::safe(p.get<std::string>())) {
                problems_.push_back(rel + ": " + ResourcePath::refusal(p.get<std::string>()));
            } else {
                needs_.particles.insert(p.get<std::string>());
            }
        }
    }
    if (const nlohmann::json* fonts = in.object("fonts")) {
        readFonts(*fonts, rel);
    }
    if (const nlohmann::json* sounds = in.object("sounds")) {
        readKinds(*sounds, rel, "sound", needs_.sounds);
    }
}

// Hints are read by the art resolver; only hints whose fields all have the right type are kept.
void ResourceTree::readArt(const nlohmann::json& art, const std::string& rel) {
    for (const auto& [key, hint] : art.items()) {
        const std::string place = rel + ": art \"" + key + "\"";
        if (!hint.is_object()) {
            problems_.push_back(place + ": is not an object");
            continue;
        }
        FieldReader in(hint, place, problems_);
        for (const char* name : {"kind", "caption", "glyph", "tone", "style"}) {
            // The returned text is not used. The call is made for its check, whose outcome clean()
            // reports below.
            in.text(name);
        }
        in.integer("value", 0, kCardValues);
        if (in.clean()) {
            // Keys are shared by all areas, so a hint for the same key in a later area replaces
            // this one.
            needs_.art[key] = hint;
        }
    }
}

void ResourceTree::readFonts(const nlohmann::json& fonts, const std::string& rel) {
    for (const auto& [path, spec] : fonts.items()) {
        const std::string place = rel + ": font \"" + path + "\"";
        if (!ResourcePath::safe(path)) {
            problems_.push_back(rel + ": " + ResourcePath::refusal(path));
            continue;
        }
        if (!spec.is_object()) {
            problems_.push_back(place + ": is not an object");
            continue;
        }
        FieldReader in(spec, place, problems_);
        const auto chars = in.text("chars");
        const auto size = in.integer("size", 1, BitmapFontNeed::kMaxSize);
        // The entry is made even if chars or size is absent or unusable, because the font itself
        // is still needed. The characters add to those the layouts asked for.
        auto& need = needs_.bitmapFonts[path];
        for (char32_t cp : eng::utf8::decode(chars.value_or(""))) {
            need.chars.insert(cp);
        }
        // Without a size here the need keeps what it had: 0, or the size set by an earlier area.
        if (size) {
            need.size = *size;
        }
    }
}

void ResourceTree::readManifests() {
    for (const auto& area : sortedAreas(root_)) {
        const std::string rel = area + "/Assets.json";
        nlohmann::json doc;
        if (!regularFile(rel) || !readJson(rel, doc)) {
            continue;
        }
        // The section lookups in readManifest are meant for an object, so any other document stops
        // here with a single problem.
        if (!doc.is_object()) {
            problems_.push_back(rel + ": a manifest must be an object");
            continue;
        }
        readManifest(doc, rel);
    }
}

std::string recordName(const nlohmann::json& rec, std::size_t index) {
    std::string name;
    // An empty name is treated as absent, so that messages do not end in a pair of bare quotes.
    if (auto n = rec.find("name"); n != rec.end() && n->is_string() && !n->get<std::string>().empty()) {
        name = " \"" + n->get<std::string>() + "\"";
    }
    // Only an integer id is used; any other falls back to the position, counted from 1. Index 2
    // without an id gives "record #3".
    if (auto id = rec.find("id"); id != rec.end() && id->is_number_integer()) {
        return "record id " + std::to_string(id->get<long long>()) + name;
    }
    return "record #" + std::to_string(index + 1) + name;
}

// Serves both figures and sounds; what only words the messages. A path that appears again in a
// later area takes the later kind.
void ResourceTree::readKinds(const nlohmann::json& entries, const std::string& rel, const char* what,
                             std::map<std::string, std::string>& into) {
    for (const auto& [path, kind] : entries.items()) {
        if (!ResourcePath::safe(path)) {
            problems_.push_back(rel + ": " + ResourcePath::refusal(path));
        } else if (!kind.is_string()) {
            problems_.push_back(rel + ": " + what + " \"" + path + "\": the kind is not a text");
        } else {
            into[path] = kind.get<std::string>();
        }
    }
}

void ResourceTree::readCaptionSkeletons(const nlohmann::json& effects, const std::string& rel) {
    for (const auto& [path, captions] : effects.items()) {
        const std::string place = rel + ": effect \"" + path + "\"";
        if (!ResourcePath::safe(path)) {
            problems_.push_back(rel + ": " + ResourcePath::refusal(path));
            continue;
        }
        if (!captions.is_object()) {
            problems_.push_back(place + ": is not an object of animation captions");
            continue;
        }
        // Captions from several areas for one path are merged by animation, and a later caption
        // for the same animation replaces the earlier. An effect without captions still gets its
        // entry.
        auto& set = needs_.captionSkeletons[path];
        for (const auto& [animation, caption] : captions.items()) {
            if (caption.is_string()) {
                set[animation] = caption.get<std::string>();
            } else {
                problems_.push_back(place + ": the caption of \"" + animation + "\" is not a text");
            }
        }
    }
}

}  // namespace assetgen
