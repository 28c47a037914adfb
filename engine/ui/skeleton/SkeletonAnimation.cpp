/*
 * Plays skeleton animations on a node and draws the result as textured quads. The constructor
 * matches atlas regions with loaded pages; from then on update advances the track, which reports
 * events and completion, and applies the animation to pose_. Drawing, the touch box and the slot
 * count read that pose and look up the attachment and region of each slot, leaving out slots that
 * lack either. Missing files, pages and regions are collected as problems and logged together, and
 * the rest still plays.
 */
#include "engine/ui/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/FrameGeometry.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/AssetPaths.h"
#include "engine/ui/ColorScale.h"
#include "engine/ui/skeleton/SkeletonJson.h"

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

void logProblems(const std::string& what, const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    std::string line = what + ": " + std::to_string(problems.size()) + " problem(s), playing the rest:";
    for (const std::string& p : problems) line += " [" + p + "]";
    logError(line);
}

}  // namespace

// Null data or atlas is replaced by an empty one, so the other methods can use both without a
// test. pose_ is built from *data_, so data_ has to be declared before it in the class.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data,
                                     std::shared_ptr<const SkeletonAtlas> atlas,
                                     std::vector<std::shared_ptr<Texture2D>> pages, std::vector<std::string> problems)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()),
      atlas_(atlas ? std::move(atlas) : std::make_shared<const SkeletonAtlas>()),
      pages_(std::move(pages)),
      pose_(*data_) {
    buildRegions(problems);
    logProblems("skeleton", problems);
    pose_.updateWorldTransform();
}

// Does not give null for bad files: each failure becomes a problem and loading goes on, so the
// caller gets a node that may draw nothing.
std::unique_ptr<SkeletonAnimation> SkeletonAnimation::create(Director& director, const std::string& jsonFile,
                                                             const std::string& atlasFile) {
    DrawServices& draw = DrawServices::of(director);
    std::vector<std::string> problems;
    auto data = std::make_shared<SkeletonData>();
    const auto json = draw.readText(jsonFile);
    if (!json) {
        problems.push_back("cannot read " + jsonFile);
    } else {
        if (Result<void> read = SkeletonJson::read(*json, *data, problems); !read) problems.push_back(read.error());
    }
    auto atlas = std::make_shared<SkeletonAtlas>();
    const auto atlasText = draw.readText(atlasFile);
    if (!atlasText)
        problems.push_back("cannot read " + atlasFile);
    else if (Result<void> read = atlas->parse(*atlasText); !read)
        problems.push_back(read.error() + " in " + atlasFile);
    std::vector<std::shared_ptr<Texture2D>> pages;
    for (const SkeletonAtlas::Page& page : atlas->pages()) {
        // A page that fails to load is kept as a null entry, because regions find their page by
        // index; dropping it would shift the later pages onto wrong images.
        pages.push_back(draw.textures().addImage(pathBeside(atlasFile, page.file)));
        if (!pages.back()) problems.push_back("missing atlas page " + page.file);
    }
    for (std::string& p : problems) p = jsonFile + ": " + p;
    return std::make_unique<SkeletonAnimation>(std::move(data), std::move(atlas), std::move(pages),
                                               std::move(problems));
}

// Gives an empty list, without logging, when the atlas cannot be read or parsed. The paths are
// formed as in create, so a page fetched early is the one create asks for.
std::vector<std::string> SkeletonAnimation::pagesOf(Director& director, const std::string& atlasFile) {
    const auto text = DrawServices::of(director).readText(atlasFile);
    SkeletonAtlas atlas;
    if (!text || !atlas.parse(*text)) return {};
    std::vector<std::string> pages;
    for (const SkeletonAtlas::Page& page : atlas.pages()) pages.push_back(pathBeside(atlasFile, page.file));
    return pages;
}

// Sends one request for each page, and each gets its own copy of keep, so the callback has to cope
// with several calls.
void SkeletonAnimation::prefetchPages(Director& director, const std::string& atlasFile,
                                      std::function<void(std::shared_ptr<Texture2D>)> keep) {
    TextureCache& textures = DrawServices::of(director).textures();
    for (const std::string& page : pagesOf(director, atlasFile))
        textures.addImageAsync(page, textures.defaultPixelFormat(), keep);
}

