/*
 * Stores handles in a two-level map, from owner tag to event name. Lookups leave the map as it is,
 * while the taking methods move handles out to the caller, who finishes the removal elsewhere.
 */
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/event/EventTag.h"

// The registry of a bus: owner tag -> event name -> one listener handle. Taking a handle out
// leaves no empty tag behind. Main thread only.
template <class Handle>
class TagListenerMap {
public:
    // The pointer stays valid while other entries are added, but not once its own entry is taken
    // out.
    const Handle* find(const EventTag& tag, const std::string& name) const {
        auto names = map_.find(tag);
        if (names == map_.end()) return nullptr;
        auto found = names->second.find(name);
        return found == names->second.end() ? nullptr : &found->second;
    }
    bool contains(const EventTag& tag, const std::string& name) const { return find(tag, name) != nullptr; }
    void add(const EventTag& tag, std::string name, Handle handle) {
        // Replaces an existing handle without notice, so callers test contains() first.
        map_[tag].insert_or_assign(std::move(name), std::move(handle));
    }
    std::unordered_map<std::string, Handle> takeAll(const EventTag& tag) {
        auto names = map_.find(tag);
        if (names == map_.end()) return {};
        // Moved out before the erase, so the caller can walk the result independently of this map.
        auto taken = std::move(names->second);
        map_.erase(names);
        return taken;
    }
    std::optional<Handle> take(const EventTag& tag, const std::string& name) {
        auto names = map_.find(tag);
        if (names == map_.end()) return std::nullopt;
        auto found = names->second.find(name);
        if (found == names->second.end()) return std::nullopt;
        Handle taken = std::move(found->second);
        names->second.erase(found);
        // Taking the only name of a tag removes the tag too; with two names, the other stays.
        if (names->second.empty()) map_.erase(names);
        return taken;
    }

private:
    std::unordered_map<EventTag, std::unordered_map<std::string, Handle>> map_;
};
