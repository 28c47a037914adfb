/*
 * Offers tag-based registration on top of the engine's event dispatcher. Registering wraps the
 * callback in an engine listener and files the id it gets under tag and name; removal takes that
 * id back out and passes it to the dispatcher. A dispatch sends the address of the caller's record
 * as user data, and the wrapper turns it back into a record for the callback. The registry thus
 * serves only bookkeeping, while delivery belongs to the engine.
 */
#include "core/event/NativeEventUtils.h"

#include <any>

#include "core/Global.h"
#include "engine/core/CustomEvent.h"
#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "NativeEventUtils";

}  // namespace

void NativeEventUtils::createRegistry(eng::Director& director) {
    director.createService<Registry>();
}

NativeEventUtils::Registry* NativeEventUtils::registry(bool registering) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return nullptr;
    return registering ? &director->getService<Registry>() : director->findService<Registry>();
}

// Used for dispatching and removal, which have nothing to do when no dispatcher is there.
eng::CustomEventDispatcher* NativeEventUtils::existingDispatcher() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->findService<eng::CustomEventDispatcher>() : nullptr;
}

// Registration goes through this one, since it needs a dispatcher to add the listener to.
eng::CustomEventDispatcher* NativeEventUtils::dispatcher() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<eng::CustomEventDispatcher>() : nullptr;
}

void NativeEventUtils::drop(uint64_t listenerId) {
    // Only a dispatcher that exists can hold the listener; none is made to remove it.
    if (auto* events = existingDispatcher()) events->removeListener(listenerId);
}

EventListener NativeEventUtils::createEventCustomListener(const std::string& name, EventCallback callback) {
    return EventUtils::createEventCustomListener(name, std::move(callback));
}

void NativeEventUtils::registeListener(const EventTag& tag, EventListener listener) {
    if (tag.empty() || !listener._callback) {
        printLog(kTag, "invalid obj or listener please check (%s)", listener._listenerId.c_str());
        return;
    }
    Registry* bus = registry(true);
    auto* events = dispatcher();
    if (!bus || !events) {
        printLog(kTag, "no director, %s listener not registered", listener._listenerId.c_str());
        return;
    }
    // Must come before the engine listener is added: the id of a duplicate would replace the first
    // one in the registry, and the first listener could then no longer be removed by tag.
    if (bus->byTag.contains(tag, listener._listenerId)) {
        EventUtils::logDuplicate(kTag, listener._listenerId);
        return;
    }
    // The engine event carries a pointer to the dispatch's one record, so every listener
    // sees (and may change) the same record; an event of the name sent by anyone else
    // without such a record is not for this bus.
    auto onEvent = [callback = std::move(listener._callback)](eng::CustomEvent& event) {
        // The pointer form of any_cast gives nullptr for user data of another type instead of
        // throwing. The stored value is itself a pointer, hence the double indirection and the
        // second null test.
        Json** record = std::any_cast<Json*>(&event.getUserData());
        if (record && *record) tryCall(callback, **record);
    };
    // The callback has already been moved into the wrapper, but the name is still intact here; it
    // is moved only when the id is filed.
    const uint64_t id = events->addCustomEventListener(listener._listenerId, std::move(onEvent), kListenerPriority);
    bus->byTag.add(tag, std::move(listener._listenerId), id);
}

void NativeEventUtils::registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners) {
    if (tag.empty()) {
        printLog(kTag, "invalid obj or __listeners please check");
        return;
    }
    for (auto& listener : listeners) registeListener(tag, std::move(listener));
}

void NativeEventUtils::registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback) {
    registeListener(tag, createEventCustomListener(name, std::move(callback)));
}

void NativeEventUtils::removeAllListeners(const EventTag& tag) {
    if (tag.empty()) {
        printLog(kTag, "invalid __tag");
        return;
    }
    if (Registry* bus = registry()) {
        // takeAll() has already emptied the tag's entry, so the loop walks its own map and the ids
        // only remain to be removed from the dispatcher.
        for (const auto& [name, id] : bus->byTag.takeAll(tag)) drop(id);
    }
}

void NativeEventUtils::removeListenerByListenerId(const EventTag& tag, const std::string& name) {
    if (tag.empty()) {
        printLog(kTag, "invalid __tag");
        return;
    }
    Registry* bus = registry();
    if (!bus) return;
    // An unknown tag or name gives an empty optional, so nothing is dropped.
    if (auto id = bus->byTag.take(tag, name)) drop(*id);
}

bool NativeEventUtils::hasListener(const EventTag& tag, const std::string& name) {
    Registry* bus = registry();
    return bus && bus->byTag.contains(tag, name);
}

void NativeEventUtils::dispatchEvent(const std::string& name, Json data) {
    Json event = EventUtils::makeEvent(name, std::move(data));
    // The record is local to this call, so a listener that needs its content later must copy it.
    dispatch(event);
}

void NativeEventUtils::dispatch(Json& event) {
    const std::string* name = EventUtils::eventNameOf(event);
    auto* events = existingDispatcher();  // without one nothing listens
    if (!name || !events) return;
    // Holds the record's address, not a copy, so changes made by listeners reach the caller's
    // record.
    eng::CustomEvent custom(*name, &event);
    events->dispatchEvent(custom);
}
