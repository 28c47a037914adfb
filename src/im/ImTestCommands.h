#pragma once

#include "core/Json.h"

// The chat app's test commands, and the game-side calls a developer uses to try the channel
// both ways: a push and a request from the game to the app.
namespace im {
// Registers the app's "testPush" (logged) and "testRequest" (logged and answered).
void registerTestCommands();
// Pushes "testPush" to the app with the sample record named "testPushFromGame".
void pushTestCommand();
// Asks the app's "testRequest" with the sample record named "testRequestFromGame" and logs the
// reply.
void requestTestCommand();
// The sample record the test commands carry under that `name`.
Json testCommandSample(const char* name);
}  // namespace im
