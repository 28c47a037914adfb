#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The activity list and its pop-ups. This client shows no activity screens: each reply and request
// that reaches the controller is only logged.
// One per director (getInstance), main thread only.
class ActivityController : public Service<ActivityController> {
public:
    explicit ActivityController(eng::Director& director);

    void processActivityList(const Json& reply);
    // The activity list in login mode: its reply queues the activity pop-ups.
    void checkLoginOpenView();

private:
    void note(const std::string& operation);
};
