#pragma once

#include <functional>

namespace eng {

// Hands a task to the main thread. Callable from any thread; the task runs later on the
// main thread, in posting order (the director drains its queue once a frame).
using MainThreadPost = std::function<void(std::function<void()>)>;

}  // namespace eng
