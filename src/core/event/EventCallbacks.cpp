/*
 * Maps integer tokens to stored callbacks. Both ways of redeeming a token remove its entry, so a
 * second attempt finds nothing; they differ in who then runs the callback.
 */
#include "core/event/EventCallbacks.h"

#include <stdexcept>
#include <utility>

#include "core/Global.h"
#include "engine/core/Director.h"

int64_t EventCallbacks::stash(Callback callback) {
    if (!callback) return 0;
    // Counting starts at 1, which leaves 0 to mean "no callback": looking it up finds no entry.
    const int64_t token = ++next_;
    callbacks_[token] = std::move(callback);
    return token;
}

// A float such as 1.0 is refused too, since only JSON integers count as tokens.
bool EventCallbacks::tokenOf(const Json& token, int64_t& out) {
    if (!token.is_number_integer()) return false;
    out = token.get<int64_t>();
    return true;
}

bool EventCallbacks::call(const Json& token, const Json& result) {
    int64_t id = 0;
    if (!tokenOf(token, id)) return false;
    const auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return false;
    // Taken out first: the callback may stash or call others.
    Callback fn = std::move(it->second);
    callbacks_.erase(it);
    tryCall(fn, result);
    // True means that a callback was found and started, not that it succeeded.
    return true;
}

EventCallbacks::Callback EventCallbacks::take(const Json& token) {
    int64_t id = 0;
    if (!tokenOf(token, id)) return {};
    const auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return {};
    Callback fn = std::move(it->second);
    callbacks_.erase(it);
    return fn;
}

bool EventCallbacks::has(const Json& token) const {
    int64_t id = 0;
    return tokenOf(token, id) && callbacks_.count(id) > 0;
}
