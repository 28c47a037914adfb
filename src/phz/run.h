#pragma once

namespace phz {
// The game's start module: once per run, after the first login, when the active games load.
void run();
}  // namespace phz
