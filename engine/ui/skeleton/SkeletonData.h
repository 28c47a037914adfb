#pragma once
// The setup pose and animations of one skeleton, as read from its JSON file.
// Only what the player draws and animates is kept: bones, slots, region
// attachments of the default skin, events and the rotate / translate / scale /
// colour / attachment timelines.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SkeletonColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const SkeletonColor&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into bones, always before this bone
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    SkeletonColor color;
    std::string attachment;  // setup attachment; empty for none
};

struct RegionAttachment {
    std::string name;
    std::string path;  // atlas region name (the name when the file gives no path)
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    SkeletonColor color;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A key of a timeline: up to four values, and whether the segment after it holds
// (stepped) instead of blending linearly.
struct TimelineKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    bool stepped = false;
};

struct BoneTimeline {
    enum class Kind { ROTATE, TRANSLATE, SCALE };
    int bone = 0;
    Kind kind = Kind::ROTATE;
    std::vector<TimelineKey> keys;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<TimelineKey> keys;  // v = r, g, b, a
};

struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct EventKey {
    float time = 0;
    EventData event;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<EventKey> events;  // by time
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order
    // Per slot: attachment name to attachment.
    std::vector<std::map<std::string, RegionAttachment, std::less<>>> skin;
    std::map<std::string, EventData, std::less<>> events;
    std::map<std::string, SkeletonAnimationData, std::less<>> animations;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const RegionAttachment* findAttachment(int slot, std::string_view name) const;
    const SkeletonAnimationData* findAnimation(std::string_view name) const;
};

}  // namespace eng
