#pragma once

#include "core/Json.h"

// The chat app's test commands, and the game-side calls a developer uses to try the channel.
namespace im {
// Registers "testPush" and "testRequest".
void test();
// Pushes "testPush" with the sample record named "testPushFromGame".
void imTestPush();
// Asks "testRequest" with the sample record named "testRequestFromGame" and logs the reply.
void imTestRequest();
// The sample record of the test commands under that `name`.
Json testSample(const char* name);
}  // namespace im
