#pragma once

#include "core/Json.h"

// The handler of the room's voice push, in the handler group "Voice".
class VoiceWatcher {
public:
    static constexpr const char* GROUP = "Voice";
    // Registers the handler with the message center.
    static void registerHandlers();
    // One announcement {uri, sender, room {code}}: queued and downloaded. An announcement
    // for a room other than the one the voice was last set up for, or without a file id, is
    // dropped.
    static void onRoomVoice(const Json& body);
};
