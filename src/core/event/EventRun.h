#pragma once

#include <string>

#include "core/Json.h"

// Records announced one after another on the bus (a list announced record by record): the
// event record of each dispatch is made in place of the one before, so only what differs
// between the records allocates. Every listener still gets exactly {eventName, data}, as
// from EventUtils::dispatchEvent. Main thread only.
class EventRun {
public:
    void dispatch(const std::string& name, const Json& data);

private:
    Json event_;
};
