#pragma once

namespace eng {
class Director;
}

// The platform layer's services of one director, made in this order after the core's and
// destroyed in reverse with it: the native bridge that every other reaches, its request
// slots, the platform manager, the native shell and the desktop shell behind it, the location,
// chat-app, banned-word and voice bindings, and the small states of the phone wrappers (the chat
// app's own module makes its state, im::createServices). Made
// by the program's core start and by the test support on every test director; a second call
// throws std::logic_error ("singleton mode"). Main thread only.
void createPlatformServices(eng::Director& director);
