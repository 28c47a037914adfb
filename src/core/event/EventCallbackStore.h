#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/Json.h"

// Event data is JSON, so a callback that travels with an event (the comeback's, a location
// request's) is filed here and the data carries its number. The receiver takes it out once;
// a number nobody takes is dropped with the director. Main thread only.
class EventCallbackStore {
public:
    using Callback = std::function<void()>;

    // The value to put into the event data, e.g. under "callback".
    static Json put(Callback callback);
    // The callback filed under that value, removed from the store; empty for anything else.
    static Callback take(const Json& value);

private:
    std::map<int64_t, Callback> callbacks_;
    int64_t next_ = 0;
};
