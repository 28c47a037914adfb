#pragma once

#include "core/Json.h"

// What an open timed-match screen takes from the controller instead of being built again: the
// matching screen its live player count, the result screen a newer result state.
class TimerPanelUpdates {
public:
    virtual ~TimerPanelUpdates() = default;
    virtual void updateOnlineCount(int /*playerCount*/) {}
    virtual void updateAll(const Json& /*state*/) {}
};
