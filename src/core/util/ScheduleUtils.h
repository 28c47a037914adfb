#pragma once

#include <functional>
#include <optional>

#include "core/util/Service.h"
#include "engine/core/ActionHandle.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
class Node;
}  // namespace eng

// Application-wide timers, run as actions on the main scene node so that they advance with
// its frames and end with it. Callbacks run under tryCall. Main thread only.
class ScheduleUtils : public Service<ScheduleUtils> {
public:
    // The director's one instance, made by the core start. Making a second one for a director
    // that has one is logged and throws std::logic_error "single model".
    explicit ScheduleUtils(eng::Director& director);
    ScheduleUtils(const ScheduleUtils&) = delete;
    ScheduleUtils& operator=(const ScheduleUtils&) = delete;

    // The node the timers run on; held by a checked reference.
    void init(eng::Node& ticker);
    // Runs fn once, `delay` seconds from now; nothing while there is no ticker node.
    std::optional<eng::ActionHandle> performWithDelay(std::function<void()> fn, float delay);
    // Runs fn every `interval` seconds, the first time one interval from now.
    std::optional<eng::ActionHandle> schedule(std::function<void()> fn, float interval);
    // Harmless for a timer that ran out, or for nothing.
    void unSchedule(std::optional<eng::ActionHandle>& handle);
    void unSchedule(eng::ActionHandle& handle);

private:
    eng::NodeRef ticker_;
};
