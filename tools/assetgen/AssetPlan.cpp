/*
 * Works out, before anything is drawn, which pictures, atlases, skeletons, particles, fonts and
 * sounds one run has to write. The pictures declared by the maps come first; later steps add to
 * that list, change entries or take some out, so their order matters. Card styles are completed,
 * then character maps, skeletons and particles look for pictures under their own paths. At the end
 * the pictures are sorted by key and checked for repeated frame names and oversized atlases. Names
 * that accept() turns down end up in the problem list.
 */
#include "assetgen/AssetPlan.h"

#include "assetgen/ArtResolver.h"
#include "assetgen/ResourcePath.h"

#include <algorithm>

namespace assetgen {

namespace {

constexpr int kCardValues = 20;

std::string withoutExtension(const std::string& path) {
    // A dot counts only after the last slash: "a.b/c" is returned whole, while "a.b/c.png" gives
    // "a.b/c".
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

std::string extensionOf(const std::string& path) {
    const std::string base = withoutExtension(path);
    return path.substr(base.size());
}

std::string fileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AssetPlan AssetPlan::build(const ResourceTree& tree) {
    AssetPlan plan;
    plan.addPictures(tree);
    plan.completeCardStyles();
    plan.addCharMaps(tree);
    plan.addSkeletons(tree);
    plan.addParticles(tree);
    for (const auto& [path, need] : tree.needs().bitmapFonts) {
        if (plan.accept(path)) {
            plan.fonts[path] = need;
        }
    }
    for (const auto& [path, kind] : tree.needs().sounds) {
        if (plan.accept(path)) {
            plan.sounds[path] = kind;
        }
    }
    // Sorting comes before the checks, so of two frames with the same name the one with the
    // smaller key is kept, whichever step added it.
    std::sort(plan.pictures.begin(), plan.pictures.end(),
              [](const PictureJob& a, const PictureJob& b) { return a.request.key < b.request.key; });
    plan.refuseRepeatedFrames();
    plan.refuseOversizedAtlases();
    return plan;
}

bool AssetPlan::accept(const std::string& path) {
    if (ResourcePath::safe(path)) {
        return true;
    }
    problems.push_back(ResourcePath::refusal(path));
    return false;
}

void AssetPlan::addPictures(const ResourceTree& tree) {
    for (const auto& [key, e] : tree.maps().entries()) {
        if (e.refused || !accept(key)) {
            continue;  // the map reader reported why
        }
        if (e.isPlist) {
            atlases.insert(key);
            continue;
        }
        // Without a size there is nothing to paint. An entry whose atlas path is refused is
        // dropped too, and accept() has then recorded the atlas path as the problem.
        if (!e.hasSize || (!e.plist.empty() && !accept(e.plist))) {
            continue;
        }
        auto hint = tree.needs().art.find(key);
        PictureJob job;
        job.request = {key, e.w, e.h, e.capInsets,
                       ArtResolver::resolve(e, hint == tree.needs().art.end() ? nullptr : &hint->second)};
        job.atlas = e.plist;
        // A frame is not marked as JPEG, whatever its key says, because it ends up in a PNG sheet.
        job.jpeg = e.isJpeg() && e.plist.empty();
        if (!e.plist.empty()) {
            atlases.insert(e.plist);
        }
        pictures.push_back(std::move(job));
    }
}

// A card style that names some faces gets all twenty, at the size of the ones it names.
void AssetPlan::completeCardStyles() {
    // The models are pointers into the picture list, so new jobs gather in a separate vector and
    // are appended after the loop; growing the list earlier could leave the pointers dangling. For
    // each style, emplace keeps the first picture seen.
    std::map<std::string, const PictureJob*> styles;
    std::set<std::string> present;
    for (const auto& p : pictures) {
        if (p.request.spec.kind == "card") {
            styles.emplace(p.request.spec.cardStyle, &p);
            present.insert(withoutExtension(p.request.key));
        }
    }
    std::vector<PictureJob> extra;
    for (const auto& [style, model] : styles) {
        // The faces a style adds are named as the one it names: "7" or "desk_7".
        const std::string stem = withoutExtension(fileName(model->request.key));
        const auto underscore = stem.rfind('_');
        const std::string prefix = underscore == std::string::npos ? std::string() : stem.substr(0, underscore + 1);
        // With the model "desk/desk_7.png" of style "desk" the prefix is "desk_", and the loop
        // adds "desk/desk_1.png" to "desk/desk_20.png" except for faces already present. Presence
        // ignores the extension, so a face declared as .jpg is not added again as .png. A copy
        // keeps the model's size and atlas.
        for (int v = 1; v <= kCardValues; ++v) {
            const std::string base = style + "/" + prefix + std::to_string(v);
            if (present.count(base) != 0) {
                continue;
            }
            PictureJob job = *model;
            job.request.key = base + extensionOf(model->request.key);
            job.request.spec.cardValue = v;
            job.request.spec.seed = stableHash(job.request.key);
            extra.push_back(std::move(job));
        }
    }
    pictures.insert(pictures.end(), extra.begin(), extra.end());
}

// Frames are found by file name alone, so two keys of one atlas may not share a file name.
void AssetPlan::refuseRepeatedFrames() {
    std::map<std::pair<std::string, std::string>, std::string> seen;
    std::vector<PictureJob> kept;
    for (auto& p : pictures) {
        if (!p.atlas.empty()) {
            // Remembers the first key for each pair of atlas and file name. With "ui/a/ok.png" and
            // "ui/b/ok.png" in one atlas, the first is kept and the second is reported and
            // dropped.
            auto [it, fresh] = seen.emplace(std::make_pair(p.atlas, fileName(p.request.key)), p.request.key);
            if (!fresh) {
                problems.push_back("\"" + p.request.key + "\" and \"" + it->second + "\" are both the frame \"" +
                                   fileName(p.request.key) + "\" of the atlas \"" + p.atlas + "\"");
                continue;
            }
        }
        kept.push_back(std::move(p));
    }
    pictures = std::move(kept);
}

// Frames are painted before their atlas is packed, so an atlas whose frames alone cover more
// than one sheet of the largest size is refused before anything of it is drawn (the packer
// checks the exact sheet later).
void AssetPlan::refuseOversizedAtlases() {
    std::map<std::string, long long> area;
    for (const auto& p : pictures) {
        if (!p.atlas.empty()) {
            // The cast comes before the multiplication, so the product is formed in long long.
            // Padding is not counted, which makes the sum a lower bound of what the sheet needs.
            area[p.atlas] += static_cast<long long>(p.request.width) * p.request.height;
        }
    }
    const long long sheet = static_cast<long long>(kMaxPictureSide) * kMaxPictureSide;
    std::set<std::string> refused;
    for (const auto& [atlas, pixels] : area) {
        if (pixels > sheet) {
            problems.push_back("the atlas \"" + atlas + "\" holds " + std::to_string(pixels) +
                               " pixels of frames, more than one sheet of " + std::to_string(kMaxPictureSide) + " by " +
                               std::to_string(kMaxPictureSide));
            refused.insert(atlas);
        }
    }
    // Single files have an empty atlas name, which never enters the refused set, so they stay. The
    // atlas itself must go as well, or the generator would still make a sheet without frames for
    // it.
    std::erase_if(pictures, [&](const PictureJob& p) { return refused.count(p.atlas) != 0; });
    for (const auto& atlas : refused) {
        atlases.erase(atlas);
    }
}

// The returned pointer holds only until the picture list next changes, so use it at once.
PictureJob* AssetPlan::pictureFor(const std::string& key) {
    auto it = std::find_if(pictures.begin(), pictures.end(), [&](const PictureJob& p) { return p.request.key == key; });
    return it == pictures.end() ? nullptr : &*it;
}

void AssetPlan::addCharMaps(const ResourceTree& tree) {
    for (const auto& [path, need] : tree.needs().charMaps) {
        if (!accept(path) || need.cellW <= 0 || need.cellH <= 0) {
            continue;
        }
        PictureJob* job = pictureFor(path);
        // A picture the maps declare keeps its size and only changes kind and cell size. Otherwise
        // a new one is made, a single row of kCells cells.
        if (job == nullptr) {
            PictureJob fresh;
            fresh.request.key = path;
            fresh.request.width = need.cellW * CharMapNeed::kCells;
            fresh.request.height = need.cellH;
            pictures.push_back(fresh);
            job = &pictures.back();
        }
        job->request.spec.kind = "charmap";
        job->request.spec.cellW = need.cellW;
        job->request.spec.cellH = need.cellH;
    }
}

void AssetPlan::addSkeletons(const ResourceTree& tree) {
    for (const auto& [path, animations] : tree.needs().skeletons) {
        if (!accept(path)) {
            continue;
        }
        SkeletonJob job;
        job.base = withoutExtension(path);
        job.animations = animations;
        if (job.animations.empty()) {
            job.animations.insert("animation");
        }
        if (auto figure = tree.needs().figureSkeletons.find(path); figure != tree.needs().figureSkeletons.end()) {
            job.figure = figure->second;
        }
        // A page the maps name keeps its declared size and is drawn by the skeleton.
        auto page = std::find_if(pictures.begin(), pictures.end(),
                                 [&](const PictureJob& p) { return p.request.key == job.base + ".png"; });
        // Taking the picture out keeps two jobs from writing the same file, since the skeleton
        // writes this page itself. Without a match the page stays 256 by 128.
        if (page != pictures.end()) {
            job.pageW = page->request.width;
            job.pageH = page->request.height;
            pictures.erase(page);
        }
        skeletons.push_back(std::move(job));
    }
    for (const auto& [path, captions] : tree.needs().captionSkeletons) {
        if (!accept(path)) {
            continue;
        }
        SkeletonJob job;
        job.base = withoutExtension(path);
        job.captions = captions;
        skeletons.push_back(std::move(job));
    }
}

void AssetPlan::addParticles(const ResourceTree& tree) {
    for (const auto& path : tree.needs().particles) {
        if (!accept(path)) {
            continue;
        }
        ParticleJob job;
        job.plist = path;
        // For "fx/spark.plist" this looks for the picture "fx/spark.png". If it is planned, its
        // own job paints it, now as a glow; if not, the particle job writes it beside the plist.
        const std::string textureKey = withoutExtension(path) + ".png";
        job.texture = fileName(textureKey);
        if (PictureJob* texture = pictureFor(textureKey)) {
            texture->request.spec.kind = "glow";
        } else {
            job.writeTexture = true;
        }
        particles.push_back(std::move(job));
    }
}

}  // namespace assetgen
