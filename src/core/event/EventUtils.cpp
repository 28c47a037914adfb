#include "core/event/EventUtils.h"

#include <algorithm>
#include <cassert>

#include "core/Global.h"

TagListenerMap<EventUtils::SlotPtr>& EventUtils::registry() {
    static TagListenerMap<SlotPtr> listeners;
    return listeners;
}

std::unordered_map<std::string, std::vector<EventUtils::SlotPtr>>& EventUtils::byName() {
    static std::unordered_map<std::string, std::vector<SlotPtr>> index;
    return index;
}

EventListener EventUtils::createEventCustomListener(const std::string& name, EventCallback callback) {
    return EventListener{name, std::move(callback)};
}

void EventUtils::registeListener(const EventTag& tag, EventListener listener) {
    assert(!tag.empty() && listener._callback && "invalid obj or listener please check");
    if (registry().contains(tag, listener._listenerId)) {
        logDuplicate("EventUtils", listener._listenerId);
        return;
    }
    auto slot = std::make_shared<Slot>(Slot{tag, std::move(listener._callback)});
    byName()[listener._listenerId].push_back(slot);
    registry().add(tag, std::move(listener._listenerId), std::move(slot));
}

void EventUtils::registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners) {
    assert(!tag.empty() && "invalid obj or __listeners please check");
    for (auto& listener : listeners) registeListener(tag, std::move(listener));
}

void EventUtils::registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback) {
    registeListener(tag, createEventCustomListener(name, std::move(callback)));
}

void EventUtils::drop(const SlotPtr& slot, const std::string& name) {
    slot->alive = false;
    auto found = byName().find(name);
    if (found == byName().end()) return;
    auto& slots = found->second;
    slots.erase(std::remove(slots.begin(), slots.end(), slot), slots.end());
    if (slots.empty()) byName().erase(found);
}

void EventUtils::removeAllListeners(const EventTag& tag) {
    assert(!tag.empty() && "invalid __tag");
    for (auto& [name, slot] : registry().takeAll(tag)) drop(slot, name);
}

void EventUtils::removeListenerByListenerId(const EventTag& tag, const std::string& name) {
    assert(!tag.empty() && "invalid __tag");
    if (auto slot = registry().take(tag, name)) drop(*slot, name);
}

bool EventUtils::hasListener(const EventTag& tag, const std::string& name) {
    return registry().contains(tag, name);
}

void EventUtils::logDuplicate(const char* logTag, const std::string& name) {
    printLog(logTag, "%s listener is register, please check you code, thx", name.c_str());
}

Json EventUtils::makeEvent(const std::string& name, Json data) {
    Json event = {{"eventName", name}};
    const bool absent = data.is_null() || (data.is_boolean() && !data.get<bool>());
    if (!absent) event["data"] = std::move(data);
    return event;
}

const std::string* EventUtils::eventNameOf(const Json& event) {
    if (!event.is_object()) return nullptr;
    const auto name = event.find("eventName");
    if (name == event.end() || !name->is_string()) return nullptr;
    return &name->get_ref<const std::string&>();
}

void EventUtils::dispatchEvent(const std::string& name, Json data) {
    Json event = makeEvent(name, std::move(data));
    dispatch(event);
}

void EventUtils::dispatch(Json& event) {
    const std::string* name = eventNameOf(event);
    if (!name) return;
    auto found = byName().find(*name);
    if (found == byName().end()) return;
    // Listeners may register and remove (also themselves) or dispatch further events; the
    // snapshot keeps this walk valid and `alive` skips those removed before their turn.
    const std::vector<SlotPtr> snapshot = found->second;
    for (const auto& slot : snapshot) {
        if (slot->alive && slot->callback) tryCall(slot->callback, event);
    }
}
