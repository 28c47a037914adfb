#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CustomEvent.h"

namespace eng {

class Director;

// Delivers custom events by name. The listeners of a name run in ascending fixed
// priority, equal priorities in the order they were added. A listener may add or remove
// listeners (itself too) and dispatch further events while it runs: one removed before
// its turn is not called, one added during a dispatch first hears the next one. A listener
// that throws is reported to the director; the listeners after it still run.
// One of the director's services, made by the engine's start. Main thread only.
class CustomEventDispatcher {
public:
    using Callback = std::function<void(CustomEvent&)>;

    explicit CustomEventDispatcher(Director& director) : director_(director) {}
    CustomEventDispatcher(const CustomEventDispatcher&) = delete;
    CustomEventDispatcher& operator=(const CustomEventDispatcher&) = delete;

    // Gives the listener's id, never 0 and never reused in this process, so an id kept past
    // its dispatcher cannot remove a listener of another one.
    uint64_t addCustomEventListener(const std::string& name, Callback callback, int fixedPriority = 1);
    // Unknown ids are ignored.
    void removeListener(uint64_t id);
    void removeAllListeners();
    void dispatchEvent(CustomEvent& event);

    bool hasListener(uint64_t id) const { return names_.count(id) > 0; }
    size_t listenerCount(const std::string& name) const;

private:
    struct Entry {
        uint64_t id;
        int priority;
        Callback callback;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    Director& director_;
    std::unordered_map<std::string, std::vector<EntryPtr>> byName_;
    std::unordered_map<uint64_t, std::string> names_;
};

}  // namespace eng
