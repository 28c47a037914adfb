/*
 * Loads armature descriptions once and makes any number of nodes from them. addArmatureFileInfo
 * looks in the map first and calls read for a configuration it does not hold; read either builds a
 * whole Description or logs one reason and gives null. createArmature works from the map alone and
 * never loads files, so registration has to come first. The nodes it makes share the skeleton
 * data, atlas and textures of their description.
 */
#include "engine/ui/skeleton/ArmatureDataStore.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/AssetPaths.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonData.h"
#include "engine/ui/skeleton/SkeletonJson.h"

namespace eng {

namespace {

// Cuts the folders before looking for the dot, so a dot in a folder name does no harm.
// "fx/coin.v2.json" gives "coin.v2", as the last dot counts, and ".json" stays whole because its
// dot comes first.
std::string baseName(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// Returns nullptr_t so that read can log and leave in one return statement; it converts to an
// empty unique_ptr.
std::nullptr_t refuse(const std::string& configFile, const std::string& why) {
    logError("armature " + configFile + " not registered: " + why);
    return nullptr;
}

}  // namespace

// The drawing caches are made before this store (the engine's start orders them so), so that
// they outlive the textures kept here.
ArmatureDataStore::ArmatureDataStore(Director& director) : director_(director) {
    DrawServices::of(director);
}

ArmatureDataStore::~ArmatureDataStore() = default;

ArmatureDataStore& ArmatureDataStore::of(Director& director) {
    return director.getService<ArmatureDataStore>();
}

const ArmatureDataStore::Description* ArmatureDataStore::addArmatureFileInfo(const std::string& imageFile,
                                                                             const std::string& atlasFile,
                                                                             const std::string& configFile) {
    if (const Description* known = find(configFile)) return known;
    std::unique_ptr<Description> read = this->read(imageFile, atlasFile, configFile);
    if (!read) return nullptr;
    // Taken before the move below empties read. The map owns the Description through a unique_ptr,
    // so its address stays the same when other configurations are added.
    const Description* kept = read.get();
    descriptions_.emplace(configFile, std::move(read));
    return kept;
}

// Stops at the first failure, and what was loaded until then is released with the locals. Problems
// that SkeletonJson::read lists while succeeding do not stop it; they are joined into one log line
// at the end.
std::unique_ptr<ArmatureDataStore::Description> ArmatureDataStore::read(const std::string& imageFile,
                                                                        const std::string& atlasFile,
                                                                        const std::string& configFile) const {
    DrawServices& draw = DrawServices::of(director_);
    std::vector<std::string> problems;
    auto data = std::make_shared<SkeletonData>();
    const auto json = draw.readText(configFile);
    if (!json) return refuse(configFile, "cannot read it");
    if (Result<void> read = SkeletonJson::read(*json, *data, problems); !read) return refuse(configFile, read.error());
    auto atlas = std::make_shared<SkeletonAtlas>();
    const auto atlasText = draw.readText(atlasFile);
    if (!atlasText) return refuse(configFile, "cannot read " + atlasFile);
    if (Result<void> read = atlas->parse(*atlasText); !read)
        return refuse(configFile, read.error() + " in " + atlasFile);

    auto description = std::make_unique<Description>();
    // Pages are pushed in atlas order because a region refers to its page by index. The first page
    // is imageFile whatever name the atlas gives it; with "fx/coin.atlas", a second page
    // "coin2.png" is looked for as "fx/coin2.png".
    for (std::size_t i = 0; i < atlas->pages().size(); ++i) {
        const std::string page = i == 0 ? imageFile : pathBeside(atlasFile, atlas->pages()[i].file);
        // A missing image is told here alone; one that cannot be decoded, by the decoder too.
        if (draw.resolve(page).empty()) return refuse(configFile, "no image " + page);
        description->pages.push_back(draw.textures().addImage(page));
        if (!description->pages.back()) return refuse(configFile, "cannot read image " + page);
    }
    // Pieces the player cannot use are told once here, not at every armature made.
    if (!problems.empty()) {
        std::string line = "armature " + configFile + ": playing without";
        for (const std::string& p : problems) line += " [" + p + "]";
        logError(line);
    }
    description->name = baseName(configFile);
    description->data = std::move(data);
    description->atlas = std::move(atlas);
    return description;
}

std::unique_ptr<SkeletonAnimation> ArmatureDataStore::createArmature(const std::string& configFile,
                                                                     const std::string& name) const {
    const Description* description = find(configFile);
    if (!description) {
        logError("armature " + name + ": configuration " + configFile + " is not registered");
        return nullptr;
    }
    // A configuration holds a single armature, so the name serves as a check and must match
    // exactly, case included.
    if (description->name != name) {
        logError("armature " + name + ": not in " + configFile + " (it holds " + description->name + ")");
        return nullptr;
    }
    // Problems found in the JSON are not passed along, as read has logged them already.
    return std::make_unique<SkeletonAnimation>(description->data, description->atlas, description->pages);
}

// The pointer is borrowed from the map; the caller must not delete it.
const ArmatureDataStore::Description* ArmatureDataStore::find(const std::string& configFile) const {
    const auto it = descriptions_.find(configFile);
    return it == descriptions_.end() ? nullptr : it->second.get();
}

}  // namespace eng
