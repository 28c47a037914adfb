#include "engine/draw/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

FontCache::FontCache(Resolver resolver) : resolver_(std::move(resolver)) {
    // SDL_ttf counts its users, so every cache holds one start and releases it.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) logError(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

// A found font is remembered: resolving looks through every search folder on disk, and text asks
// for its font at every layout. One not found is looked for again, since it may yet be downloaded.
std::string FontCache::pathFor(const std::string& name) {
    if (name.empty()) return bundled_;
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    std::string path = resolver_ ? resolver_(name) : name;
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return found_[name] = path;
    if (reported_.insert(name).second) logInfo("fonts: \"" + name + "\" not found, using the bundled font");
    return bundled_;
}

// FreeType reads a font's glyphs as it needs them; from a file each is a seek and a read, and
// the first text of a new size pays for many. So the file is read once, and every size opens
// from memory (the same bytes, the same glyphs).
const std::vector<char>* FontCache::bytesOf(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<char>& bytes = files_[path];
    // One read of the whole file: a font is megabytes, and a table's first labels wait for it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(bytes.data(), size)) bytes.clear();
    }
    return bytes.empty() ? nullptr : &bytes;
}

TTF_Font* FontCache::open(const std::string& path, int pixelSize, int outline) {
    auto key = std::make_tuple(path, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (ttfReady_) {
        const std::vector<char>* bytes = bytesOf(path);
        SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
        font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
    }
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    if (!font && reported_.insert("open:" + path).second)
        logError("fonts: cannot open " + path + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    std::string path = pathFor(name);
    TTF_Font* font = open(path, pixelSize, outline);
    if (!font && path != bundled_) font = open(bundled_, pixelSize, outline);
    return font;
}

}  // namespace eng
