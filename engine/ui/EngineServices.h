#pragma once

namespace eng {

class Director;

// The engine's services of one director, made in this order and destroyed in reverse with it:
// the files, the settings store (in the files' writable directory), custom events, the
// clipboard, web addresses, HTTP, the sound device, the drawing caches and the skeleton store.
// Whoever makes a director calls this once, before anything draws or reads a file on it; a
// second call throws std::logic_error ("singleton mode"). The sound engine is not among them:
// the program's core start makes it on this device, and an engine test may play on its own.
void createEngineServices(Director& director);

}  // namespace eng
