/*
 * Builds a skeleton's pose for a given time in two stages, local values first and world transforms
 * second. apply resets bones and slots to the setup pose, lets the timelines overwrite what they
 * key, then composes the bones with their parents. Because it starts from the setup pose, the
 * result depends on the animation and the time alone, so times can be sampled in any order. Bone
 * keys are relative to the setup values, while slot colours and attachments replace them.
 */
#include "engine/ui/skeleton/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The keyed values at time t, or nullptr before the first key (setup pose).
// `scratch` receives blended values.
const float* sample(const std::vector<TimelineKey>& keys, float t, int count, float* scratch) {
    // Keys must be in time order. With unstepped keys at 1 s and 3 s holding 10 and 20, time 1.5
    // gives r = 0.25 and the value 12.5.
    if (keys.empty() || t < keys.front().time) return nullptr;
    if (t >= keys.back().time) return keys.back().v;
    // The time lies before the last key here, so the scan ends with keys[i + 1] still in range.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    const TimelineKey& k0 = keys[i];
    const TimelineKey& k1 = keys[i + 1];
    if (k0.stepped || k1.time <= k0.time) return k0.v;
    const float r = (t - k0.time) / (k1.time - k0.time);
    // Angles blend as plain numbers too: halfway from 170 to -170 degrees is 0, not 180.
    for (int n = 0; n < count; ++n) scratch[n] = k0.v[n] + (k1.v[n] - k0.v[n]) * r;
    return scratch;
}

}  // namespace

float BonePose::worldRotation() const {
    // The angle of the bone's transformed x axis, from -180 to 180 degrees; a = 0, c = 1 gives 90.
    return std::atan2(c, a) / kDegToRad;
}

// Keeps a pointer to the data, which must outlive the pose. World transforms stay at identity
// until apply or updateWorldTransform runs.
SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()) {
    setToSetupPose();
}

void SkeletonPose::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].x = b.x, bones_[i].y = b.y, bones_[i].rotation = b.rotation;
        bones_[i].scaleX = b.scaleX, bones_[i].scaleY = b.scaleY;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
}

void SkeletonPose::applyBone(const BoneTimeline& t, float time) {
    // The sampled pointer may point into this buffer, so it has to live until the last use of v.
    float scratch[4];
    const float* v = sample(t.keys, time, 2, scratch);
    if (!v) return;
    const BoneData& setup = data_->bones[static_cast<std::size_t>(t.bone)];
    BonePose& pose = bones_[static_cast<std::size_t>(t.bone)];
    switch (t.kind) {
        case BoneTimeline::Kind::ROTATE:
            pose.rotation = setup.rotation + v[0];
            break;
        case BoneTimeline::Kind::TRANSLATE:
            pose.x = setup.x + v[0], pose.y = setup.y + v[1];
            break;
        case BoneTimeline::Kind::SCALE:
            pose.scaleX = setup.scaleX * v[0], pose.scaleY = setup.scaleY * v[1];
            break;
    }
}

void SkeletonPose::apply(const SkeletonAnimationData& anim, float time) {
    setToSetupPose();
    for (const BoneTimeline& t : anim.bones) applyBone(t, time);
    for (const SlotColorTimeline& t : anim.colors) {
        float scratch[4];
        if (const float* v = sample(t.keys, time, 4, scratch)) {
            slots_[static_cast<std::size_t>(t.slot)].color = SkeletonColor{v[0], v[1], v[2], v[3]};
        }
    }
    for (const SlotAttachmentTimeline& t : anim.attachments) {
        const AttachmentKey* current = nullptr;
        for (const AttachmentKey& k : t.keys) {
            if (k.time <= time) current = &k;
        }
        // A key without a name empties the slot; before the first key the setup attachment stays.
        if (current) slots_[static_cast<std::size_t>(t.slot)].attachment = current->name.value_or("");
    }
    updateWorldTransform();
}

void SkeletonPose::updateWorldTransform() {
    // Parents must come before their children in the bone list, since a parent's world values are
    // read in the same pass that writes them.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        BonePose& p = bones_[i];
        const float rad = p.rotation * kDegToRad;
        const float la = std::cos(rad) * p.scaleX, lb = -std::sin(rad) * p.scaleY;
        const float lc = std::sin(rad) * p.scaleX, ld = std::cos(rad) * p.scaleY;
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            p.a = la, p.b = lb, p.c = lc, p.d = ld, p.worldX = p.x, p.worldY = p.y;
            continue;
        }
        const BonePose& q = bones_[static_cast<std::size_t>(parent)];
        p.a = q.a * la + q.b * lc, p.b = q.a * lb + q.b * ld;
        p.c = q.c * la + q.d * lc, p.d = q.c * lb + q.d * ld;
        // With an unscaled parent at (10, 0) turned 90 degrees, a child at local (5, 0) lands at
        // (10, 5).
        p.worldX = q.a * p.x + q.b * p.y + q.worldX;
        p.worldY = q.c * p.x + q.d * p.y + q.worldY;
    }
}

}  // namespace eng
