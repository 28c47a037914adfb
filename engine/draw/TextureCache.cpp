/*
 * Looks textures up by key and, on a miss, loads them at once or through a decode worker that
 * answers via the poster. A successful load of either kind ends in the addImage that takes pixels,
 * which stores a paced texture in textures_. Background requests wait in pending_ until
 * finishAsync takes out the key's whole list and calls it. A failed load stores nothing, so a
 * later request tries again.
 */
#include "engine/draw/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/draw/ImageDecodeWorker.h"
#include "engine/draw/Texture2D.h"

#include <filesystem>
#include <system_error>

namespace eng {

TextureCache::TextureCache(Resolver resolver, Post post)
    : resolver_(std::move(resolver)), post_(std::move(post)), alive_(std::make_shared<bool>(true)) {}

TextureCache::~TextureCache() = default;

void TextureCache::setPoster(Post post) {
    // The worker was built with the old poster, so it goes first; the next background load that
    // needs one builds another with the new.
    worker_.reset();
    post_ = std::move(post);
}

std::string TextureCache::resolve(const std::string& key) const {
    if (key.empty()) return {};
    if (resolver_) return resolver_(key);
    std::error_code ec;
    return std::filesystem::is_regular_file(key, ec) ? key : std::string();
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& key) {
    return addImage(key, defaultFormat_);
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& key, PixelFormat format) {
    if (auto cached = getTextureForKey(key)) return cached;
    std::string path = resolve(key);
    if (path.empty()) {
        logError("texture: no file for \"" + key + "\"");
        return nullptr;
    }
    auto image = Image::decodeFile(path);
    if (!image) return nullptr;
    return addImage(std::move(*image), key, format);
}

std::shared_ptr<Texture2D> TextureCache::addImage(Image image, const std::string& key, PixelFormat format) {
    if (auto cached = getTextureForKey(key)) return cached;
    auto texture = std::make_shared<Texture2D>(std::move(image), key, format);
    texture->setPaced(true);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& key, PixelFormat format, Loaded loaded) {
    if (auto cached = getTextureForKey(key)) {
        if (loaded) loaded(cached);
        return;
    }
    auto& waiting = pending_[key];
    // Pushed even when empty, since the list's size tells whether a load has begun: of three
    // requests in a row the first starts the decode and the others only wait. The texture takes
    // the first request's format.
    waiting.push_back(std::move(loaded));
    if (waiting.size() > 1) return;
    std::string path = resolve(key);
    if (path.empty()) {
        logError("texture: no file for \"" + key + "\"");
        finishAsync(key, format, std::nullopt);
        return;
    }
    if (!post_) {
        finishAsync(key, format, Image::decodeFile(path));
        return;
    }
    if (!worker_) worker_ = std::make_unique<ImageDecodeWorker>(post_);
    // The callback may run after the cache is gone; lock() then gives null and `this` is not
    // touched.
    std::weak_ptr<bool> alive = alive_;
    worker_->decode(path, [this, alive, key, format](std::optional<Image> image) {
        if (alive.lock()) finishAsync(key, format, std::move(image));
    });
}

void TextureCache::waitForDecodes() {
    if (worker_) worker_->waitIdle();
}

void TextureCache::finishAsync(const std::string& key, PixelFormat format, std::optional<Image> image) {
    // Taken out before the callbacks run, so one that asks for the same key again starts a fresh
    // list instead of growing the one being walked.
    auto node = pending_.extract(key);
    // An addImage may have filled the key during the decode; that texture wins and the decoded
    // pixels are dropped.
    std::shared_ptr<Texture2D> texture = getTextureForKey(key);
    if (!texture && image) texture = addImage(std::move(*image), key, format);
    if (node.empty()) return;
    for (auto& loaded : node.mapped())
        if (loaded) loaded(texture);
}

std::shared_ptr<Texture2D> TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

bool TextureCache::removeTextureForKey(const std::string& key) {
    return textures_.erase(key) > 0;
}

std::vector<std::string> TextureCache::removeUnusedTextures() {
    std::vector<std::string> removed;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1) {
            removed.push_back(it->first);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

long TextureCache::useCount(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? 0 : it->second.use_count() - 1;
}

std::size_t TextureCache::totalMemoryBytes() const {
    std::size_t total = 0;
    for (const auto& [key, texture] : textures_) total += texture->memoryBytes();
    return total;
}

}  // namespace eng
