#pragma once

namespace common {
// The common area's answers to the core's display requests, registered once under the tag
// "COMMON_CUSTOM_EVENT": toasts, the loading mask and the exit alert, which the stream client,
// the error trap and the back key ask for by event; the club's play way notice for the marquee,
// and the first stream connection, which asks for the announcements.
void EventsRegister();
}  // namespace common
