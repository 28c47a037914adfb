/*
 * Collects the request body field by field, starting from four defaults that stay in it until a
 * setter replaces or removes them.
 */
#include "match/model/base/GetMatchInfoRequestData.h"

// `matchId`, `types` and `matchRoomTags` have no default and are absent until set.
GetMatchInfoRequestData::GetMatchInfoRequestData()
    : data_({{"cacheToken", ""}, {"game", ""}, {"guid", 0}, {"sceneId", ""}}) {}

template <class T>
void GetMatchInfoRequestData::set(const char* key, const std::optional<T>& value) {
    if (value) {
        data_[key] = *value;
    } else {
        // Erasing also removes a default: setGame with nothing drops `game` instead of sending "".
        data_.erase(key);
    }
}

void GetMatchInfoRequestData::setUserId(std::optional<std::string> id) {
    set("guid", id);
}

void GetMatchInfoRequestData::setGame(std::optional<std::string> key) {
    set("game", key);
}

void GetMatchInfoRequestData::setScene(std::optional<std::string> sceneId) {
    set("sceneId", sceneId);
}

void GetMatchInfoRequestData::setMatchId(std::optional<std::string> id) {
    set("matchId", id);
}

void GetMatchInfoRequestData::setTypes(std::optional<std::vector<int>> types) {
    set("types", types);
}

void GetMatchInfoRequestData::setMatchRoomTags(std::optional<std::vector<std::string>> tags) {
    set("matchRoomTags", tags);
}
