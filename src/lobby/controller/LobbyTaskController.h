#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The daily tasks; built with the player-services issue, so its replies are only noted for now.
// One per director (getInstance), main thread only.
class LobbyTaskController {
public:
    static LobbyTaskController& getInstance();
    explicit LobbyTaskController(eng::Director& director);

    void processGetTasks(const Json& reply);
    void processGetAwards(const Json& reply);
    void requestGetTasks();
    // Whether every task's award has been claimed (the lobby's red dot).
    bool isAllReceive();
    void finishShareTask(const Json& sharePlatType, const Json& shareFuncType);
    void cancelTaskFinish();
    // An absent request claims every claimable task.
    void requestGetAwards(const Json& request);
    // After a room's end (with its finish push) and at the start of a new day (without).
    void updateAllTasks(const Json& reply = nullptr);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
