#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

// The edition's facts that the rest of the client asks for, from the defaults with the
// edition file's fields laid over them.
struct PlatformRecord {
    int id;
    std::string webUrl;
    std::string configUrl;
    std::string env;
    int clientId;
    int gameId;
    int platformId;
    std::optional<std::string> versionName;
    int mainGameId;
    std::vector<int> gameList;

    static PlatformRecord defaults();

    // Lays the fields of `fields` over the record, each only when it has the field's type
    // (whole numbers, texts, a list of whole numbers). `id`, the channel, is taken only when
    // `withChannel`: after start-up the channel and its adapter stay as they are. Gives the
    // keys that were not taken.
    std::vector<std::string> apply(const Json& fields, bool withChannel);
};
