#pragma once

namespace eng {
class Director;
}

namespace phz {
// The game's services, after the lobby's modules below it: the table's layout cache and the
// game namespace with its controllers. run() makes them unless the test support did; a second
// call throws std::logic_error ("singleton mode").
void createServices(eng::Director& director);
// The game's start module: once per run, after the first login, when the active games load.
void run();
}  // namespace phz
