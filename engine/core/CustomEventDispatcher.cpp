/*
 * Keeps two maps in step: name to a list of shared entries sorted by priority, and id to name, so
 * that removal by id goes straight to the right list. Removal both erases an entry and marks it,
 * because a dispatch under way walks its own copy of the list and sees only the mark.
 */
#include "engine/core/CustomEventDispatcher.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Director.h"

namespace eng {

namespace {
uint64_t nextListenerId() {
    // One counter serves every dispatcher in the process, which keeps ids distinct between them;
    // it is atomic, so each call gets its own number.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

uint64_t CustomEventDispatcher::addCustomEventListener(const std::string& name, Callback callback, int fixedPriority) {
    auto entry = std::make_shared<Entry>(Entry{nextListenerId(), fixedPriority, std::move(callback)});
    auto& list = byName_[name];
    // After every listener of the same priority: equal priorities keep the order of adding.
    auto at = std::upper_bound(list.begin(), list.end(), fixedPriority,
                               [](int priority, const EntryPtr& e) { return priority < e->priority; });
    // With priorities 1, 1, 3 in the list, a new 1 goes in at index 2.
    list.insert(at, entry);
    names_.emplace(entry->id, name);
    return entry->id;
}

void CustomEventDispatcher::removeListener(uint64_t id) {
    auto named = names_.find(id);
    if (named == names_.end()) return;
    auto list = byName_.find(named->second);
    // Erased only after the list lookup above, which reads the name out of this entry.
    names_.erase(named);
    if (list == byName_.end()) return;
    auto& entries = list->second;
    auto found = std::find_if(entries.begin(), entries.end(), [id](const EntryPtr& e) { return e->id == id; });
    if (found != entries.end()) {
        (*found)->removed = true;
        entries.erase(found);
    }
    // A name without listeners keeps no empty list behind.
    if (entries.empty()) byName_.erase(list);
}

void CustomEventDispatcher::removeAllListeners() {
    for (auto& [name, entries] : byName_) {
        for (auto& e : entries) e->removed = true;
    }
    byName_.clear();
    names_.clear();
}

void CustomEventDispatcher::dispatchEvent(CustomEvent& event) {
    auto found = byName_.find(event.getEventName());
    if (found == byName_.end()) return;
    // The walk runs over a copy so that listeners may change the lists; `removed` skips
    // those dropped before their turn.
    const std::vector<EntryPtr> snapshot = found->second;
    for (const auto& entry : snapshot) {
        // The snapshot shares ownership of the entry, so a callback that removes its own listener
        // isn't destroyed while it runs.
        if (!entry->removed && entry->callback) director_.guard("custom event", [&] { entry->callback(event); });
    }
}

size_t CustomEventDispatcher::listenerCount(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? 0 : found->second.size();
}

}  // namespace eng
