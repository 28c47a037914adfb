#pragma once

namespace voice {
// The voice module's start, once per run: the voice texture map, the engine's completion
// handler, the push handler and the module's listeners. Later calls do nothing.
void run();
}  // namespace voice
