#pragma once

#include <string>

#include "core/Json.h"

namespace phz {

// Registers the game's handler group "phz" with the message center: room pushes go to the push
// queue under their path, `room_sitDown` to the round controller at once. The handlers look the
// game namespace up only when a push arrives, so they may be registered before it exists.
class PHZWatcher {
public:
    static constexpr const char* GROUP = "phz";

    // Once per message center; later calls change nothing (the first registration stays).
    static void registerHandlers();

    // Hands a push to the queue, bound to the round controller's handler for that path.
    static void dispatch(const std::string& path, const Json& reply);
};

}  // namespace phz
