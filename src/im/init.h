#pragma once

namespace im {
// The game's chat-app commands (audio pause and resume) and the background and foreground
// pushes, under the tag "IM" for the rest of the run; loads the test commands first.
void init();
}  // namespace im
