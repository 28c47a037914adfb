#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/draw/PixelFormat.h"

namespace eng {
class Director;
class ImageView;
class Sprite;
class SpriteFrame;
class Texture2D;
}  // namespace eng

// The app's own images: the merged texture map, loading at once and in the background with
// the map's pixel formats, reference counts per texture file, the running total of texture
// memory against the budget, and net images cached in the writable directory.
// One per director, made by the core start, so each test director starts empty.
// Main thread only; background decodes and downloads finish through the director's queue.
class ResManager : public Service<ResManager> {
public:
    static constexpr double kTextureBudgetMB = 60.0;
    static constexpr int TYPE_LOCALTEXTURE = 0;
    static constexpr int TYPE_PLISTTEXTURE = 1;
    // Background loads started per frame; the rest of a long list follows on the next frames.
    static constexpr size_t kStartsPerFrame = 25;

    // One texture to load.
    struct AssetInfo {
        std::string assetName;  // single image: its texture path; atlas: base path + ".png"
        int assetType = TYPE_LOCALTEXTURE;
        eng::PixelFormat format = eng::PixelFormat::RGBA8888;
        std::string plistFile;  // atlas only
        bool asyn = true;
        bool texReady = false;
        bool hasError = false;
        std::function<void(const AssetInfo&)> callBack;

        bool isReady() const { return texReady && !hasError; }
        bool isError() const { return hasError; }
    };
    using JobCallback = std::function<void(const AssetInfo&)>;
    using SpriteCallback = std::function<void(eng::Sprite&)>;

    struct SpriteOptions {
        bool scale9 = false;
        std::optional<eng::Size> size;
        SpriteCallback callback;
        std::string placeholder;  // net addresses: shown until the image is there
        bool noPlaceholder = false;
    };

    explicit ResManager(eng::Director& director);
    ~ResManager();
    ResManager(const ResManager&) = delete;
    ResManager& operator=(const ResManager&) = delete;

    // --- the merged map ---
    // "club.TextureMap" is the file "club/TextureMap.json" on the search paths. False (logged)
    // when it cannot be read or is no JSON object; the merged map keeps what it had.
    bool addResMap(const std::string& modulePath);
    // Merges entries already read; a key present before is logged and replaced.
    void addResMapTable(const Json& table);
    void init(const std::string& modulePath, const std::vector<std::string>& preload);
    // Only a file that exists becomes the placeholder.
    void setDefaultNetLoadImg(const std::string& path);
    const std::string& getDefaultNetLoadImg() const { return defaultNetImg_; }

    std::string getResName(const std::string& path) const;
    int getResType(const std::string& path) const;
    std::optional<eng::Rect> getResCapInsets(const std::string& path) const;
    std::optional<eng::Size> getResSize(const std::string& path) const;

    // --- building from paths ---
    // Each call with a local path counts one reference to its texture that nothing releases
    // (see removeUnuseTextures). Never null: a path that gives no picture gives an empty
    // sprite (logged).
    std::unique_ptr<eng::Sprite> loadSprite(const std::string& path);
    std::unique_ptr<eng::Sprite> loadSprite(const std::string& path, SpriteOptions options);
    // Counts a reference like loadSprite. nullptr (logged) when the path gives no picture.
    std::shared_ptr<eng::SpriteFrame> loadFrame(const std::string& path);
    std::unique_ptr<eng::ImageView> loadImageView(const std::string& path,
                                                  std::function<void(eng::ImageView&)> callback = {});

    // --- loading and counting ---
    void loadTextures(const std::vector<std::string>& paths, bool unmappedAsAtlas = false,
                      const JobCallback& callback = {});
    // `done` runs once, when every texture has finished loading, failed ones included
    // (those are logged and counted nothing), so a screen waiting for it is always built.
    void asynLoadTextures(const std::vector<std::string>& paths, std::function<void()> done);
    void removeTextures(const std::vector<std::string>& paths);
    // Pictures decoded ahead, held for whoever asked for them: while it keeps this, the
    // clean-ups leave them in the cache; once it lets go, the next clean-up throws out those
    // nothing came to use.
    using Prefetched = std::shared_ptr<std::vector<std::shared_ptr<eng::Texture2D>>>;
    static Prefetched makePrefetched() { return std::make_shared<Prefetched::element_type>(); }
    // Decodes the textures of these paths in the background into the texture cache, counting
    // nothing, and makes their renderer textures one a frame once decoded: a screen that comes
    // later finds its pictures ready and neither decodes nor uploads them in the frame it is
    // built. Each lands in `keep`. Net addresses and paths already loaded are left alone.
    void prefetchTextures(const std::vector<std::string>& paths, const Prefetched& keep);
    // Purges the unreferenced textures, has the cache drop every texture that nothing uses
    // (sprites, frames) and recounts: a texture gone from the cache gets count 0.
    void removeUnuseTextures();
    // Forgets every texture loaded from a file under the folder (a full path ending in "/"):
    // the cache lets go of it and its count ends, so a file written there again is read anew.
    // Sprites still showing one keep their picture.
    void removeTexturesUnder(const std::string& folder);

