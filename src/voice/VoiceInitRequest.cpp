/*
 * Carries a parent node and a callback past an event that can hold only JSON. raise() stores both
 * under a number, puts the number into the data and dispatches; the listener calls take() during
 * that dispatch to swap the number for the objects.
 */
#include "voice/VoiceInitRequest.h"

#include <map>

#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "voice/VoiceEventConfig.h"

namespace {

struct Tickets {
    std::map<int64_t, VoiceInitRequest::Taken> waiting;
    int64_t last = 0;
};

Tickets* tickets() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<Tickets>() : nullptr;
}

}  // namespace

void VoiceInitRequest::createTickets(eng::Director& director) {
    director.createService<Tickets>();
}

void VoiceInitRequest::raise(eng::Node& parent, Json data, Callback callback) {
    Tickets* all = tickets();
    if (!all) return;
    // Numbers are not reused, so a request raised from inside another one's dispatch gets an entry
    // of its own. The first is 1.
    const int64_t ticket = ++all->last;
    if (!data.is_object()) data = Json::object();
    data["parent"] = ticket;
    if (callback) data["callback"] = ticket;
    all->waiting[ticket] = Taken{parent.getRef(), std::move(callback)};
    EventUtils::dispatchEvent(VOICE_EVENT_INIT, std::move(data));
    // Does nothing when take() has already removed the entry.
    all->waiting.erase(ticket);
}

std::optional<VoiceInitRequest::Taken> VoiceInitRequest::take(const Json& data) {
    Tickets* all = tickets();
    const auto it = data.find("parent");
    // The `parent` number alone gives back both objects; `callback` is not read here.
    if (!all || it == data.end() || !it->is_number_integer()) return std::nullopt;
    auto found = all->waiting.find(it->get<int64_t>());
    if (found == all->waiting.end()) return std::nullopt;
    // Moved out and erased before returning, so a second take() with the same data gets nothing.
    Taken taken = std::move(found->second);
    all->waiting.erase(found);
    return taken;
}
