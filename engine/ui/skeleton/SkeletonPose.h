#pragma once
// The current pose of a skeleton: each bone's local values and world transform,
// each slot's attachment and colour. Sampling an animation at a time sets the
// pose from the setup pose plus the keyed values.
#include <string>
#include <vector>

#include "engine/ui/skeleton/SkeletonData.h"

namespace eng {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform (skeleton space): [a b; c d] and the origin.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    float worldRotation() const;
};

struct SlotPose {
    std::string attachment;  // empty for none
    SkeletonColor color;
};

class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetupPose();
    // Sets the pose to the animation at `time` seconds (setup pose where a timeline
    // has not started), then updates world transforms.
    void apply(const SkeletonAnimationData& anim, float time);
    void updateWorldTransform();

    const std::vector<BonePose>& bones() const { return bones_; }
    const std::vector<SlotPose>& slots() const { return slots_; }
    const SkeletonData& data() const { return *data_; }

private:
    void applyBone(const BoneTimeline& t, float time);

    const SkeletonData* data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

}  // namespace eng
