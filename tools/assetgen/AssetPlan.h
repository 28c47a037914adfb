#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/ResourceTree.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

struct PictureJob {
    ArtRequest request;
    std::string atlas;  // base path of the atlas it is a frame of, or "" for a single file
    bool jpeg = false;
};

struct SkeletonJob {
    std::string base;  // path without ".json"
    int pageW = 256, pageH = 128;
    std::set<std::string> animations;
    std::map<std::string, std::string> captions;  // set: an announcing skeleton, one plate each
    std::string figure;                           // set: the figure kind the skeleton animates
};

struct ParticleJob {
    std::string plist;
    std::string texture;        // file name beside the plist
    bool writeTexture = false;  // the maps do not name the texture, so it is written here
};

// What one generation writes, worked out from the resource tree before anything is drawn.
class AssetPlan {
public:
    static AssetPlan build(const ResourceTree& tree);

    std::vector<PictureJob> pictures;  // singles and atlas frames
    std::set<std::string> atlases;     // every atlas base path, framed or not
    std::vector<SkeletonJob> skeletons;
    std::vector<ParticleJob> particles;
    std::map<std::string, BitmapFontNeed> fonts;
    std::map<std::string, std::string> sounds;
    std::vector<std::string> problems;  // names refused by the plan

private:
    void addPictures(const ResourceTree& tree);
    void completeCardStyles();
    void addCharMaps(const ResourceTree& tree);
    void addSkeletons(const ResourceTree& tree);
    void addParticles(const ResourceTree& tree);
    void refuseRepeatedFrames();
    void refuseOversizedAtlases();
    PictureJob* pictureFor(const std::string& key);
    bool accept(const std::string& path);
};

}  // namespace assetgen
