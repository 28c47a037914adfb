#pragma once

namespace lobby {
// The lobby's start root: registers the lobby's scenes.
void run();
}  // namespace lobby
