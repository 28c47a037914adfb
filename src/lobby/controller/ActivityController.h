#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The activity list and its pop-ups; built with the player-services issue, so its replies are only noted for now.
// One per director (getInstance), main thread only.
class ActivityController {
public:
    static ActivityController& getInstance();
    explicit ActivityController(eng::Director& director);

    void processActivityList(const Json& reply);
    // The activity list in login mode: its reply queues the activity pop-ups.
    void checkLoginOpenView();

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
