#pragma once

namespace lobby {
// Registers the listeners of the lobby's controllers that listen from the start, then the
// lobby's message routes (the controllers themselves are the lobby's services).
void init();
}  // namespace lobby
