/*
 * Looks up parts of a loaded skeleton by name, giving an index or a pointer into the data, and -1
 * or null when there is none.
 */
#include "engine/ui/skeleton/SkeletonData.h"

namespace eng {

namespace {

// A linear scan; of several items with the same name the first wins.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexByName(slots, name);
}

const RegionAttachment* SkeletonData::findAttachment(int slot, std::string_view name) const {
    // Accepts the -1 of a failed findSlot, so callers can pass that result straight on.
    if (slot < 0 || static_cast<std::size_t>(slot) >= skin.size()) return nullptr;
    auto it = skin[static_cast<std::size_t>(slot)].find(name);
    return it == skin[static_cast<std::size_t>(slot)].end() ? nullptr : &it->second;
}

const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace eng