void SkeletonAnimation::buildRegions(std::vector<std::string>& problems) {
    for (const SkeletonAtlas::Region& r : atlas_->regions()) {
        const auto page = static_cast<std::size_t>(r.page);
        // A negative page number turns into a huge one in the cast, so this test skips it as well
        // as pages past the end or not loaded.
        if (page >= pages_.size() || !pages_[page]) continue;
        // SpriteFrame rects have the upright size; rotated regions are stored turned.
        const Rect rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                        static_cast<float>(r.height));
        Region region{std::make_shared<SpriteFrame>(pages_[page], rect, r.rotated), r.rotated};
        // An atlas may store a picture without its empty border. inBox is the stored part as
        // fractions of the full picture: 80 x 40 at offset (10, 5) in a picture of 100 x 50 gives
        // origin (0.1, 0.1) and size (0.8, 0.8). Without a full size there is nothing to divide
        // by, and inBox keeps its default.
        if (r.origWidth > 0 && r.origHeight > 0) {
            const auto ow = static_cast<float>(r.origWidth), oh = static_cast<float>(r.origHeight);
            region.inBox = Rect(static_cast<float>(r.offsetX) / ow, static_cast<float>(r.offsetY) / oh,
                                static_cast<float>(r.width) / ow, static_cast<float>(r.height) / oh);
        }
        regions_.push_back({r.name, std::move(region)});
    }
    // Walks the attachments of every slot, not just those showing now, so a gap is reported at
    // creation and not when an animation first reaches it.
    for (std::size_t slot = 0; slot < data_->skin.size(); ++slot) {
        for (const auto& [name, attachment] : data_->skin[slot]) {
            if (!regionFor(attachment))
                problems.push_back("attachment " + name + " has no atlas region " + attachment.path);
        }
    }
}

// Matches on the attachment's path, which may differ from its name. Of regions with equal names
// the first wins. The pointer leads into regions_, so that vector must not grow while it is in
// use.
const SkeletonAnimation::Region* SkeletonAnimation::regionFor(const RegionAttachment& a) const {
    for (const auto& [name, region] : regions_) {
        if (name == a.path) return &region;
    }
    return nullptr;
}

// Track 0 is the one track there is; another index fails like an unknown name. On failure the
// animation already playing goes on.
bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* anim = trackIndex == 0 ? data_->findAnimation(name) : nullptr;
    if (!anim) {
        // insert tells whether the name is new, so a call repeated every frame logs once for each
        // name.
        if (reportedMissing_.insert(name).second) {
            logError("skeleton has no animation " + name + " on track " + std::to_string(trackIndex));
        }
        return false;
    }
    current_ = name;
    track_.setAnimation(anim, loop);
    // Applies time 0 at once, so that a draw before the next update shows the new animation and
    // not the old pose.
    pose_.apply(*anim, 0);
    return true;
}

void SkeletonAnimation::clearTracks() {
    current_.clear();
    track_.setAnimation(nullptr, false);
    // Returning to the setup pose does not leave the bones' world values ready for drawing, so
    // they are computed right after it.
    pose_.setToSetupPose();
    pose_.updateWorldTransform();
}

void SkeletonAnimation::onEnter() {
    if (!timer_.isActive()) timer_ = scheduleUpdate([this](float dt) { update(dt); });
}

void SkeletonAnimation::update(float dt) {
    if (!track_.animation()) return;
    // Listeners may remove this node or change its animation, so the callbacks and the last line
    // test self before touching a member.
    NodeRef self = getRef();
    // Copied because an event listener may call setAnimation and overwrite current_; completion
    // then still names the animation that was playing when the step began.
    const std::string playing = current_;
    track_.update(
        dt,
        [&](const EventData& e) {
            if (self && onEvent_) onEvent_(*this, e);
        },
        [&] {
            if (self && onComplete_) onComplete_(*this, playing);
        });
    // The track is asked again rather than remembered from above, since a listener may have
    // cleared it or set another animation.
    if (self && track_.animation()) pose_.apply(*track_.animation(), track_.time());
}

// Applies the same two conditions as forEachDrawn, an attachment and a region for it, but does not
// compute corners.
std::size_t SkeletonAnimation::drawableSlotCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < pose_.slots().size(); ++i) {
        const RegionAttachment* a = data_->findAttachment(static_cast<int>(i), pose_.slots()[i].attachment);
        if (a && regionFor(*a)) ++n;
    }
    return n;
}

namespace {

constexpr float kCornerX[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
constexpr float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};

}  // namespace

