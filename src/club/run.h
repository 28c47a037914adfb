#pragma once

namespace eng {
class Director;
}

namespace club {
// The club module's services, after the lobby's, in this order and destroyed in reverse with the
// director: the start's mark, the live records, the message layer and the item configuration,
// the managers (the controllers and the message layer reach them), the controllers in their
// order, the view kit, the web view service and the small states of the club's screens. run()
// makes them unless the test support did; a second call throws std::logic_error ("singleton
// mode").
void createServices(eng::Director& director);
// The club module's start, run by the login at every login reply: the first run makes the
// club's services (when not yet made) and registers the club's views and listeners; later runs
// find the module started and do nothing.
void run();
// Whether the club module has started under the current director.
bool isModuleInit();
}  // namespace club
