#pragma once

namespace common {
// The common area's answers to the core's display requests, registered once under the tag
// "COMMON_CUSTOM_EVENT": toasts, the loading mask and the exit alert, which the stream client,
// the error trap and the back key ask for by event.
void EventsRegister();
}  // namespace common
