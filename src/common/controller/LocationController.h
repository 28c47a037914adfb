#pragma once

#include "core/Json.h"
#include "core/event/EventCallbacks.h"

// Takes one location fix for a caller, asking for the location permission first where the
// phone needs it. The callback gets one record: the SDK's location answer, an empty record
// when the permission is refused, or (desktop build) the fixed sample location at once.
// The location is the player's private data: it is never logged. Main thread only.
class LocationController {
public:
    static constexpr int kPermissionSdkLevel = 23;

    static void onceLocation(EventCallbacks::Callback callback);
    // The event form: data {callback: token}; nothing without a callback.
    static void onceLocation(const Json& data);

private:
    static Json optionsFor(const char* platform);
};
