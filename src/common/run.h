#pragma once

namespace eng {
class Director;
}

namespace common {
// The common area's services, in this order after the platform layer's, destroyed in reverse
// with the director: the start's mark, the small states of the shared dialogs and records, then
// the controllers. run() makes them unless the test support did; a second call throws
// std::logic_error ("singleton mode").
void createServices(eng::Director& director);
// The common area's start root: once per run, its services (when not yet made), then merges the
// common texture map, makes the default head the placeholder of network images, and registers
// the area's handlers and event listeners.
void run();
}  // namespace common
