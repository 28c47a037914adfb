/*
 * Subscribes to every event listed in clubEventConfig::ALL while the object lives and unsubscribes
 * in its destructor. Tests clear the entries, drive the model and then compare names or data. The
 * listeners capture this, so the object must not move.
 */
#pragma once

#include <string>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "core/Json.h"
#include "core/event/EventUtils.h"

// Records every club event in order: its name without the prefix and its data.
class ClubEventLog {
public:
    struct Entry {
        std::string name;
        Json data;
    };

    ClubEventLog() {
        for (const char* name : clubEventConfig::ALL) {
            EventUtils::registeEventListener(kTag, name, [this](Json& event) {
                std::string n = event.value("eventName", "");
                // The prefix is cut by its length, nine characters, without comparing it:
                // CLUB_CFG_UPDATE_CLUB is recorded as UPDATE_CLUB.
                entries.push_back({n.substr(std::string("CLUB_CFG_").size()), event.value("data", Json())});
            });
        }
    }
    ~ClubEventLog() { EventUtils::removeAllListeners(kTag); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.name);
        return out;
    }
    void clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    static constexpr const char* kTag = "ClubEventLogTest";
};
