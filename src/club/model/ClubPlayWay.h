#pragma once

#include <optional>

#include "core/Json.h"

// Lookups on a floor record (`playWay`): its rule sets and the rule templates they use.
class ClubPlayWay {
public:
    // The floor's rule set of that `configId` (ids compare as text, whether given as numbers or
    // text); nullptr when the floor holds none.
    static const Json* findCustomConfig(const Json& playWay, const Json& configId);
    // The club channel's cached template named by that rule set's `config.templateId`; none when
    // the rule set or the template is missing. Nothing is fetched.
    static std::optional<Json> findTemplate(const Json& playWay, const Json& configId);
};
