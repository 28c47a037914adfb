#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Json.h"
#include "core/event/EventTag.h"
#include "core/event/TagListenerMap.h"

// A listener gets the event record {eventName, data}; the one record of a dispatch is shared
// by every listener, so a change to `data` is seen by the listeners after it.
using EventCallback = std::function<void(Json& event)>;

struct EventListener {
    std::string _listenerId;
    EventCallback _callback;
};

// The publish-and-subscribe bus: tag -> event name -> one listener. Dispatch is synchronous
// and may nest; every listener runs under tryCall. The listeners live on the current
// director and end with it; without a director nothing is registered and a dispatch reaches
// nobody. A registration or removal without a tag, or without a callback, is logged and
// refused. Main thread only.
namespace eng {
class Director;
}

class EventUtils {
public:
    // Makes the director's bus (the core start does, before anything listens).
    static void createRegistry(eng::Director& director);

    static EventListener createEventCustomListener(const std::string& name, EventCallback callback);
    // A second listener for the same (tag, name) is refused with a log line; the first stays.
    static void registeListener(const EventTag& tag, EventListener listener);
    static void registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners);
    static void registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback);
    // Removal takes effect at once, also inside a dispatch: a removed listener is not called.
    static void removeAllListeners(const EventTag& tag);
    static void removeListenerByListenerId(const EventTag& tag, const std::string& name);
    // `data` null or false leaves the record without `data`.
    static void dispatchEvent(const std::string& name, Json data = nullptr);
    static void dispatch(Json& event);

    static bool hasListener(const EventTag& tag, const std::string& name);
    // Whether any listener listens to `name`: a caller whose data is a copy makes it only then.
    static bool isHeard(const std::string& name);

    // Shared with the bus's twin on the engine dispatcher, so both build and read the
    // record alike: {eventName} plus `data` unless null or false; the name of a record,
    // or nullptr when it has none.
    static Json makeEvent(const std::string& name, Json data);
    // Whether a record carries `data` (it is neither null nor false).
    static bool carriesData(const Json& data);
    static const std::string* eventNameOf(const Json& event);
    static void logDuplicate(const char* logTag, const std::string& name);

private:
    struct Slot {
        EventTag tag;
        EventCallback callback;
        bool alive = true;
    };
    using SlotPtr = std::shared_ptr<Slot>;

    // The registry of the bus, and an index by event name so that a dispatch visits only the
    // tags that listen to it; one per director, among its services.
    struct Registry {
        TagListenerMap<SlotPtr> byTag;
        std::unordered_map<std::string, std::vector<SlotPtr>> byName;
    };
    // The current director's registry; nullptr without a director or, when only read, before
    // the core start made it. A registration on a director without one throws
    // std::logic_error: the core start makes it before anything listens.
    static Registry* registry(bool registering = false);
    static void drop(Registry& bus, const SlotPtr& slot, const std::string& name);
};