// Order of the corners is left bottom, right bottom, left top, right top, as in kCornerX and
// kCornerY; draw pairs texture coordinates with them by index.
std::array<Vec2, 4> SkeletonAnimation::corners(const RegionAttachment& a, const Region& region, const BonePose& bone) {
    const float rc = std::cos(a.rotation * kDegToRad), rs = std::sin(a.rotation * kDegToRad);
    std::array<Vec2, 4> out;
    for (int k = 0; k < 4; ++k) {
        // Attachment space, then bone space, then skeleton (node) space.
        const Rect& in = region.inBox;
        // Maps the corner into the full picture, centred on 0. A whole box gives -0.5 and 0.5; an
        // inBox from 0.1 with size 0.8 gives -0.4 and 0.4, so with width 100 the stored part spans
        // -40 to 40.
        const float fx = in.getMinX() + (kCornerX[k] + 0.5f) * in.size.width - 0.5f;
        const float fy = in.getMinY() + (kCornerY[k] + 0.5f) * in.size.height - 0.5f;
        const float lx = fx * a.width * a.scaleX, ly = fy * a.height * a.scaleY;
        // Scaling comes before rotation and the offset after it, so a.x and a.y are not scaled or
        // turned by the attachment's own values.
        const float bx = a.x + lx * rc - ly * rs, by = a.y + lx * rs + ly * rc;
        out[static_cast<std::size_t>(k)] = {bone.a * bx + bone.b * by + bone.worldX,
                                            bone.c * bx + bone.d * by + bone.worldY};
    }
    return out;
}

// Visits slots by rising index, which is the drawing order: later slots cover earlier ones. The
// index i has to mean the same slot in pose_ and in data_.
template <class Visit>
void SkeletonAnimation::forEachDrawn(Visit visit) const {
    for (std::size_t i = 0; i < pose_.slots().size(); ++i) {
        const SlotPose& slot = pose_.slots()[i];
        const RegionAttachment* a = data_->findAttachment(static_cast<int>(i), slot.attachment);
        const Region* region = a ? regionFor(*a) : nullptr;
        if (!region) continue;
        const BonePose& bone = pose_.bones()[static_cast<std::size_t>(data_->slots[i].bone)];
        visit(slot, *a, *region, corners(*a, *region, bone));
    }
}

Rect SkeletonAnimation::ownBox() const {
    // The pose's pictures, so that a skeleton standing for a button takes touches where it shows.
    Rect box;
    // Marks whether a point has been seen, so that the default Rect never enters the union: points
    // from 10 to 20 give a box from 10 to 20. With nothing drawn the default Rect is returned.
    // Colour is not looked at, so a slot with alpha 0 still counts.
    bool any = false;
    forEachDrawn([&](const SlotPose&, const RegionAttachment&, const Region&, const std::array<Vec2, 4>& quad) {
        for (const Vec2& p : quad) {
            const Rect point(p.x, p.y, 0.f, 0.f);
            box = any ? box.unionWithRect(point) : point;
            any = true;
        }
    });
    return box;
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    forEachDrawn(
        [&](const SlotPose& slot, const RegionAttachment& a, const Region& region, const std::array<Vec2, 4>& local) {
            const SpriteFrame& frame = region.frame->drawable();
            SDL_Texture* texture = frame.texture()->sdlTexture(renderer);
            // Leaves this slot out; the return ends one visit, and the slots after it are still
            // drawn.
            if (!texture) return;
            // Slot and attachment colours multiply before the node's tint and opacity come in:
            // alphas of 0.5 and 0.5 leave a quarter of the node's opacity.
            const Color4B color{
                scaleChannel(slot.color.r * a.color.r, tint.r), scaleChannel(slot.color.g * a.color.g, tint.g),
                scaleChannel(slot.color.b * a.color.b, tint.b), scaleChannel(slot.color.a * a.color.a, opacity)};
            const FrameGeometry geometry(frame);
            const Size picture = frame.rect().size;
            Vertex quad[4];
            for (int k = 0; k < 4; ++k) {
                const Vec2 world = nodeToWorld.apply(local[static_cast<std::size_t>(k)]);
                quad[k].x = world.x, quad[k].y = world.y, quad[k].color = color;
                // A half turn mirrors both axes: corner 0 takes the picture point (1, 0) instead
                // of (0, 1). Just the texture coordinates change, and the quad stays where the
                // pose puts it.
                const float ux = region.halfTurn ? 0.5f - kCornerX[k] : kCornerX[k] + 0.5f;
                const float vy = region.halfTurn ? kCornerY[k] + 0.5f : 0.5f - kCornerY[k];
                // geometry.uv is given a point in the upright picture's own units, so the
                // fractions are multiplied by its size first.
                geometry.uv(ux * picture.width, vy * picture.height, quad[k].u, quad[k].v);
            }
            renderer.drawQuad(quad, texture);
        });
}

}  // namespace eng
