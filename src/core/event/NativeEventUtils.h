#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/event/EventTag.h"
#include "core/event/EventUtils.h"
#include "core/event/TagListenerMap.h"

namespace eng {
class CustomEventDispatcher;
class Director;
}  // namespace eng

// The bus's twin on the engine's custom-event dispatcher of the current director, with the
// same operations. Each registered listener is an engine listener of fixed priority -1,
// removed from the dispatcher when dropped; a dispatch hands an engine event carrying the
// record {eventName, data} to the dispatcher, which calls the listeners of the name. Every
// listener runs under tryCall. The registry lives on the current director and ends with it;
// without a director nothing is registered or dispatched. A registration or removal without
// a tag, or without a callback, is logged and refused. Main thread only.
class NativeEventUtils {
public:
    static constexpr int kListenerPriority = -1;

    // Makes the director's registry of engine listeners (the core start does).
    static void createRegistry(eng::Director& director);

    static EventListener createEventCustomListener(const std::string& name, EventCallback callback);
    // A second listener for the same (tag, name) is refused with a log line; the first stays.
    static void registeListener(const EventTag& tag, EventListener listener);
    static void registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners);
    static void registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback);
    static void removeAllListeners(const EventTag& tag);
    static void removeListenerByListenerId(const EventTag& tag, const std::string& name);
    // `data` null or false leaves the record without `data`.
    static void dispatchEvent(const std::string& name, Json data = nullptr);
    static void dispatch(Json& event);

    static bool hasListener(const EventTag& tag, const std::string& name);

private:
    // Tag -> event name -> id of the engine listener; one per director.
    struct Registry {
        TagListenerMap<uint64_t> byTag;
    };
    // As EventUtils's registry: made by the core start, required by a registration.
    static Registry* registry(bool registering = false);
    static eng::CustomEventDispatcher* dispatcher();
    static eng::CustomEventDispatcher* existingDispatcher();
    static void drop(uint64_t listenerId);
};
