#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Open TrueType fonts per (file, pixel size). The bundled CJK font stands in for the
// system font (an empty name) and for any named font that cannot be found or opened;
// such a font is logged once. Main thread only; fonts live as long as the cache.
class FontCache {
public:
    using Resolver = std::function<std::string(const std::string& name)>;

    static constexpr const char* kBundledFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit FontCache(Resolver resolver = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    void setResolver(Resolver resolver) {
        resolver_ = std::move(resolver);
        found_.clear();
    }
    void setBundledFont(std::string path) { bundled_ = std::move(path); }

    // nullptr only when not even the bundled font opens (logged once). A font with an
    // outline draws the glyphs' outline of that many pixels.
    TTF_Font* font(const std::string& name, int pixelSize, int outline = 0);

private:
    TTF_Font* open(const std::string& path, int pixelSize, int outline);
    // The file's bytes, read once; nullptr when it cannot be read.
    const std::vector<char>* bytesOf(const std::string& path);
    std::string pathFor(const std::string& name);

    Resolver resolver_;
    std::string bundled_ = kBundledFont;
    std::map<std::string, std::vector<char>> files_;  // what the open fonts read from
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    std::map<std::string, std::string> found_;  // font name -> the file it resolved to
    bool ttfReady_ = false;
};

}  // namespace eng
