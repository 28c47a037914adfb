#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// The rule templates the client has received, one cache per template channel (club templates
// also per club). Main thread only; `clear` empties every cache (logout, tests).
class RuleTemplateManager {
public:
    struct CHANNEL {
        static constexpr int CLUB = 1;
        static constexpr int PRIVATE = 2;
        static constexpr int MATCH = 3;
    };

    // The cached template of that channel; without a channel CLUB is searched, then PRIVATE.
    // None when it is not cached: nothing is fetched.
    static std::optional<Json> get(const std::string& templateId, std::optional<int> channel = std::nullopt,
                                   const std::string& clubId = "");
    // Stores a template under its `_id` (or the id given) for that channel.
    static void set(const Json& ruleTemplate, int channel, const std::string& clubId = "",
                    const std::string& templateId = "");
    static void clear();
    // The rule lines [{title, msg}] of a room's server-form configuration under its template.
    // The template formats are not read yet, so every configuration gives no lines.
    static Json getRuleDetails(const Json& config, const std::string& templateId, int channel,
                               const std::string& clubId = "");
};
