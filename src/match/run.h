#pragma once

namespace eng {
class Director;
}

namespace match {
// The match module's services, after the club's, in this order and destroyed in reverse with the
// director: the start's mark, MatchDataController, RateMatchController, MatchTaskController and
// TimerMatchController. run() makes them unless the test support did.
void createServices(eng::Director& director);
// The module's start, run by the login at every login reply: the first run merges the match
// texture map and runs init(); later runs find MATCH_MOULDE_INIT set and do nothing.
void run();
// The handler group "match", then the event routes (the controllers are looked up when called).
void init();
bool isModuleInit();
}  // namespace match
