#pragma once
// Skeletal-armature descriptions of one director: an image, the `.atlas` list of
// its regions and the skeleton JSON configuration, registered once under the
// configuration file and then turned into as many armature nodes as wanted. The
// one armature of a configuration is named by the configuration's file name
// without folders and extension ("fx/coin.json" holds "coin"). Owned by the
// director's services, made by the engine's start; `of` finds it. Main thread
// only.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Director;
class SkeletonAnimation;
class SkeletonAtlas;
class Texture2D;
struct SkeletonData;

class ArmatureDataStore {
public:
    struct Description {
        std::string name;
        std::shared_ptr<const SkeletonData> data;
        std::shared_ptr<const SkeletonAtlas> atlas;
        // The image is the atlas's first page; further pages lie beside the atlas file.
        std::vector<std::shared_ptr<Texture2D>> pages;
    };

    explicit ArmatureDataStore(Director& director);
    ~ArmatureDataStore();
    static ArmatureDataStore& of(Director& director);

    // Reads and keeps the description; a configuration registered before gives the
    // description kept then, whatever the other two files. Null, with one log line,
    // when a file is missing or cannot be read (nothing is kept, so a later call
    // may succeed).
    const Description* addArmatureFileInfo(const std::string& imageFile, const std::string& atlasFile,
                                           const std::string& configFile);
    // A new node of the armature `name` of a registered configuration; null, with
    // one log line, when the configuration is not registered or holds no such armature.
    std::unique_ptr<SkeletonAnimation> createArmature(const std::string& configFile, const std::string& name) const;

    const Description* find(const std::string& configFile) const;

private:
    std::unique_ptr<Description> read(const std::string& imageFile, const std::string& atlasFile,
                                      const std::string& configFile) const;

    Director& director_;
    std::map<std::string, std::unique_ptr<const Description>> descriptions_;  // by configuration file
};

}  // namespace eng
