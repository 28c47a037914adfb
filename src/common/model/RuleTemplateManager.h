#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"

// The rule templates the client has received, one cache per template channel (club templates
// also per club), and their fetch from the server. Main thread only; `clear` empties every
// cache (logout, tests).
class RuleTemplateManager {
public:
    // Gets the template, or nothing when the server has none (or the request failed).
    using Callback = std::function<void(const std::optional<Json>& ruleTemplate)>;

    struct CHANNEL {
        static constexpr int CLUB = 1;
        static constexpr int PRIVATE = 2;
        static constexpr int MATCH = 3;
    };

    // The cached template of that channel; without a channel CLUB is searched, then PRIVATE.
    // None when it is not cached: nothing is fetched.
    static std::optional<Json> get(const std::string& templateId, std::optional<int> channel = std::nullopt,
                                   const std::string& clubId = "");
    // A cached template reaches the callback on the next tick; a missing one is fetched
    // (`room_getConfigTemplates` for PRIVATE, `club_getConfigTemplates` with the club id for
    // CLUB; without a channel CLUB when a club id is given, else PRIVATE), stored, and handed
    // over when its reply comes.
    static void get(const std::string& templateId, Callback callback, std::optional<int> channel = std::nullopt,
                    const std::string& clubId = "");
    // Stores a template under its `_id` (or the id given) for that channel.
    static void set(const Json& ruleTemplate, int channel, const std::string& clubId = "",
                    const std::string& templateId = "");
    static void clear();
};
