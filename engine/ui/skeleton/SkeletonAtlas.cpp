/*
 * Turns atlas text into pages and regions, one line at a time, and finds regions by name. A line
 * with a colon sets a field; a line without one names a page or a region. Two things carry over
 * between lines: whether the next name may open a page, and which region takes the fields that
 * follow. Each parse clears the earlier results, so a pointer from findRegion must not be kept
 * across one.
 */
#include "engine/ui/skeleton/SkeletonAtlas.h"

#include <cstdlib>

namespace eng {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Lets strtol take what it can and steps one character past whatever it cannot: "64, 128" gives
// 64, skips the comma, then gives 128. A value without digits, such as "true", gives an empty
// list.
std::vector<int> numbers(std::string_view s) {
    std::vector<int> out;
    std::string text(s);
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) {
            ++p;
            continue;
        }
        out.push_back(static_cast<int>(v));
        p = end;
    }
    return out;
}

}  // namespace

void SkeletonAtlas::applyRegionField(Region& r, std::string_view key, const std::vector<int>& v, std::string_view raw) {
    // Numbers the line lacks read as 0, so "xy: 5" sets x to 5 and y to 0.
    const auto at = [&v](std::size_t i) { return i < v.size() ? v[i] : 0; };
    if (key == "rotate") {
        r.rotated = raw == "true" || raw == "90";
    } else if (key == "xy") {
        r.x = at(0), r.y = at(1);
    } else if (key == "size") {
        r.width = at(0), r.height = at(1);
    } else if (key == "bounds") {
        r.x = at(0), r.y = at(1), r.width = at(2), r.height = at(3);
    } else if (key == "orig") {
        r.origWidth = at(0), r.origHeight = at(1);
    } else if (key == "offset") {
        r.offsetX = at(0), r.offsetY = at(1);
    } else if (key == "offsets") {
        // "offsets: 2,3,60,70" does the work of an "offset" and an "orig" line: offset 2,3 and
        // original size 60 by 70.
        r.offsetX = at(0), r.offsetY = at(1), r.origWidth = at(2), r.origHeight = at(3);
    }
}

Result<void> SkeletonAtlas::parse(std::string_view text) {
    pages_.clear();
    regions_.clear();
    bool expectPage = true;
    Region* region = nullptr;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        const bool indented = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        line = trim(line);
        if (line.empty()) {
            // A blank line ends the page: later fields no longer reach the last region, and the
            // next unindented name opens a new page.
            expectPage = true;
            region = nullptr;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view key = trim(line.substr(0, colon));
            const std::string_view raw = trim(line.substr(colon + 1));
            const std::vector<int> v = numbers(raw);
            // Before the first region of a page, fields belong to the page itself, and only its
            // size is kept.
            if (region) {
                applyRegionField(*region, key, v, raw);
            } else if (!pages_.empty() && key == "size" && v.size() >= 2) {
                pages_.back().width = v[0], pages_.back().height = v[1];
            }
            continue;
        }
        if (expectPage && !indented) {
            pages_.push_back(Page{std::string(line), 0, 0});
            expectPage = false;
            region = nullptr;
        } else if (!pages_.empty()) {
            regions_.push_back(Region{std::string(line), static_cast<int>(pages_.size()) - 1});
            // Taken anew after each push_back, since growing the vector may move the regions and
            // leave the old pointer dangling.
            region = &regions_.back();
        }
    }
    // Waits until all lines are read because fields may come in any order. A region packed at 40
    // by 30 with no original size given counts as untrimmed, 40 by 30.
    for (Region& r : regions_) {
        if (r.origWidth == 0 && r.origHeight == 0) r.origWidth = r.width, r.origHeight = r.height;
    }
    if (pages_.empty()) return Failure{"no atlas page"};
    return {};
}

const SkeletonAtlas::Region* SkeletonAtlas::findRegion(std::string_view name) const {
    for (const Region& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace eng
