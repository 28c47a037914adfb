/*
 * Turns a property list into a flat list of sprite frames. parse reads the XML and hands the tree
 * to fromValue, which takes the texture name and format from the metadata and then picks a reader
 * for each frame by the keys it holds. The readers leave defaults in place for missing or
 * malformed fields; afterwards missing source sizes are filled in and frames with an unusable
 * rectangle are dropped.
 */
#include "engine/draw/AtlasPlist.h"

#include "engine/draw/PlistValue.h"

#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Reads the numbers out of "{{x,y},{w,h}}" or "{x,y}" texts in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or dot starts like a number but parses as none; stepping over it keeps
            // the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            // A number too large for a float, such as 1e99, comes back as infinity and is left
            // out.
            if (std::isfinite(value)) out.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

void readPair(const PlistValue* value, float& a, float& b) {
    if (!value) return;
    auto n = numbersIn(value->asString());
    // Both values or neither: a text with fewer than two numbers leaves a and b as they were.
    if (n.size() >= 2) {
        a = n[0];
        b = n[1];
    }
}

void readRect(const PlistValue* value, AtlasPlist::Frame& f) {
    if (!value) return;
    auto n = numbersIn(value->asString());
    // "{{2,3},{40,50}}" gives x 2, y 3, width 40 and height 50; with fewer than four numbers the
    // rectangle stays zero.
    if (n.size() >= 4) {
        f.x = n[0];
        f.y = n[1];
        f.width = n[2];
        f.height = n[3];
    }
}

// A missing key counts as 0, so it can't be told from a stored 0.
float number(const PlistValue& dict, const char* key) {
    const PlistValue* v = dict.find(key);
    return v ? static_cast<float>(v->asNumber()) : 0.f;
}

// Format 0: plain numbers.
void readFormat0(const PlistValue& d, AtlasPlist::Frame& f) {
    f.x = number(d, "x");
    f.y = number(d, "y");
    f.width = number(d, "width");
    f.height = number(d, "height");
    f.offsetX = number(d, "offsetX");
    f.offsetY = number(d, "offsetY");
    // The sign is dropped here, so a stored -64 becomes a source width of 64.
    f.sourceWidth = std::abs(number(d, "originalWidth"));
    f.sourceHeight = std::abs(number(d, "originalHeight"));
}

// Formats 1 and 2: "frame", "offset", "rotated", "sourceSize".
void readFormat12(const PlistValue& d, AtlasPlist::Frame& f) {
    readRect(d.find("frame"), f);
    readPair(d.find("offset"), f.offsetX, f.offsetY);
    readPair(d.find("sourceSize"), f.sourceWidth, f.sourceHeight);
    if (const PlistValue* r = d.find("rotated")) f.rotated = r->asBool();
}

// Format 3: "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize".
void readFormat3(const PlistValue& d, AtlasPlist::Frame& f) {
    readRect(d.find("textureRect"), f);
    readPair(d.find("spriteOffset"), f.offsetX, f.offsetY);
    readPair(d.find("spriteSourceSize"), f.sourceWidth, f.sourceHeight);
    if (const PlistValue* r = d.find("textureRotated")) f.rotated = r->asBool();
}

bool sane(const AtlasPlist::Frame& f) {
    // A NaN fails every comparison, so it rejects the frame too. Zero sizes pass.
    return f.x >= 0 && f.y >= 0 && f.width >= 0 && f.height >= 0 && f.width < 1e6f && f.height < 1e6f;
}

}  // namespace

Result<AtlasPlist> AtlasPlist::parse(std::string_view xml) {
    auto root = PlistValue::parse(xml);
    if (!root) return Failure{root.error()};
    return fromValue(*root);
}

Result<AtlasPlist> AtlasPlist::fromValue(const PlistValue& root) {
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return Failure{"an atlas needs a \"frames\" dictionary"};
    AtlasPlist atlas;
    // Stays 0 without metadata; the keys of each frame then still lead to the right reader.
    int format = 0;
    if (const PlistValue* meta = root.find("metadata")) {
        if (const PlistValue* fmt = meta->find("format")) format = static_cast<int>(fmt->asNumber());
        const PlistValue* file = meta->find("realTextureFileName");
        // The real texture name wins; the other key is only a fallback.
        if (!file) file = meta->find("textureFileName");
        if (file) atlas.textureFileName_ = file->asString();
    }
    for (const auto& [name, value] : *frames->dict()) {
        // An entry that is no dictionary is skipped without failing the whole atlas.
        if (!value.isDict()) continue;
        Frame f;
        f.name = name;
        // The order matters: "textureRect" is looked for before "frame", and plain number keys are
        // the last resort.
        if (format == 3 || value.find("textureRect"))
            readFormat3(value, f);
        else if (value.find("frame"))
            readFormat12(value, f);
        else
            readFormat0(value, f);
        // Without a source size the picture counts as untrimmed: a frame 40 wide gets a source
        // width of 40. This must follow the readers, which set the width.
        if (f.sourceWidth <= 0) f.sourceWidth = f.width;
        if (f.sourceHeight <= 0) f.sourceHeight = f.height;
        if (sane(f)) atlas.frames_.push_back(std::move(f));
    }
    return atlas;
}

}  // namespace eng
