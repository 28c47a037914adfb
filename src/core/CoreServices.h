#pragma once

namespace eng {
class Director;
}

// The core start's services of one director, made in this order (after the engine's) and
// destroyed in reverse with it: the event buses, the view table, the clock, the screen metrics
// and the node states that every later constructor may reach; the gRPC registry before the
// message center, whose clients it closes; the scene, panel and resource managers and the
// timers; the sound engine and the sound manager's state over it. The program makes them at
// its start, the test support on every test director; a second call throws std::logic_error
// ("singleton mode"). Main thread only.
void createCoreServices(eng::Director& director);
