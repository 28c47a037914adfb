/*
 * Rebuilds one kept event record for each announcement and sends it through the bus, doing nothing
 * when nobody listens to the name.
 */
#include "core/event/EventRun.h"

#include "core/event/EventUtils.h"
#include "record/Record.h"

void EventRun::dispatch(const std::string& name, const Json& data) {
    if (!EventUtils::isHeard(name)) return;
    const bool carried = EventUtils::carriesData(data);
    // A listener may have changed the last record: whatever it added goes.
    if (!event_.is_object()) event_ = Json::object();
    auto& fields = event_.get_ref<Json::object_t&>();
    for (auto it = fields.begin(); it != fields.end();) {
        // After {eventName, data, extra}, a dispatch with null data keeps only eventName, so the
        // old data cannot leak into it.
        const bool kept = it->first == "eventName" || (carried && it->first == "data");
        it = kept ? std::next(it) : fields.erase(it);
    }
    Json& eventName = fields["eventName"];
    if (eventName.is_string()) {
        // Assigning into the existing string can reuse its storage.
        eventName.get_ref<std::string&>() = name;
    } else {
        eventName = name;
    }
    if (carried) Record::assign(fields["data"], data);
    EventUtils::dispatch(event_);
}
