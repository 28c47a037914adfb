/*
 * Decides what to draw for a texture from its key, its size and an optional JSON hint. resolve
 * first checks whether the key names a playing card, and only otherwise guesses from words in the
 * name, the folder and the dimensions. The hint is applied last, so it overrides whatever was
 * guessed. Colours and seeds that nothing names come from a hash of the key, so the same key gives
 * the same result on each run.
 */
#include "assetgen/ArtResolver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace assetgen {

namespace {

std::string lower(std::string s) {
    // Taking the character as unsigned matters: tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Gives at least one part, even for an empty key, so callers may use back() and end() - 1 without
// checking.
std::vector<std::string> splitPath(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= key.size(); ++i) {
        if (i == key.size() || key[i] == '/') {
            parts.push_back(key.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Cuts at the first dot, so "a.9.png" becomes "a". The result is lower case, and the words it is
// compared with must be too.
std::string stemOf(const std::string& key) {
    std::string file = splitPath(key).back();
    const auto dot = file.find('.');
    return lower(dot == std::string::npos ? file : file.substr(0, dot));
}

bool has(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

bool hasWord(const std::string& s, const char* word) {
    // A word of a name split at '_' and '-': "ok_button" has "ok", "broken" has not.
    const std::string w(word);
    // Goes on after a hit that isn't a whole word: in "broken_ok" the "ok" at position 2 fails and
    // the one at 7 succeeds.
    for (std::size_t pos = s.find(w); pos != std::string::npos; pos = s.find(w, pos + 1)) {
        const bool startOk = pos == 0 || s[pos - 1] == '_' || s[pos - 1] == '-';
        const std::size_t end = pos + w.size();
        const bool endOk = end == s.size() || s[end] == '_' || s[end] == '-';
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

bool isNumber(const std::string& s) {
    // At most five digits, which keeps the later std::stoi well within int.
    return !s.empty() && s.size() < 6 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Captions for buttons whose name says what they do.
const std::vector<std::pair<const char*, const char*>>& captionWords() {
    static const std::vector<std::pair<const char*, const char*>> words = {
        {"ok", "确定"},    {"confirm", "确定"}, {"cancel", "取消"},  {"use", "使用"},
        {"info", "详情"},  {"share", "分享"},   {"buy", "购买"},     {"get", "领取"},
        {"start", "开始"}, {"ready", "准备"},   {"join", "加入"},    {"create", "创建"},
        {"back", "返回"},  {"help", "帮助"},    {"setting", "设置"}, {"gained", "已领取"},
    };
    return words;
}

}  // namespace

// The FNV-1a hash, whose unsigned arithmetic wraps by definition. Unlike std::hash it is the same
// on every platform; changing it would give new seeds and default tones to existing art.
std::uint32_t stableHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

Color ArtResolver::tone(const std::string& name, Color fallback) {
    static const std::map<std::string, Color> tones = {
        {"green", {62, 170, 84, 255}},   {"blue", {58, 124, 206, 255}},  {"orange", {236, 140, 40, 255}},
        {"red", {210, 58, 52, 255}},     {"grey", {140, 146, 156, 255}}, {"gold", {232, 184, 56, 255}},
        {"purple", {134, 84, 196, 255}}, {"brown", {150, 96, 52, 255}},  {"cream", {246, 232, 200, 255}},
        {"teal", {36, 160, 160, 255}},   {"dark", {40, 44, 56, 255}},
    };
    // The lookup ignores case. An empty or unknown name gives the fallback, which lets callers
    // pass the current tone to keep it.
    auto it = tones.find(lower(name));
    return it == tones.end() ? fallback : it->second;
}

// Returns 0 for a card back, 1 to 20 for a face and nothing for other pictures. Some folder in the
// key must start with "card", so "cards/desk_7.png" gives 7 while "icons/7.png" isn't a card.
std::optional<int> ArtResolver::cardValue(const std::string& key) {
    const auto parts = splitPath(key);
    // The last part is the file name and is left out, so a file called "card.png" doesn't qualify
    // by itself.
    const bool inCardFolder = std::any_of(parts.begin(), parts.end() - 1,
                                          [](const std::string& p) { return lower(p).rfind("card", 0) == 0; });
    if (!inCardFolder || parts.size() < 2) {
        return std::nullopt;
    }
    const std::string stem = stemOf(key);
    // "7" or, where several card sets share one frame-name space, "desk_7".
    const auto underscore = stem.rfind('_');
    const std::string number = underscore == std::string::npos ? stem : stem.substr(underscore + 1);
    if (isNumber(number)) {
        const int v = std::stoi(number);
        // A number above 20 is no card, and the key then goes on to the guess by name.
        return v >= 0 && v <= 20 ? std::optional<int>(v) : std::nullopt;
    }
    return has(stem, "back") ? std::optional<int>(0) : std::nullopt;
}

// The folder path serves as the style, so cards from the same folder share one.
std::string ArtResolver::cardStyle(const std::string& key) {
    const auto slash = key.rfind('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

ArtSpec ArtResolver::resolve(const TextureEntry& entry, const nlohmann::json* hint) {
    ArtSpec spec;
    if (auto v = cardValue(entry.key)) {
        spec.kind = *v == 0 ? "card_back" : "card";
        spec.cardValue = *v;
        spec.cardStyle = cardStyle(entry.key);
    } else {
        spec = byName(entry);
    }
    // Set for cards and other pictures alike, and no hint changes it.
    spec.seed = stableHash(entry.key);
    if (hint != nullptr && hint->is_object()) {
        applyHint(spec, *hint);
    }
    return spec;
}

// Each field keeps its guessed value when the hint leaves it out. A value of the wrong JSON type
// makes the library throw. Setting "value" doesn't change the kind, so a card back stays one
// unless "kind" is given too.
void ArtResolver::applyHint(ArtSpec& spec, const nlohmann::json& hint) {
    spec.kind = hint.value("kind", spec.kind);
    spec.caption = hint.value("caption", spec.caption);
    spec.glyph = hint.value("glyph", spec.glyph);
    spec.tone = tone(hint.value("tone", std::string()), spec.tone);
    spec.cardValue = hint.value("value", spec.cardValue);
    spec.cardStyle = hint.value("style", spec.cardStyle);
}

// A chain of tests in which the first match wins, so their order is part of the rules. Words
// naming a control come first, then folders and looser words, then size alone. "btn_close" is a
// close button because "close" is tested before "btn".
ArtSpec ArtResolver::byName(const TextureEntry& e) {
    ArtSpec s;
    const std::string name = stemOf(e.key);
    const std::string folder = lower(cardStyle(e.key));
    const int w = e.w, h = e.h;
    // The sides may differ by less than a fifth of the longer one: 100 by 85 passes, 100 by 80
    // doesn't.
    const bool squarish = w > 0 && h > 0 && std::abs(w - h) * 5 < std::max(w, h);
    const auto tones = std::vector<const char*>{"blue", "green", "orange", "purple", "teal", "red"};
    // A default picked by the key's hash, so pictures vary in colour but each keeps its own. Later
    // branches may replace it.
    s.tone = tone(tones[stableHash(e.key) % tones.size()], s.tone);

    if (has(name, "img_load") || has(name, "avatar")) {
        // The default head and the net pictures' placeholder, which stands in for heads.
        s.kind = "avatar";
    } else if (has(name, "check")) {
        s.kind = has(name, "sel") || hasWord(name, "on") ? "checkbox_on" : "checkbox_off";
    } else if (hasWord(name, "on") || hasWord(name, "off")) {
        s.kind = hasWord(name, "on") ? "switch_on" : "switch_off";
    } else if (has(name, "close")) {
        s.kind = "close";
    } else if (has(name, "progress") || has(name, "bar")) {
        s.kind = has(name, "back") || has(name, "bg") ? "progress_back" : "progress_bar";
    } else if (has(name, "btn") || has(name, "button")) {
        s.kind = squarish ? "round_button" : "button";
        for (const auto& [word, caption] : captionWords()) {
            if (hasWord(name, word)) {
                // The loop doesn't stop at a hit, so the last matching entry in the table wins:
                // "buy_back_btn" gets the caption for "back".
                s.caption = caption;
            }
        }
        if (has(name, "gree")) {
            s.tone = tone("green", s.tone);
        } else if (has(name, "grey") || has(name, "gray")) {
            s.tone = tone("grey", s.tone);
        }
    } else if (std::min(w, h) <= 4) {
        // Reached by any thin picture not named as a control above, whatever its name says about
        // titles or items.
        s.kind = "divider";
    } else if (has(name, "loading") && has(name, "icon")) {
        s.kind = "spinner";
    } else if (has(name, "tip") || has(name, "horn") || has(name, "notice")) {
        s.kind = "horn";
    } else if (has(name, "title")) {
        s.kind = "ribbon";
    } else if (hasWord(name, "gained")) {
        s.kind = "stamp";
        s.caption = "已领取";
    } else if (has(folder, "items") || has(name, "item")) {
        s.kind = "item";
        s.glyph = name;
    } else if (has(folder, "table") || has(folder, "desk") || has(name, "table") || has(name, "desk") ||
               has(name, "game_bg")) {
        s.kind = "baize";
        s.tone = tone("green", s.tone);  // a table's felt is green unless its art says otherwise
    } else if (e.isJpeg() || (has(name, "bg") && w >= 400 && h >= 300)) {
        // A picture that isn't a JPEG has already passed the size test to get here, so only
        // smaller JPEGs become photos.
        s.kind = w >= 400 && h >= 300 ? "backdrop" : "photo";
    } else if (has(name, "frame") || has(name, "panel") || has(name, "board") || e.capInsets ||
               (w >= 200 && h >= 120)) {
        // Insets alone are enough to make a panel, as is a size of at least 200 by 120.
        s.kind = "panel";
    } else if (static_cast<float>(w) / std::max(h, 1) > 2.2f) {
        // Wide shapes with no telling name count as buttons, without a caption: 100 by 40 has a
        // ratio of 2.5 and qualifies, 80 by 40 has 2 and becomes an icon.
        s.kind = "button";
    } else {
        s.kind = "icon";
        s.glyph = name;
    }
    return s;
}

}  // namespace assetgen