    // --- net images ---
    // An http:// or https:// address.
    static bool isNetRes(std::string_view path);
    // An address of another scheme ("file:", "ftp:", "data:"...): pictures come from the web or
    // the package only, so such an address is refused and its placeholder shown instead.
    static bool isRefusedAddress(std::string_view path);
    // The cache file of an address: writable directory, "download/", MD5 of the address.
    std::string netResFile(const std::string& url) const;
    // `done` gets the local file: at once for other paths and cached files, after the
    // download otherwise. A failed download or a refused address calls nothing and leaves no
    // file.
    void getNetRes(const std::string& url, std::function<void(const std::string&)> done);

    // --- bookkeeping, for callers that show or test it ---
    double getTotalTextureMB() const { return totalMB_; }
    // 0 for keys never counted.
    int getRefCount(const std::string& key) const;
    size_t getCountedKeys() const { return counts_.size(); }
    // Web pictures asked for whose download has not ended yet.
    size_t getDownloadsInFlight() const { return downloads_.size(); }

private:
    struct Count {
        int refs = 0;
        double sizeInTotal = 0;  // MB this key adds to the total now (0: none)
    };
    struct AsynTextureTask;

    const Json* entry(const std::string& path) const;
    std::string atlasOf(const std::string& path) const;
    AssetInfo makeJob(const std::string& path, bool unmappedAsAtlas) const;
    bool isJobLoaded(const AssetInfo& job) const;
    void runAtOnce(AssetInfo& job);
    void startSome(const std::shared_ptr<AsynTextureTask>& task, const std::shared_ptr<std::vector<std::string>>& keys,
                   size_t from);
    void runInBackground(const std::shared_ptr<AsynTextureTask>& task, const std::string& key);
    void finishJob(AssetInfo& job, bool failed);
    void checkTask(const std::shared_ptr<AsynTextureTask>& task);
    void addRef(const std::string& key);
    void purge();
    // Makes the renderer texture of the first decoded prefetch waiting, then again next frame.
    void uploadPrefetched();
    std::shared_ptr<eng::Texture2D> cachedTexture(const std::string& key) const;
    // The frame of a path whose texture is loaded, else nullptr; loads and counts nothing.
    std::shared_ptr<eng::SpriteFrame> loadedFrame(const std::string& path) const;
    // The frame, loading (and so counting) the texture only when it is not loaded yet.
    std::shared_ptr<eng::SpriteFrame> frameFor(const std::string& path);
    // The frame, with one more reference counted for its texture.
    std::shared_ptr<eng::SpriteFrame> countedFrame(const std::string& path);
    std::unique_ptr<eng::Sprite> spriteFromFrame(std::shared_ptr<eng::SpriteFrame> frame, const std::string& path,
                                                 const SpriteOptions& options) const;
    std::unique_ptr<eng::Sprite> netSprite(const std::string& url, const SpriteOptions& options);
    // The picture a net address shows until its own arrives, or instead of a refused one.
    std::unique_ptr<eng::Sprite> netPlaceholder(const SpriteOptions& options);
    void logRefused(const std::string& path);
    std::unique_ptr<eng::Sprite> placeholderSprite(const std::string& path, const SpriteOptions& options);

    eng::Director& director_;
    Json map_ = Json::object();
    std::map<std::string, Count, std::less<>> counts_;
    double totalMB_ = 0;
    std::string defaultNetImg_;
    bool inited_ = false;
    std::map<std::string, std::vector<std::function<void(const std::string&)>>> downloads_;
    std::set<std::string, std::less<>> refused_;             // logged once each
    std::vector<std::weak_ptr<eng::Texture2D>> prefetched_;  // decoded, waiting for their upload
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
