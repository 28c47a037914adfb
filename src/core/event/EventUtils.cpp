/*
 * Delivers JSON event records to the callbacks registered for their name. A registration makes one
 * shared slot and files it in two indexes: by owner tag for duplicate checks and removal, and by
 * event name for dispatch. Removal takes the handle from the tag index first, then marks the slot
 * dead and unlinks it from the name index. Both indexes must therefore change together.
 */
#include "core/event/EventUtils.h"

#include <algorithm>

#include "core/Global.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "EventUtils";

}  // namespace

void EventUtils::createRegistry(eng::Director& director) {
    director.createService<Registry>();
}

EventUtils::Registry* EventUtils::registry(bool registering) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return nullptr;
    // A registration insists on an existing registry, while lookups, removals and dispatches
    // accept nullptr and do nothing.
    return registering ? &director->getService<Registry>() : director->findService<Registry>();
}

EventListener EventUtils::createEventCustomListener(const std::string& name, EventCallback callback) {
    return EventListener{name, std::move(callback)};
}

void EventUtils::registeListener(const EventTag& tag, EventListener listener) {
    if (tag.empty() || !listener._callback) {
        printLog(kTag, "invalid obj or listener please check (%s)", listener._listenerId.c_str());
        return;
    }
    Registry* bus = registry(true);
    if (!bus) {
        printLog(kTag, "no director, %s listener not registered", listener._listenerId.c_str());
        return;
    }
    // Checked before anything is filed: the tag index holds one handle per name, so a second slot
    // would leave the first in the name index with no way to remove it.
    if (bus->byTag.contains(tag, listener._listenerId)) {
        logDuplicate(kTag, listener._listenerId);
        return;
    }
    // Both indexes hold the same slot, so clearing `alive` through one is seen through the other
    // and by a running dispatch.
    auto slot = std::make_shared<Slot>(Slot{tag, std::move(listener._callback)});
    bus->byName[listener._listenerId].push_back(slot);
    // The name is moved only here, because the line before still needs it as a key. Appending
    // there makes registration order the calling order.
    bus->byTag.add(tag, std::move(listener._listenerId), std::move(slot));
}

void EventUtils::registeAllListeners(const EventTag& tag, std::vector<EventListener> listeners) {
    if (tag.empty()) {
        printLog(kTag, "invalid obj or __listeners please check");
        return;
    }
    for (auto& listener : listeners) registeListener(tag, std::move(listener));
}

void EventUtils::registeEventListener(const EventTag& tag, const std::string& name, EventCallback callback) {
    registeListener(tag, createEventCustomListener(name, std::move(callback)));
}

void EventUtils::drop(Registry& bus, const SlotPtr& slot, const std::string& name) {
    slot->alive = false;
    auto found = bus.byName.find(name);
    if (found == bus.byName.end()) return;
    auto& slots = found->second;
    // `slot` is the handle taken from the tag index, not an element of `slots`, so std::remove
    // cannot overwrite it while comparing.
    slots.erase(std::remove(slots.begin(), slots.end(), slot), slots.end());
    if (slots.empty()) bus.byName.erase(found);
}

void EventUtils::removeAllListeners(const EventTag& tag) {
    if (tag.empty()) {
        printLog(kTag, "invalid __tag");
        return;
    }
    Registry* bus = registry();
    if (!bus) return;
    for (auto& [name, slot] : bus->byTag.takeAll(tag)) drop(*bus, slot, name);
}

void EventUtils::removeListenerByListenerId(const EventTag& tag, const std::string& name) {
    if (tag.empty()) {
        printLog(kTag, "invalid __tag");
        return;
    }
    Registry* bus = registry();
    if (!bus) return;
    if (auto slot = bus->byTag.take(tag, name)) drop(*bus, *slot, name);
}

bool EventUtils::hasListener(const EventTag& tag, const std::string& name) {
    Registry* bus = registry();
    return bus && bus->byTag.contains(tag, name);
}

void EventUtils::logDuplicate(const char* logTag, const std::string& name) {
    printLog(logTag, "%s listener is register, please check you code, thx", name.c_str());
}

Json EventUtils::makeEvent(const std::string& name, Json data) {
    Json event = {{"eventName", name}};
    // Only null and false count as absent; 0, an empty string and an empty object still travel as
    // `data`.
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
    // This points into the record, which listeners may change, so it is not read after the lookup
    // below.
    const std::string* name = eventNameOf(event);
    Registry* bus = registry();
    if (!name || !bus) return;
    auto found = bus->byName.find(*name);
    if (found == bus->byName.end()) return;
    // Listeners may register and remove (also themselves) or dispatch further events; the
    // snapshot keeps this walk valid and `alive` skips those removed before their turn.
    const std::vector<SlotPtr> snapshot = found->second;
    // With listeners A, B and C, if A removes C and adds D, this walk calls A and B, skips C and
    // leaves D for the next dispatch.
    for (const auto& slot : snapshot) {
        if (slot->alive && slot->callback) tryCall(slot->callback, event);
    }
}
