#pragma once

#include <string>

#include "engine/core/Director.h"
#include "engine/core/TypeName.h"

// Logs the refusal of a second service and throws std::logic_error with it.
[[noreturn]] void refuseSecond(const std::string& typeName, const char* refusal);

// The one shape of the system's singletons: `class LobbyController : public Service<LobbyController>`.
// The instance lives on the director, made by its module's start (`createService<T>()`, in the
// order that start writes) and destroyed with the director in the reverse order; reaching it
// never makes it. A service whose work depends on what is only settled after the start (the
// edition, the packaged files, what a test sets up) defines a private `firstReach()` (and
// befriends Service<T>): it runs once, when getInstance() or find() first hands the instance
// out. Main thread only.
template <class T>
class Service {
public:
    // The current director's instance. Throws std::logic_error naming T when there is no
    // director or T's module has not started on it.
    static T& getInstance() {
        eng::Director* director = eng::Director::getInstance();
        if (!director) throw std::logic_error(eng::typeName<T>() + " needs a director");
        if (T* instance = director->findService<T>()) return reached(*instance);
        throw std::logic_error(eng::typeName<T>() + " is not there: its module has not started on this director");
    }
    // The current director's instance; nullptr when there is no director or T's module has not
    // started on it.
    static T* find() {
        eng::Director* director = eng::Director::getInstance();
        T* instance = director ? director->findService<T>() : nullptr;
        return instance ? &reached(*instance) : nullptr;
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    // A service that may also be built beside the director's (a stand-in a test puts in its
    // place, one with other settings, one of its own for a test).
    Service() = default;
    // A service that refuses a second instance on `director`, whoever builds it: logs `refusal`
    // (by default "singleton mode: T exists on this director") and throws std::logic_error with
    // it, before the derived class builds anything.
    explicit Service(eng::Director& director, const char* refusal = nullptr) {
        if (director.findService<T>()) refuseSecond(eng::typeName<T>(), refusal);
    }
    // The same on the current director, for a service built without one given; no check when
    // there is no director.
    explicit Service(const char* refusal) {
        if (find()) refuseSecond(eng::typeName<T>(), refusal);
    }
    ~Service() = default;

private:
    static T& reached(T& instance) {
        if constexpr (requires(T & t) { t.firstReach(); }) {
            Service& self = instance;
            if (!self.reached_) {
                self.reached_ = true;
                instance.firstReach();
            }
        }
        return instance;
    }

    bool reached_ = false;
};

// The current director's `S`, a state some start made on it (not a Service of its own). Throws
// std::logic_error naming S without a director or before that start.
template <class S>
S& currentService() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error(eng::typeName<S>() + " needs a director");
    return director->getService<S>();
}
