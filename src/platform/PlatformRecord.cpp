/*
 * Supplies the starting record and the merge that lays JSON fields over it. apply matches each key
 * to a take helper, which writes its target only after the value has passed the check, so a
 * refused value leaves the old one in place. PlatformManager allows the channel for the edition at
 * start-up and bars it for later platform information.
 */
#include "platform/PlatformRecord.h"

#include <limits>

#include "config/Host.h"
#include "config/PlatformSettings.h"
#include "config/ServerBase.h"
#include "platform/PlatformConfig.h"

namespace {

bool takeInt(const Json& value, int& into) {
    if (!value.is_number_integer()) return false;
    // Read as 64 bits so that the range is tested before narrowing: with a 32-bit int, 2147483648
    // is refused instead of wrapped.
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    into = static_cast<int>(v);
    return true;
}

bool takeText(const Json& value, std::string& into) {
    if (!value.is_string()) return false;
    into = value.get<std::string>();
    return true;
}

bool takeIntList(const Json& value, std::vector<int>& into) {
    if (!value.is_array()) return false;
    // Gathered in a local list so that one bad item refuses the whole: [1001, "x"] leaves the
    // former list untouched. An empty array is accepted and clears it.
    std::vector<int> list;
    for (const Json& item : value) {
        int id = 0;
        if (!takeInt(item, id)) return false;
        list.push_back(id);
    }
    into = std::move(list);
    return true;
}

}  // namespace

PlatformRecord PlatformRecord::defaults() {
    // The values are positional and must follow the order of the struct's fields. The nullopt is
    // versionName, for which getAppVersionName gives its default.
    return PlatformRecord{PLT_MW_ANDROID,
                          ServerBase::current(kEditionSettings.webUrl),
                          ServerBase::current(kEditionSettings.configUrl),
                          Host::HOST_ENV_DEV,
                          PLT_CLIENT_HP_PLT_LOBBY,
                          PLT_GAME_TUVO,
                          10001,
                          std::nullopt,
                          PLT_CLIENT_GAME_ID_PHZ,
                          {PLT_CLIENT_GAME_ID_PHZ, PLT_CLIENT_GAME_ID_PDK, PLT_CLIENT_GAME_ID_MJ}};
}

std::vector<std::string> PlatformRecord::apply(const Json& fields, bool withChannel) {
    std::vector<std::string> refused;
    // Anything but an object changes nothing and gives an empty list, the same answer as when
    // every key was taken.
    if (!fields.is_object()) return refused;
    for (const auto& [key, value] : fields.items()) {
        bool taken = false;
        if (key == "id") {
            // When withChannel is false, takeInt is not run, so id stays and the key is reported
            // as refused.
            taken = withChannel && takeInt(value, id);
        } else if (key == "webUrl") {
            taken = takeText(value, webUrl);
        } else if (key == "configUrl") {
            taken = takeText(value, configUrl);
        } else if (key == "env") {
            taken = takeText(value, env);
        } else if (key == "clientId") {
            taken = takeInt(value, clientId);
        } else if (key == "gameId") {
            taken = takeInt(value, gameId);
        } else if (key == "platformId") {
            taken = takeInt(value, platformId);
        } else if (key == "mainGameId") {
            taken = takeInt(value, mainGameId);
        } else if (key == "gameList") {
            taken = takeIntList(value, gameList);
        } else if (key == "versionName") {
            std::string name;
            if ((taken = takeText(value, name))) versionName = std::move(name);
        }
        if (!taken) refused.push_back(key);
    }
    return refused;
}
