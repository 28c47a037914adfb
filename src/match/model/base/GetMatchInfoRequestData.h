#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

// The body of "match.getMatchInfo" as it is built: a field set to nothing is left out of it.
class GetMatchInfoRequestData {
public:
    GetMatchInfoRequestData();

    void setUserId(std::optional<std::string> id);
    void setGame(std::optional<std::string> key);
    void setScene(std::optional<std::string> sceneId);
    void setMatchId(std::optional<std::string> id);
    void setTypes(std::optional<std::vector<int>> types);
    void setMatchRoomTags(std::optional<std::vector<std::string>> tags);
    const Json& getData() const { return data_; }

private:
    template <class T>
    void set(const char* key, const std::optional<T>& value);

    Json data_;
};
