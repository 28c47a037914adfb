#pragma once

namespace eng {
class Director;
}

namespace lobby {
// The lobby's services, after the common area's and the table's, in this order and destroyed in
// reverse with the director: the start's mark, the slots of the pickers being opened, then the
// controllers in their publication order and the rated match's. run() makes them unless the test
// support did; a second call throws std::logic_error ("singleton mode").
void createServices(eng::Director& director);
// The lobby's start root: its services (when not yet made), then its texture map, scenes and
// panels, message routes and event routes.
void run();
}  // namespace lobby
