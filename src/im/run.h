#pragma once

namespace im {
// Starts the chat-app module once per run; the login reply calls it every time.
void run();
}  // namespace im
