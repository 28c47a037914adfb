#pragma once

#include <functional>
#include <optional>

#include "core/Json.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
}
class VoiceNode;

// How a room screen raises VOICE_EVENT_INIT. The event's data is a record, and a node or a
// callback is no record: they wait here under a ticket, and the data names the ticket as
// `parent` (and `callback` when one is given). The set-up takes them back while the event is
// dispatched; whatever nobody took is dropped when the dispatch returns. Main thread only.
class VoiceInitRequest {
public:
    using Callback = std::function<void(VoiceNode&)>;

    struct Taken {
        eng::NodeRef parent;
        Callback callback;
    };

    // Makes the director's tickets of requests under way (the voice start does).
    static void createTickets(eng::Director& director);
    // `data`: {localZOrder, userCode, voiceNodeProps}; `parent` and `callback` are added.
    static void raise(eng::Node& parent, Json data, Callback callback = {});
    // The parent and callback of the data's ticket; nothing for an unknown or used one.
    static std::optional<Taken> take(const Json& data);
};
