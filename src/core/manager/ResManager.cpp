/*
 * Turns picture paths into loaded textures, frames, sprites and image views, and keeps count of
 * what is in use. A path is looked up in the merged map and becomes a job, which loads at once or
 * in the background; both ways end in finishJob, which counts a reference and runs the job's
 * callback. The counts and the memory total drive the purge when a new texture exceeds the budget.
 * A web address is first downloaded to a local file, which then loads like an unmapped path.
 * Callbacks that may come late test a weak pointer to alive_ before they touch the manager.
 */
#include "core/manager/ResManager.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <ctime>
#include <set>

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Md5.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kTag = "ResManager";
constexpr double kBytesPerMB = 1024.0 * 1024.0;

std::string textField(const Json& entry, const char* field) {
    auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// nullopt keeps a missing or non-numeric field apart from a real 0; getResSize needs that
// difference, while getResCapInsets turns it into 0.
std::optional<float> numberField(const Json& entry, const char* field) {
    auto it = entry.find(field);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

eng::PixelFormat formatOf(const Json* entry) {
    return eng::pixelFormatFromName(entry ? textField(*entry, "format") : std::string());
}

std::string lastComponent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the first dot of the whole path, so "ui/a.b.png" gives "ui/a"; a path without a dot
// comes back whole. makeJob and purge both build plist names with it and must agree.
std::string beforeFirstDot(const std::string& path) {
    return path.substr(0, path.find('.'));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts matter because std::tolower is undefined for negative char values, which bytes
        // above 127 can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

// One asynLoadTextures call. The start ticks and the decode callbacks share it, so it lives until
// the last of them is gone.
struct ResManager::AsynTextureTask {
    std::map<std::string, AssetInfo> jobs;  // by assetName: frames of one atlas make one job
    // The number of paths asked for, used in the log; it can exceed jobs.size(), as three frames
    // of one atlas give 3 here and one job.
    size_t count = 0;
    std::function<void()> callback;
    bool isAllLoad = false;
    std::clock_t startTime = 0;
};

// The drawing caches must outlive this manager: they are among the engine's services, made
// before it and destroyed after it.
ResManager::ResManager(eng::Director& director) : director_(director) {
    eng::DrawServices::of(director_);
}

// alive_ is the only lasting strong pointer to its flag, so once the members are destroyed, lock()
// fails in every callback still pending and none of them reaches this object.
ResManager::~ResManager() {
    *alive_ = false;
}

// --- the merged map ---

bool ResManager::addResMap(const std::string& modulePath) {
    std::string file = modulePath;
    std::replace(file.begin(), file.end(), '.', '/');
    file += ".json";
    auto text = director_.getService<eng::FileUtils>().getStringFromFile(file);
    if (!text) {
        printError("texture map %s: cannot read %s", modulePath.c_str(), file.c_str());
        return false;
    }
    Json table = JsonText::parse(*text);
    if (!table.is_object()) {
        printError("texture map %s: not a JSON object", modulePath.c_str());
        return false;
    }
    addResMapTable(table);
    return true;
}

void ResManager::addResMapTable(const Json& table) {
    if (!table.is_object()) return;
    for (const auto& [key, value] : table.items()) {
        if (map_.contains(key)) printLog("WARNING", "same res in old res map:%s", key.c_str());
        map_[key] = value;
    }
}

void ResManager::init(const std::string& modulePath, const std::vector<std::string>& preload) {
    // Only the first call has an effect; a later one with another map or preload list is ignored.
    // The map is merged before the preload because makeJob looks each path up in it.
    if (inited_) return;
    inited_ = true;
    eng::DrawServices::of(director_).textures().setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    addResMap(modulePath);
    loadTextures(preload);
}

void ResManager::setDefaultNetLoadImg(const std::string& path) {
    if (director_.getService<eng::FileUtils>().isFileExist(path)) defaultNetImg_ = path;
}

// The pointer leads into map_, so use it before anything more is merged. A value that is not an
// object counts as no entry.
const Json* ResManager::entry(const std::string& path) const {
    auto it = map_.find(path);
    return it != map_.end() && it->is_object() ? &*it : nullptr;
}

std::string ResManager::atlasOf(const std::string& path) const {
    const Json* e = entry(path);
    return e ? textField(*e, "plist") : std::string();
}

// For a path "ui/shop/buy.png" whose entry has plist "ui/common", this gives "buy.png", the name
// the frame is looked up by in the frame cache. Without a plist the path itself is the name.
std::string ResManager::getResName(const std::string& path) const {
    return atlasOf(path).empty() ? path : lastComponent(path);
}

int ResManager::getResType(const std::string& path) const {
    return atlasOf(path).empty() ? TYPE_LOCALTEXTURE : TYPE_PLISTTEXTURE;
}

std::optional<eng::Rect> ResManager::getResCapInsets(const std::string& path) const {
    const Json* e = entry(path);
    if (!e) return std::nullopt;
    auto it = e->find("capInsets");
    if (it == e->end() || !it->is_object()) return std::nullopt;
    const Json& c = *it;
    return eng::Rect(numberField(c, "x").value_or(0), numberField(c, "y").value_or(0), numberField(c, "w").value_or(0),
                     numberField(c, "h").value_or(0));
}

// Both sides must be numbers; an entry with only "w" gives no size at all.
std::optional<eng::Size> ResManager::getResSize(const std::string& path) const {
    const Json* e = entry(path);
    if (!e) return std::nullopt;
    auto w = numberField(*e, "w");
    auto h = numberField(*e, "h");
    if (!w || !h) return std::nullopt;
    return eng::Size(*w, *h);
}

// --- jobs ---

ResManager::AssetInfo ResManager::makeJob(const std::string& path, bool unmappedAsAtlas) const {
    // Sorts the path into one of three cases: a frame inside an atlas, an atlas itself, or a
    // single picture. The job's assetName is the key for the texture cache and for counts_ alike.
    AssetInfo job;
    const Json* e = entry(path);
    std::string atlas = atlasOf(path);
    bool atlasEntry = false;
    if (e) {
        auto flag = e->find("isPlist");
        atlasEntry = flag != e->end() && flag->is_boolean() && flag->get<bool>();
    }
    if (!atlas.empty()) {
        // The format comes from the atlas's own entry, not from the frame's, since all frames
        // share one sheet.
        job.format = formatOf(entry(atlas));
    } else if (atlasEntry || (!e && unmappedAsAtlas)) {
        // The path names the atlas itself, without extension: "ui/common" gives the sheet
        // "ui/common.png" and the frame list "ui/common.plist". This holds for entries marked
        // isPlist and, when the caller asks for it, for paths the map does not know.
        atlas = path;
        job.format = formatOf(e);
    } else {
        job.assetName = path;
        job.format = formatOf(e);
        return job;
    }
    job.assetType = TYPE_PLISTTEXTURE;
    job.assetName = atlas + ".png";
    job.plistFile = beforeFirstDot(atlas) + ".plist";
    return job;
}

bool ResManager::isJobLoaded(const AssetInfo& job) const {
    auto& draw = eng::DrawServices::of(director_);
    // An atlas counts as loaded only when its frames are registered. Its sheet alone may already
    // be in the texture cache, for example after prefetchTextures.
    if (job.assetType == TYPE_PLISTTEXTURE) return draw.frames().isSpriteFramesWithFileLoaded(job.plistFile);
    return draw.textures().getTextureForKey(job.assetName) != nullptr;
}

void ResManager::runAtOnce(AssetInfo& job) {
    job.asyn = false;
    // A job that is already loaded still goes through finishJob, so each call counts its reference
    // and gets its callback.
    if (isJobLoaded(job)) {
        finishJob(job, false);
        return;
    }
    auto& draw = eng::DrawServices::of(director_);
    bool loaded = job.assetType == TYPE_PLISTTEXTURE
                      ? draw.frames().addSpriteFramesWithFile(job.plistFile, job.assetName, job.format)
                      : draw.textures().addImage(job.assetName, job.format) != nullptr;
    finishJob(job, !loaded);
}

void ResManager::runInBackground(const std::shared_ptr<AsynTextureTask>& task, const std::string& key) {
    // The reference stays valid while other jobs run, because a std::map does not move its
    // elements and no job is taken out of the task.
    AssetInfo& job = task->jobs.at(key);
    if (isJobLoaded(job)) {
        finishJob(job, false);
        checkTask(task);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    eng::DrawServices::of(director_).textures().addImageAsync(
        job.assetName, job.format, [this, alive, task, key](std::shared_ptr<eng::Texture2D> texture) {
            // Must come first: the task is kept alive by the capture, but the manager and its
            // director_ reference are not.
            if (!alive.lock()) return;
            AssetInfo& done = task->jobs.at(key);
            bool loaded = texture != nullptr;
            if (loaded) {
                printLog(kTag, "texture:%s, format:%d", done.assetName.c_str(), static_cast<int>(done.format));
                // A decoded sheet is not enough for an atlas. If its frames cannot be registered
                // from the plist, the whole job counts as failed.
                if (done.assetType == TYPE_PLISTTEXTURE)
                    loaded = eng::DrawServices::of(director_).frames().addSpriteFramesWithFile(done.plistFile, texture);
            }
            finishJob(done, !loaded);
            checkTask(task);
        });
}

// Both flags and the reference are set before the callback, so isReady() already answers correctly
// there and the texture is counted. A failed job counts nothing.
void ResManager::finishJob(AssetInfo& job, bool failed) {
    job.texReady = true;
    job.hasError = failed;
    if (failed) {
        printError("Load Texture:%s error", job.assetName.c_str());
    } else {
        addRef(job.assetName);
    }
    if (job.callBack) tryCall(job.callBack, job);
}

void ResManager::checkTask(const std::shared_ptr<AsynTextureTask>& task) {
    if (task->isAllLoad) return;
    // Jobs that startSome has not started yet are in the map too, with texReady false, so an early
    // batch that finishes quickly cannot end the task.
    for (const auto& [key, job] : task->jobs)
        if (!job.texReady) return;
    task->isAllLoad = true;
    // The standard defines std::clock as processor time, so this need not match the time a screen
    // waited.
    double cost = static_cast<double>(std::clock() - task->startTime) / CLOCKS_PER_SEC;
    printLog(kTag, "load %d textures cost:%fs", static_cast<int>(task->count), cost);
    if (task->callback) tryCall(task->callback);
}

// Every path is its own job: two frames of one atlas add two references to its sheet, where
// asynLoadTextures would add one. All loads and callbacks are over when this returns.
void ResManager::loadTextures(const std::vector<std::string>& paths, bool unmappedAsAtlas,
                              const JobCallback& callback) {
    for (const std::string& path : paths) {
        AssetInfo job = makeJob(path, unmappedAsAtlas);
        job.callBack = callback;
        runAtOnce(job);
    }
}

void ResManager::asynLoadTextures(const std::vector<std::string>& paths, std::function<void()> done) {
    // With no jobs nothing would ever call checkTask, so done has to run here.
    if (paths.empty()) {
        if (done) tryCall(done);
        return;
    }
    auto task = std::make_shared<AsynTextureTask>();
    task->count = paths.size();
    task->callback = std::move(done);
    task->startTime = std::clock();
    for (const std::string& path : paths) {
        AssetInfo job = makeJob(path, false);
        // try_emplace keeps the first job for a sheet already listed, so four frames of one atlas
        // make one load and one reference.
        task->jobs.try_emplace(job.assetName, std::move(job));
    }
    auto keys = std::make_shared<std::vector<std::string>>();
    for (const auto& [key, job] : task->jobs) keys->push_back(key);
    startSome(task, keys, 0);
}

void ResManager::prefetchTextures(const std::vector<std::string>& paths, const Prefetched& keep) {
    auto& textures = eng::DrawServices::of(director_).textures();
    std::set<std::string> asked;  // frames of one atlas ask for one sheet
    for (const std::string& path : paths) {
        if (path.empty() || isNetRes(path)) continue;
        const AssetInfo job = makeJob(path, false);
        if (!asked.insert(job.assetName).second) continue;
        // The second test catches an atlas whose sheet is cached but whose frames are not
        // registered; isJobLoaded reports that one as not loaded.
        if (isJobLoaded(job) || textures.getTextureForKey(job.assetName)) continue;
        std::weak_ptr<bool> alive = alive_;
        // Held weakly, so a pending decode does not prolong the caller's hold. If the caller lets
        // go first, the callback drops the texture without queueing an upload.
        std::weak_ptr<Prefetched::element_type> holder = keep;
        textures.addImageAsync(job.assetName, job.format,
                               [this, alive, holder](std::shared_ptr<eng::Texture2D> texture) {
                                   const Prefetched kept = holder.lock();
                                   if (!alive.lock() || !texture || !kept) return;
                                   kept->push_back(texture);
                                   prefetched_.push_back(texture);
                                   // Size 1 means the list was empty and no upload tick is
                                   // pending, so one is started. With more entries the running
                                   // chain reaches this one by itself.
                                   if (prefetched_.size() == 1)
                                       director_.nextTick([this, alive] {
                                           if (alive.lock()) uploadPrefetched();
                                       });
                               });
    }
}

// One upload a frame keeps each frame's share small; the pictures are not on screen yet, so
// the per-frame budget for pictures being shown is left to them.
void ResManager::uploadPrefetched() {
    if (prefetched_.empty()) return;
    // The list holds weak pointers, so a texture released in the meantime is just dropped; its
    // turn passes without an upload.
    if (auto texture = prefetched_.front().lock()) {
        eng::Renderer& renderer = director_.getRenderer();
        eng::Renderer::UnbudgetedScope unbudgeted(renderer);
        (void)texture->sdlTexture(renderer);
    }
    prefetched_.erase(prefetched_.begin());
    if (prefetched_.empty()) return;
    std::weak_ptr<bool> alive = alive_;
    director_.nextTick([this, alive] {
        if (alive.lock()) uploadPrefetched();
    });
}

// Starting a load resolves its file on this thread, so a long list is started over a few
// frames to keep each frame's share small.
void ResManager::startSome(const std::shared_ptr<AsynTextureTask>& task,
                           const std::shared_ptr<std::vector<std::string>>& keys, size_t from) {
    // With 60 keys and 25 starts per frame, the calls cover 0 to 24, 25 to 49 and 50 to 59; the
    // last one finds end equal to the size and stops.
    size_t end = std::min(keys->size(), from + kStartsPerFrame);
    for (size_t i = from; i < end; ++i) runInBackground(task, (*keys)[i]);
    if (end == keys->size()) return;
    std::weak_ptr<bool> alive = alive_;
    // The lambda holds the task and the key list, which nothing else may own between two batches.
    director_.nextTick([this, alive, task, keys, end] {
        if (alive.lock()) startSome(task, keys, end);
    });
}

// --- counting ---

std::shared_ptr<eng::Texture2D> ResManager::cachedTexture(const std::string& key) const {
    return eng::DrawServices::of(director_).textures().getTextureForKey(key);
}

// The total holds each counted texture's size at most once (`sizeInTotal`), so releasing the
// last reference and a later purge of the same texture cannot both take it off. Every texture
// whose size leaves the total above the budget purges what nobody references; it is counted
// first, so it stays.
void ResManager::addRef(const std::string& key) {
    // Creates the entry on first use. The reference stays good through the purge below, which
    // changes entries but erases none.
    Count& count = counts_[key];
    bool overBudget = false;
    if (count.refs == 0) {
        if (auto texture = cachedTexture(key)) {
            if (count.sizeInTotal == 0) {
                // In MB of 1024 * 1024 bytes, so 4194304 bytes add 4. From a total of 58 that
                // makes 62, above the budget of 60; a total of exactly 60 would not purge.
                count.sizeInTotal = static_cast<double>(texture->memoryBytes()) / kBytesPerMB;
                totalMB_ += count.sizeInTotal;
                overBudget = totalMB_ > kTextureBudgetMB;
            }
            printLog(kTag, "loader texture:%s size:%.2fM, totalTexture size:%.2fM", key.c_str(), count.sizeInTotal,
                     totalMB_);
        } else {
            printError("can't find texture: %s in cache", key.c_str());
        }
    }
    ++count.refs;
    if (overBudget) purge();
}

// The paths are matched against the counting keys as they stand, without a look at the map: an
// atlas is released by its sheet, such as "ui/common.png", not by a frame's path. Each mention
// takes off one reference, and keys never counted are skipped.
void ResManager::removeTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto it = counts_.find(path);
        if (it == counts_.end()) continue;
        Count& count = it->second;
        --count.refs;
        // Only the total changes here. The texture stays in the cache, so it can be used again
        // without a new load until a purge removes it.
        if (count.refs == 0 && count.sizeInTotal > 0) {
            totalMB_ -= count.sizeInTotal;
            count.sizeInTotal = 0;
        }
    }
}

void ResManager::removeTexturesUnder(const std::string& folder) {
    // Every key starts with the empty string, so without this test an empty folder would forget
    // all counted textures.
    if (folder.empty()) return;
    auto& textures = eng::DrawServices::of(director_).textures();
    for (auto it = counts_.begin(); it != counts_.end();) {
        if (!it->first.starts_with(folder)) {
            ++it;
            continue;
        }
        totalMB_ -= it->second.sizeInTotal;
        textures.removeTextureForKey(it->first);
        // erase returns the next element, which is why only the other branch advances the
        // iterator.
        it = counts_.erase(it);
    }
}

void ResManager::purge() {
    auto& draw = eng::DrawServices::of(director_);
    for (auto& [key, count] : counts_) {
        if (count.refs > 0) continue;
        auto texture = cachedTexture(key);
        if (!texture) continue;
        // Rebuilds the name makeJob gave the frame list: "ui/common.png" leads back to
        // "ui/common.plist".
        std::string plist = beforeFirstDot(key) + ".plist";
        // The frames have to go along with their sheet. If they stayed registered, isJobLoaded
        // would go on reporting the atlas as loaded and its sheet would not be read again.
        if (draw.frames().isSpriteFramesWithFileLoaded(plist)) draw.frames().removeSpriteFramesFromFile(plist);
        double size = static_cast<double>(texture->memoryBytes()) / kBytesPerMB;
        // Gives up the local hold before the cache lets go, so this function does not keep the
        // texture alive. The size for the log is read before that.
        texture.reset();
        totalMB_ -= count.sizeInTotal;
        count.sizeInTotal = 0;
        draw.textures().removeTextureForKey(key);
        printLog(kTag, "remove texture:%s size:%.2fM, totalTexture size:%.2fM", key.c_str(), size, totalMB_);
    }
}

void ResManager::removeUnuseTextures() {
    // The order matters: unreferenced textures go first, then the cache drops whatever nothing
    // holds, and only then is the total rebuilt from zero out of what is left.
    purge();
    eng::DrawServices::of(director_).textures().removeUnusedTextures();
    totalMB_ = 0;
    auto& textures = eng::DrawServices::of(director_).textures();
    for (auto& [key, count] : counts_) {
        auto texture = textures.getTextureForKey(key);
        count.sizeInTotal = texture ? static_cast<double>(texture->memoryBytes()) / kBytesPerMB : 0.0;
        // addRef looks at a texture's size only when refs is 0. If a lost texture kept a count of
        // 3, loading it again would raise it to 4 and its size would stay missing from the total.
        if (!texture) count.refs = 0;
        totalMB_ += count.sizeInTotal;
    }
    printLog(kTag, "totalTexture size:%.2fM", totalMB_);
}

int ResManager::getRefCount(const std::string& key) const {
    auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second.refs;
}

// --- sprites, frames, image views ---

std::shared_ptr<eng::SpriteFrame> ResManager::loadedFrame(const std::string& path) const {
    // Atlas frames are looked up by name in the frame cache; a single picture gets a frame made
    // around its cached texture.
    if (getResType(path) == TYPE_PLISTTEXTURE)
        return eng::DrawServices::of(director_).frames().findSpriteFrame(getResName(path));
    auto texture = cachedTexture(path);
    return texture ? eng::SpriteFrame::create(texture) : nullptr;
}

std::shared_ptr<eng::SpriteFrame> ResManager::frameFor(const std::string& path) {
    // Differs from countedFrame in that a frame already there is returned without another
    // reference.
    if (auto frame = loadedFrame(path)) return frame;
    loadTextures({path});
    return loadedFrame(path);
}

// Every sprite and frame made from a path holds one reference to its texture, which nothing
// releases: the purge never throws out a texture something may still show; the scene entry's
// clean-up removes it once nothing uses it any more, and its recount resets the count.
std::shared_ptr<eng::SpriteFrame> ResManager::countedFrame(const std::string& path) {
    loadTextures({path});
    return loadedFrame(path);
}

std::unique_ptr<eng::Sprite> ResManager::spriteFromFrame(std::shared_ptr<eng::SpriteFrame> frame,
                                                         const std::string& path, const SpriteOptions& options) const {
    std::unique_ptr<eng::Sprite> sprite;
    if (options.scale9) {
        // Without capInsets in the map the nine-slice sprite gets an empty rectangle.
        sprite = std::make_unique<eng::Scale9Sprite>(std::move(frame), getResCapInsets(path).value_or(eng::Rect()));
    } else {
        sprite = eng::Sprite::createWithSpriteFrame(std::move(frame));
    }
    if (options.size) sprite->setContentSize(*options.size);
    return sprite;
}

std::unique_ptr<eng::Sprite> ResManager::placeholderSprite(const std::string& path, const SpriteOptions& options) {
    // A placeholder file is shown without counting it; one in an atlas needs its atlas loaded.
    std::shared_ptr<eng::SpriteFrame> frame;
    if (getResType(path) == TYPE_PLISTTEXTURE) {
        frame = frameFor(path);
    } else if (!path.empty()) {
        if (auto texture = eng::DrawServices::of(director_).textures().addImage(path))
            frame = eng::SpriteFrame::create(texture);
    }
    if (!frame) return options.scale9 ? std::make_unique<eng::Scale9Sprite>() : std::make_unique<eng::Sprite>();
    return spriteFromFrame(std::move(frame), path, options);
}

std::unique_ptr<eng::Sprite> ResManager::netPlaceholder(const SpriteOptions& options) {
    // noPlaceholder wins over a given placeholder, and that wins over the default. One branch is a
    // temporary, so the expression yields a new string, which the reference keeps alive to the end
    // of the function.
    const std::string& placeholder = options.noPlaceholder         ? std::string()
                                     : options.placeholder.empty() ? defaultNetImg_
                                                                   : options.placeholder;
    return placeholderSprite(placeholder, options);
}

void ResManager::logRefused(const std::string& path) {
    if (refused_.insert(path).second) printLog(kTag, "refused picture address:%s", path.c_str());
}

std::unique_ptr<eng::Sprite> ResManager::netSprite(const std::string& url, const SpriteOptions& options) {
    std::unique_ptr<eng::Sprite> sprite = netPlaceholder(options);
    // The caller owns the sprite and may destroy it before the download ends; the reference then
    // gives null and the picture is not set.
    eng::NodeRef ref = sprite->getRef();
    std::weak_ptr<bool> alive = alive_;
    // When the file is already on disk, this callback runs before getNetRes returns, so the sprite
    // handed back has its real picture from the start.
    getNetRes(url, [this, alive, ref, options](const std::string& file) {
        if (!alive.lock()) return;
        loadTextures({file}, false, [this, ref, options, file](const AssetInfo& job) {
            auto* target = static_cast<eng::Sprite*>(ref.get());
            if (!job.isReady() || !target) return;
            // The downloaded file has no map entry under its path, so the job's assetName is the
            // file path itself and the texture is cached under it.
            target->setSpriteFrame(eng::SpriteFrame::create(cachedTexture(file)));
            // Set again after the frame changes, so the requested size holds for the new picture
            // as well.
            if (options.size) target->setContentSize(*options.size);
            if (options.callback) tryCall(options.callback, *target);
        });
    });
    return sprite;
}

std::unique_ptr<eng::Sprite> ResManager::loadSprite(const std::string& path) {
    return loadSprite(path, SpriteOptions());
}

std::unique_ptr<eng::Sprite> ResManager::loadSprite(const std::string& path, SpriteOptions options) {
    std::unique_ptr<eng::Sprite> sprite;
    if (path.empty()) {
        // An empty path shows the default picture; placeholder and noPlaceholder in the options
        // are consulted only for web and refused addresses.
        sprite = placeholderSprite(defaultNetImg_, options);
    } else if (isNetRes(path)) {
        sprite = netSprite(path, options);
    } else if (isRefusedAddress(path)) {
        logRefused(path);
        sprite = netPlaceholder(options);
    } else if (auto frame = countedFrame(path)) {
        sprite = spriteFromFrame(std::move(frame), path, options);
    } else {
        printLog(kTag, "load sprite error:%s", path.c_str());
        sprite = options.scale9 ? std::make_unique<eng::Scale9Sprite>() : std::make_unique<eng::Sprite>();
    }
    // For a web address this runs with the sprite as it is now, often still the placeholder, and
    // netSprite also runs the callback when the picture has loaded. Such a callback has to cope
    // with two calls.
    if (options.callback) tryCall(options.callback, *sprite);
    return sprite;
}

std::shared_ptr<eng::SpriteFrame> ResManager::loadFrame(const std::string& path) {
    auto frame = countedFrame(path);
    if (!frame) printError("load frame error:%s", path.c_str());
    return frame;
}

// The callback runs only for a web address, once its picture is set, which may be before this
// returns if the file is on disk. A local path gives a finished view and no call.
std::unique_ptr<eng::ImageView> ResManager::loadImageView(const std::string& path,
                                                          std::function<void(eng::ImageView&)> callback) {
    auto view = std::make_unique<eng::ImageView>();
    if (isRefusedAddress(path)) {
        logRefused(path);
        return view;
    }
    if (isNetRes(path)) {
        eng::NodeRef ref = view->getRef();
        // Uses this without testing alive_, because getNetRes calls back either within this call
        // or after its own test.
        getNetRes(path, [this, ref, callback](const std::string& file) {
            loadTextures({file});
            auto* target = static_cast<eng::ImageView*>(ref.get());
            if (!target) return;
            target->loadTexture(director_, file, eng::TextureResType::LOCAL);
            if (callback) tryCall(callback, *target);
        });
        return view;
    }
    bool inAtlas = getResType(path) == TYPE_PLISTTEXTURE;
    // Only an atlas whose frame is missing is loaded, and so counted, here. A single picture is
    // left to the view's own loadTexture.
    if (inAtlas && !eng::DrawServices::of(director_).frames().findSpriteFrame(getResName(path))) loadTextures({path});
    view->loadTexture(director_, getResName(path), inAtlas ? eng::TextureResType::PLIST : eng::TextureResType::LOCAL);
    if (auto insets = getResCapInsets(path)) {
        view->setCapInsets(*insets);
        view->setScale9Enabled(true);
    }
    return view;
}

// --- net images ---

bool ResManager::isNetRes(std::string_view path) {
    return startsWithNoCase(path, "http://") || startsWithNoCase(path, "https://");
}

bool ResManager::isRefusedAddress(std::string_view path) {
    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":" (RFC 3986);
    // packaged paths hold no ":" before their first "/".
    const std::size_t colon = path.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(path[0])))
        return false;
    // "data:abc" has only letters before the colon and is refused. "ui/a:b.png" meets the "/"
    // first and counts as a packaged path.
    for (const char c : path.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return !isNetRes(path);
}

std::string ResManager::netResFile(const std::string& url) const {
    // The hash gives every address a file name of 32 hex digits, whatever characters it holds, and
    // the same name each time, which is how a later request finds the file.
    return director_.getService<eng::FileUtils>().getWritablePath() + "download/" + eng::Md5::hex(url);
}

void ResManager::getNetRes(const std::string& url, std::function<void(const std::string&)> done) {
    if (isRefusedAddress(url)) {
        logRefused(url);
        return;
    }
    if (!isNetRes(url)) {
        if (done) tryCall(done, url);
        return;
    }
    auto& files = director_.getService<eng::FileUtils>();
    std::string file = netResFile(url);
    if (files.isFileExist(file)) {
        if (done) tryCall(done, file);
        return;
    }
    // One download per address; everyone who asks meanwhile gets the same file.
    auto& waiting = downloads_[url];
    // Even an empty done is queued, because the length of the list tells whether a download is
    // running: the first entry starts it, later ones only wait.
    waiting.push_back(std::move(done));
    if (waiting.size() > 1) return;
    files.createDirectory(files.getWritablePath() + "download");
    eng::HttpRequest request;
    request.url = url;
    request.downloadPath = file;
    std::weak_ptr<bool> alive = alive_;
    director_.getService<eng::HttpClient>().send(
        std::move(request), [this, alive, url, file](const eng::HttpResponse& r) {
            if (!alive.lock()) return;
            // Taken out of downloads_ before any callback runs, so one that asks for the same
            // address again does not change the list being walked.
            auto callbacks = std::move(downloads_[url]);
            downloads_.erase(url);
            // The entry is already erased, so after a failure the next request for this address
            // starts a new download.
            if (!r.succeeded()) {
                printLog(kTag, "download failed: status %ld %s", r.status, r.error.c_str());
                return;
            }
            for (auto& callback : callbacks)
                if (callback) tryCall(callback, file);
        });
}
