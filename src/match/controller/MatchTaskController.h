#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The tasks of the rated rooms. This client does not run them yet: the controller takes its
// place in the module's order and logs each room push and event it is given as not yet handled.
// One per director.
class MatchTaskController : public Service<MatchTaskController> {
public:
    static constexpr const char* TAG = "MatchTaskController";

    explicit MatchTaskController(eng::Director& director);

    void notHandled(const std::string& operation, const Json& data = nullptr) const;
};
