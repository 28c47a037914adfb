/*
 * Reads the text form of a bitmap font line by line into lookup tables. Each line is split into a
 * tag and its fields; the tag decides which table or metric they fill, and unknown tags are
 * ignored. Bad glyph, page or kerning lines are skipped, while a missing common line or the lack
 * of any accepted page fails the parse. Lookups then use the code point, or a key packed from two
 * of them.
 */
#include "engine/draw/BMFontConfig.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace eng {
namespace {

// Both views point into the parsed text, so a Field must not outlive it.
struct Field {
    std::string_view key;
    std::string_view value;
};

// Splits `char id=65 x=3 file="a b.png"` into its tag and key=value fields.
std::vector<Field> fieldsOf(std::string_view line, std::string_view& tag) {
    std::vector<Field> fields;
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    tag = line.substr(start, i - start);
    while (i < line.size()) {
        skipSpace();
        start = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        std::string_view key = line.substr(start, i - start);
        // A word without '=' is dropped; the next round skips the space after it.
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        std::string_view value;
        if (i < line.size() && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            if (close == std::string_view::npos) close = line.size();
            value = line.substr(i + 1, close - i - 1);
            // May land one past the end of the line; the loop conditions test i before reading, so
            // this just ends the scan.
            i = close + 1;
        } else {
            start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(start, i - start);
        }
        fields.push_back({key, value});
    }
    return fields;
}

int toInt(std::string_view text) {
    int value = 0;
    // Text without leading digits or a minus, or a number too large for int, leaves value at 0;
    // "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int intField(const std::vector<Field>& fields, std::string_view key, int fallback = 0) {
    // The first field with the key wins. The fallback covers a missing key only: one that is
    // present but unreadable gives 0.
    for (const auto& f : fields)
        if (f.key == key) return toInt(f.value);
    return fallback;
}

std::uint64_t pairKey(char32_t a, char32_t b) {
    // The first code point fills the upper 32 bits, so the pair 65, 86 and the pair 86, 65 get
    // different keys.
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Page file names come from outside: keep them inside the font's own folder.
bool safePageName(std::string_view name) {
    // Refuses empty names, absolute paths and backslashes, which leaves '/' as the only separator
    // to split on below.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t pos = 0;
    while (pos <= name.size()) {
        std::size_t slash = name.find('/', pos);
        if (slash == std::string_view::npos) slash = name.size();
        // Only a whole path part equal to ".." is refused: "a/../b.png" fails, "a..b.png" passes.
        if (name.substr(pos, slash - pos) == "..") return false;
        pos = slash + 1;
    }
    return true;
}

}  // namespace

Result<BMFontConfig> BMFontConfig::parse(std::string_view text) {
    BMFontConfig config;
    bool haveCommon = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack a newline; pos then moves past the end and stops the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view tag;
        auto fields = fieldsOf(text.substr(pos, end - pos), tag);
        pos = end + 1;
        if (tag == "info") {
            // The size may be written with a minus sign; -32 is stored as 32.
            config.fontSize_ = std::abs(intField(fields, "size"));
        } else if (tag == "common") {
            config.lineHeight_ = intField(fields, "lineHeight");
            config.base_ = intField(fields, "base");
            haveCommon = true;
        } else if (tag == "page") {
            for (const auto& f : fields)
                if (f.key == "file" && safePageName(f.value))
                    config.pages_[intField(fields, "id")] = std::string(f.value);
        } else if (tag == "char") {
            // The fallback of -1 makes a line without an id fail the next check instead of landing
            // on code point 0.
            int id = intField(fields, "id", -1);
            if (id < 0) continue;
            Glyph g{intField(fields, "x"),        intField(fields, "y"),       intField(fields, "width"),
                    intField(fields, "height"),   intField(fields, "xoffset"), intField(fields, "yoffset"),
                    intField(fields, "xadvance"), intField(fields, "page")};
            if (g.width < 0 || g.height < 0) continue;
            // A later line with the same id replaces the earlier glyph.
            config.glyphs_[static_cast<char32_t>(id)] = g;
        } else if (tag == "kerning") {
            int first = intField(fields, "first", -1), second = intField(fields, "second", -1);
            if (first >= 0 && second >= 0)
                config.kernings_[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
                    intField(fields, "amount");
        }
    }
    if (!haveCommon) return Failure{"a bitmap font needs a \"common\" line"};
    // Also reached when page lines exist but all their names were refused.
    if (config.pages_.empty()) return Failure{"a bitmap font needs a page with a file inside its folder"};
    return config;
}

const BMFontConfig::Glyph* BMFontConfig::glyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    // The pointer leads into this config's own table, so it must not outlive the config; null
    // means the font lacks the glyph.
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BMFontConfig::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    // A pair not listed has no adjustment, so callers can add the result without a check.
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace eng
