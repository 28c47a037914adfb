#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/PixelFormat.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ImageDecodeWorker;
class Texture2D;

// Textures by key (the path a caller names). The cache holds one reference; sprites,
// frames and anything else that draws hold theirs, and `removeUnusedTextures` drops the
// textures nobody else holds. Main thread only; background loads decode on a worker
// and create the texture on the main thread through the given poster. A file that is
// missing or does not decode is logged once per request and gives nullptr.
class TextureCache {
public:
    // Turns a key into a readable file path, or "" when there is none.
    using Resolver = std::function<std::string(const std::string& key)>;
    using Post = std::function<void(std::function<void()>)>;
    using Loaded = std::function<void(std::shared_ptr<Texture2D>)>;

    // Without a resolver keys are file paths; without a poster background loads finish
    // at once on the calling thread.
    explicit TextureCache(Resolver resolver = {}, Post post = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    void setPoster(Post post);

    // The format a load without one is accounted in (the texture maps' default).
    void setDefaultPixelFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat defaultPixelFormat() const { return defaultFormat_; }

    std::shared_ptr<Texture2D> addImage(const std::string& key);
    std::shared_ptr<Texture2D> addImage(const std::string& key, PixelFormat format);
    // Adopts decoded pixels under a key (replacing nothing that is cached already).
    std::shared_ptr<Texture2D> addImage(Image image, const std::string& key, PixelFormat format);
    // `loaded` runs on the main thread with the texture, or nullptr on failure; at once
    // when the key is cached. Requests for one key while it decodes share the decode.
    void addImageAsync(const std::string& key, PixelFormat format, Loaded loaded);
    // Blocks until every background decode asked for so far has been posted; its texture
    // then arrives when the main thread next drains its queue.
    void waitForDecodes();

    std::shared_ptr<Texture2D> getTextureForKey(const std::string& key) const;
    bool removeTextureForKey(const std::string& key);
    // Drops every texture that only the cache holds; gives the keys it dropped.
    std::vector<std::string> removeUnusedTextures();
    void removeAllTextures();

    // Holders besides the cache; 0 for unknown keys.
    long useCount(const std::string& key) const;
    std::size_t textureCount() const { return textures_.size(); }
    // Sum of the declared-format sizes of the cached textures.
    std::size_t totalMemoryBytes() const;
    double totalMemoryMB() const { return static_cast<double>(totalMemoryBytes()) / (1024.0 * 1024.0); }

    std::string resolve(const std::string& key) const;

private:
    void finishAsync(const std::string& key, PixelFormat format, std::optional<Image> image);

    Resolver resolver_;
    Post post_;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, std::vector<Loaded>> pending_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<ImageDecodeWorker> worker_;
};

}  // namespace eng
