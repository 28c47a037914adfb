#pragma once
// A skeleton drawn from its JSON file and `.atlas` pair (see SkeletonJson for the
// subset read), playing one animation by name on track 0 with loop and time
// scale, telling listeners of its events and of each completed pass. Problems in
// the files (unknown parts, missing bones, attachments without an atlas region)
// are logged once when loading; the rest plays. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TimerHandle.h"
#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonData.h"
#include "engine/ui/skeleton/SkeletonPose.h"
#include "engine/ui/skeleton/SkeletonTrack.h"

namespace eng {

class Director;
class SpriteFrame;
class Texture2D;

class SkeletonAnimation : public Node {
public:
    using CompleteFn = std::function<void(SkeletonAnimation&, const std::string& animation)>;
    using EventFn = std::function<void(SkeletonAnimation&, const EventData& event)>;

    // `pages` are the atlas pages' textures in atlas order (null where one is missing).
    SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SkeletonAtlas> atlas,
                      std::vector<std::shared_ptr<Texture2D>> pages, std::vector<std::string> problems = {});
    // Reads the pair through the director's files; a file that cannot be read or
    // parsed is logged and gives an empty skeleton.
    static std::unique_ptr<SkeletonAnimation> create(Director& director, const std::string& jsonFile,
                                                     const std::string& atlasFile);
    // The texture keys of the pages `atlasFile` names; none when it cannot be read.
    static std::vector<std::string> pagesOf(Director& director, const std::string& atlasFile);
    // Has the pages of `atlasFile` decoded in the background into the texture cache, so that
    // a later create finds them there instead of decoding them in its frame; `keep` gets each
    // page once decoded, to hold it there until the caller lets go (the cache drops textures
    // nobody holds). Nothing when the atlas cannot be read. Main thread.
    static void prefetchPages(Director& director, const std::string& atlasFile,
                              std::function<void(std::shared_ptr<Texture2D>)> keep);

    // Starts an animation by name; false (logged once per name) when there is none.
    // Only track 0 exists.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    void clearTracks();
    const std::string& getCurrentAnimationName() const { return current_; }
    void setTimeScale(float scale) { track_.setTimeScale(scale); }
    float getTimeScale() const { return track_.timeScale(); }
    float getTrackTime() const { return track_.time(); }

    void setCompleteListener(CompleteFn fn) { onComplete_ = std::move(fn); }
    void setEventListener(EventFn fn) { onEvent_ = std::move(fn); }

    // Advances the track by dt and poses the skeleton (called every frame while running).
    void update(float dt);

    const SkeletonPose& pose() const { return pose_; }
    const SkeletonData& data() const { return *data_; }
    // Slots with an attachment that has an atlas region: what a frame draws.
    std::size_t drawableSlotCount() const;

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    Rect ownBox() const override;

private:
    struct Region {
        std::shared_ptr<SpriteFrame> frame;
        // Atlas regions are turned counter-clockwise, sprite frames clockwise: the
        // frame's upright copy is the picture turned half round.
        bool halfTurn = false;
        // Where the packed (trimmed) picture lies in the attachment's box, 0..1 from
        // its lower-left corner.
        Rect inBox{0, 0, 1, 1};
    };
    const Region* regionFor(const RegionAttachment& a) const;
    // A region's corners in skeleton space, in the order drawQuad takes them.
    static std::array<Vec2, 4> corners(const RegionAttachment& a, const Region& region, const BonePose& bone);
    // Calls visit(slot, attachment, region, corners) for each slot the pose draws, in draw order.
    template <class Visit>
    void forEachDrawn(Visit visit) const;
    void buildRegions(std::vector<std::string>& problems);

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const SkeletonAtlas> atlas_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    std::vector<std::pair<std::string, Region>> regions_;  // by atlas region name
    SkeletonPose pose_;
    SkeletonTrack track_;
    std::string current_;
    std::set<std::string> reportedMissing_;
    CompleteFn onComplete_;
    EventFn onEvent_;
    TimerHandle timer_;
};

}  // namespace eng
