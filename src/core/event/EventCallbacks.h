#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/Json.h"
#include "core/util/Service.h"

// Event data are JSON records, so a callback cannot travel in them as it is: the sender
// stashes it here and puts the token it gets into the record (`callback`), and the listener
// calls it through the token. A callback runs at most once (under tryCall) and is then
// forgotten; one never called lives as long as the director. Tokens are never reused.
// One per director; main thread only.
class EventCallbacks : public Service<EventCallbacks> {
public:
    using Callback = std::function<void(const Json& result)>;

    // The token to put into the event data; 0 for an empty callback.
    int64_t stash(Callback callback);
    // Runs and forgets the callback of `token` (a number in the event data); false when the
    // token names none (any other value included).
    bool call(const Json& token, const Json& result = nullptr);
    // Takes the callback of `token` out, for a receiver that answers more than once (a desk line
    // asked again after each retry); an empty one when the token names none.
    Callback take(const Json& token);
    // Whether the event data's `callback` names a waiting callback.
    bool has(const Json& token) const;
    std::size_t size() const { return callbacks_.size(); }

private:
    static bool tokenOf(const Json& token, int64_t& out);

    int64_t next_ = 0;
    std::map<int64_t, Callback> callbacks_;
};
