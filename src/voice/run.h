#pragma once

namespace eng {
class Director;
}

namespace voice {
// The voice module's services, in this order after the common area's, destroyed in reverse with
// the director: the start's mark, the message queue, the tickets of the table's requests and the
// engine's wrapper. run() makes them unless the test support did; a second call throws
// std::logic_error ("singleton mode").
void createServices(eng::Director& director);
// The voice module's start, once per run: the voice texture map, the engine's completion
// handler, the push handler and the module's listeners. Later calls do nothing.
void run();
}  // namespace voice
