#pragma once

// Routes the common area's server messages, under the handler group "common": the broadcast
// reply to the marquee, the notice reply and the pushed notice to the announcements.
class CommonWatcher {
public:
    static constexpr const char* GROUP = "common";
    static void registerHandlers();
};
