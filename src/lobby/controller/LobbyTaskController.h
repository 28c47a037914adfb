#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The daily tasks. This client shows no task screens: each reply and request that reaches the
// controller is only logged.
// One per director (getInstance), main thread only.
class LobbyTaskController : public Service<LobbyTaskController> {
public:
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

private:
    void note(const std::string& operation);
};
