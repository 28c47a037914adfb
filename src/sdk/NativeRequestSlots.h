#pragma once

#include <map>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The live requests of the wrappers that keep one request per operation (a listener, a store
// login, a payment): the request record under the operation's name. Dropping a slot drops
// the callback of its request from the bridge, so late answers to it are ignored.
// One per director; main thread only.
class NativeRequestSlots : public Service<NativeRequestSlots> {
public:
    explicit NativeRequestSlots(eng::Director& director) : director_(director) {}

    void hold(const std::string& name, Json request) { slots_[name] = std::move(request); }
    // Harmless for an empty slot.
    void drop(const std::string& name);
    const Json* held(const std::string& name) const;

private:
    eng::Director& director_;
    std::map<std::string, Json> slots_;
};
