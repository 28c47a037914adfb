#pragma once

#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The activity list and its pop-ups. This client shows no activity screens: each reply and request
// that reaches the controller is only logged.
// One per director (getInstance), main thread only.
class ActivityController {
public:
    static ActivityController& getInstance();
    explicit ActivityController(eng::Director& director);

    void processActivityList(const Json& reply);
    // The activity list in login mode: its reply queues the activity pop-ups.
    void checkLoginOpenView();

private:
    void note(const std::string& operation);
};
