#pragma once

namespace lobby {
// Publishes the lobby's controllers in their fixed order (those that listen from the start
// register their listeners now; none is built) and then registers the lobby's message routes.
void init();
}  // namespace lobby
