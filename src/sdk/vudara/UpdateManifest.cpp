#include "sdk/vudara/UpdateManifest.h"
#include "core/message/JsonText.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr std::size_t kMaxSrcLength = 1024;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool isHexDigest(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A size as a whole number from 0 on, given as a number or as a numeric text.
std::optional<std::int64_t> sizeOf(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= 0 ? std::optional<std::int64_t>(v) : std::nullopt;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || text.size() > 18) return std::nullopt;
        std::int64_t v = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return v;
    }
    return std::nullopt;
}

std::optional<UpdateEntry> entryOf(const Json& record, std::string& why) {
    if (!record.is_object()) {
        why = "an entry is not an object";
        return std::nullopt;
    }
    const auto src = record.find("src");
    const auto md5 = record.find("md5");
    const auto size = record.find("size");
    if (src == record.end() || !src->is_string() || !UpdateManifest::isSafeSrc(src->get_ref<const std::string&>())) {
        why = "an entry's src is missing or leaves the folder";
        return std::nullopt;
    }
    if (md5 == record.end() || !md5->is_string() || !isHexDigest(md5->get_ref<const std::string&>())) {
        why = "entry " + src->get<std::string>() + " has no md5 digest";
        return std::nullopt;
    }
    const std::optional<std::int64_t> bytes = size == record.end() ? std::nullopt : sizeOf(*size);
    if (!bytes) {
        why = "entry " + src->get<std::string>() + " has no size";
        return std::nullopt;
    }
    return UpdateEntry{src->get<std::string>(), lower(md5->get<std::string>()), *bytes};
}

}  // namespace

bool UpdateManifest::isSafeSrc(std::string_view src) {
    if (src.empty() || src.size() > kMaxSrcLength || src.front() == '/') return false;
    std::size_t start = 0;
    while (start <= src.size()) {
        const std::size_t end = std::min(src.find('/', start), src.size());
        const std::string_view part = src.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (char c : src) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::string UpdateManifest::component(std::string_view src, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t slash = src.find('/', start);
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
    const std::size_t end = src.find('/', start);
    // The last component is a file, not a folder.
    if (end == std::string_view::npos) return {};
    return std::string(src.substr(start, end - start));
}

std::optional<UpdateManifest> UpdateManifest::parse(std::string_view text, Mode mode, std::string* error) {
    const Json record = JsonText::parse(text);
    if (record.is_discarded()) {
        setError(error, "not JSON");
        return std::nullopt;
    }
    return fromJson(record, mode, error);
}

std::optional<UpdateManifest> UpdateManifest::fromJson(const Json& record, Mode mode, std::string* error) {
    if (!record.is_object()) {
        setError(error, "not a JSON object");
        return std::nullopt;
    }
    UpdateManifest manifest;
    if (auto v = record.find("version"); v != record.end()) {
        if (v->is_string()) manifest.version = v->get<std::string>();
        if (v->is_number()) manifest.version = v->dump();
    }
    const auto assets = record.find("assets");
    if (assets != record.end() && !assets->is_array()) {
        setError(error, "assets is not a list");
        return std::nullopt;
    }
    if (assets != record.end()) {
        manifest.assets.reserve(assets->size());
        for (const Json& item : *assets) {
            std::string why;
            std::optional<UpdateEntry> entry = entryOf(item, why);
            if (!entry) {
                setError(error, why);
                if (mode == Mode::Strict) return std::nullopt;
                continue;
            }
            manifest.assets.push_back(std::move(*entry));
        }
    }
    manifest.reindex();
    return manifest;
}

void UpdateManifest::reindex() {
    index_.clear();
    index_.reserve(assets.size());
    // A path listed twice: the later entry stands, as it would when written over the first.
    for (std::size_t i = 0; i < assets.size(); ++i) index_[assets[i].src] = i;
}

Json UpdateManifest::toJson() const {
    Json list = Json::array();
    for (const UpdateEntry& e : assets) list.push_back({{"src", e.src}, {"md5", e.md5}, {"size", e.size}});
    Json out = {{"assets", std::move(list)}};
    if (version) out["version"] = *version;
    return out;
}

const UpdateEntry* UpdateManifest::find(const std::string& src) const {
    const auto it = index_.find(src);
    return it == index_.end() ? nullptr : &assets[it->second];
}

std::vector<UpdateEntry> UpdateManifest::changedIn(const UpdateManifest& remote) const {
    std::vector<UpdateEntry> changed;
    for (std::size_t i = 0; i < remote.assets.size(); ++i) {
        const UpdateEntry& wanted = remote.assets[i];
        // Of a path listed twice only the entry that stands counts.
        if (remote.find(wanted.src) != &wanted) continue;
        const UpdateEntry* mine = find(wanted.src);
        if (!mine || !mine->sameContent(wanted)) changed.push_back(wanted);
    }
    return changed;
}
