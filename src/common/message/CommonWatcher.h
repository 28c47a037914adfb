#pragma once

// Files the common area's reply and push handlers under the handler group "common" (login,
// rooms in play, the marquee and the announcements). The common area starts first, so its
// handlers run before every other group's for the same message. Each handler looks its controller up when the message
// arrives, so a test director gets its own controllers.
class CommonWatcher {
public:
    static constexpr const char* GROUP = "common";

    static void registerHandlers();
};
