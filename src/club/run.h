#pragma once

namespace club {
// The club module's start, run by the login at every login reply: the first run creates the
// club's managers and controllers in their order and registers the club's listeners; later
// runs find the module started and do nothing.
void run();
// Whether the club module has started under the current director.
bool isModuleInit();
}  // namespace club
