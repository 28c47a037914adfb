#pragma once

#include <optional>

#include "core/Json.h"

// The player's result state after a table or an await notice, from the server's status bits:
// out -> REVIVE (may still revive), not playing -> FAILURE, else AWAIT. SUCCESS and
// REVIVE_SUCCESS are the controller's and the revive screen's to set.
class TimerMatchStatusData {
public:
    explicit TimerMatchStatusData(const Json& record);

    // A `timerResultStatus`; nothing without `playerStatus`.
    std::optional<int> getStatus() const { return status_; }
    bool isWaitingForNextRound() const { return waiting_; }

private:
    std::optional<int> status_;
    bool waiting_ = false;
};
