#include "core/event/NativeEventUtils.h"

#include <any>
#include <cassert>

#include "core/Global.h"
#include "engine/core/CustomEvent.h"
#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/Director.h"

TagListenerMap<uint64_t>& NativeEventUtils::registry() {
    static TagListenerMap<uint64_t> listeners;
    return listeners;
}

eng::CustomEventDispatcher* NativeEventUtils::dispatcher() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->service<eng::CustomEventDispatcher>() : nullptr;
}

void NativeEventUtils::drop(uint64_t listenerId) {
    if (auto* events = dispatcher()) events->removeListener(listenerId);
}

EventListener NativeEventUtils::createEventCustomListener(const std::string& name, EventCallback callback) {
    return EventUtils::createEventCustomListener(name, std::move(callback));
}

void NativeEventUtils::registeListener(const EventTag& tag, EventListener listener) {
    assert(!tag.empty() && listener._callback && "invalid obj or listener please check");
    auto* events = dispatcher();
    if (!events) {
        printLog("NativeEventUtils", "no director, %s listener not registered", listener._listenerId.c_str());
        return;
    }
    // A listener of a director that is gone no longer counts: its (tag, name) is free again.
    const uint64_t* existing = registry().find(tag, listener._listenerId);
    if (existing && events->hasListener(*existing)) {
        EventUtils::logDuplicate("NativeEventUtils", listener._listenerId);
        return;
    }
    // The engine event carries a pointer to the dispatch's one record, so every listener
    // sees (and may change) the same record; an event of the name sent by anyone else
    // without such a record is not for this bus.
    auto onEvent = [callback = std::move(listener._callback)](eng::CustomEvent& event) {
        Json** record = std::any_cast<Json*>(&event.getUserData());
        if (record && *record) tryCall(callback, **record);
    };
    const uint64_t id = events->addCustomEventListener(listener._listenerId, std::move(onEvent), kListenerPriority);
    registry().add(tag, std::move(listener._listenerId), id);
}

void NativeEventUtils::registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners) {
    assert(!tag.empty() && "invalid obj or __listeners please check");
    for (auto& listener : listeners) registeListener(tag, std::move(listener));
}

void NativeEventUtils::registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback) {
    registeListener(tag, createEventCustomListener(name, std::move(callback)));
}

void NativeEventUtils::removeAllListeners(const EventTag& tag) {
    assert(!tag.empty() && "invalid __tag");
    for (const auto& [name, id] : registry().takeAll(tag)) drop(id);
}

void NativeEventUtils::removeListenerByListenerId(const EventTag& tag, const std::string& name) {
    assert(!tag.empty() && "invalid __tag");
    if (auto id = registry().take(tag, name)) drop(*id);
}

bool NativeEventUtils::hasListener(const EventTag& tag, const std::string& name) {
    return registry().contains(tag, name);
}

void NativeEventUtils::dispatchEvent(const std::string& name, Json data) {
    Json event = EventUtils::makeEvent(name, std::move(data));
    dispatch(event);
}

void NativeEventUtils::dispatch(Json& event) {
    const std::string* name = EventUtils::eventNameOf(event);
    auto* events = dispatcher();
    if (!name || !events) return;
    eng::CustomEvent custom(*name, &event);
    events->dispatchEvent(custom);
}
