#pragma once

#include "core/Json.h"

// The voice module's listeners under the tag "VOICE_CUSTOM_EVENT", never removed.
class VoiceEventsRegister {
public:
    static constexpr const char* TAG = "VOICE_CUSTOM_EVENT";
    static void registerAll();
    // A room's voice set-up: starts the engine for the player and, while the parent node
    // still exists, adds a voice node to it.
    static void onVoiceInit(const Json& data);
};
