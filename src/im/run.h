#pragma once

namespace eng {
class Director;
}

namespace im {
// The chat-app module's services, after the platform layer's: the start's mark and the chat
// app's state. run() makes them unless the test support did; a second call throws
// std::logic_error ("singleton mode").
void createServices(eng::Director& director);
// Starts the chat-app module once per run; the login reply calls it every time.
void run();
}  // namespace im
