#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// Shares of rooms, records and replays; built with the sharing issue.
// One per director (getInstance), main thread only.
class ShareController {
public:
    static ShareController& getInstance();
    explicit ShareController(eng::Director& director);

    void openSharePanel(const Json& shareFuncType, const Json& data);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
