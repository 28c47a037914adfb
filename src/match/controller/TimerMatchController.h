#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The timed matches. This client does not run them yet: the controller takes its place in the
// module's order, hears the login and the timed-match check, and logs each message and event it
// is given as not yet handled, so nothing of a timed match passes silently. One per director.
class TimerMatchController : public Service<TimerMatchController> {
public:
    static constexpr const char* TAG = "TimerMatchController";

    explicit TimerMatchController(eng::Director& director);
    ~TimerMatchController();

    // Logs the operation and what it was given as not yet handled.
    void notHandled(const std::string& operation, const Json& data = nullptr) const;
};
