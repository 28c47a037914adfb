/*
 * Files callbacks under increasing numbers in a store held by the director, and hands each one
 * back once through a small JSON object carrying its number.
 */
#include "core/event/EventCallbackStore.h"

#include "engine/core/Director.h"

namespace {

constexpr const char* kKey = "eventCallback";

}  // namespace

Json EventCallbackStore::put(Callback callback) {
    eng::Director* director = eng::Director::getInstance();
    if (!director || !callback) return nullptr;
    EventCallbackStore& store = director->service<EventCallbackStore>();
    // Incremented before use, so the first callback gets 1 and a taken number is not given out
    // again.
    const int64_t id = ++store.next_;
    store.callbacks_[id] = std::move(callback);
    return Json{{kKey, id}};
}

EventCallbackStore::Callback EventCallbackStore::take(const Json& value) {
    eng::Director* director = eng::Director::getInstance();
    EventCallbackStore* store = director ? director->findService<EventCallbackStore>() : nullptr;
    if (!store || !value.is_object() || !value.contains(kKey) || !value[kKey].is_number_integer()) return {};
    auto it = store->callbacks_.find(value[kKey].get<int64_t>());
    if (it == store->callbacks_.end()) return {};
    // Moved out before the erase, which destroys the map's entry.
    Callback callback = std::move(it->second);
    store->callbacks_.erase(it);
    return callback;
}
