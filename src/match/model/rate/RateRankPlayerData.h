#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// One row of a leader board, read from its `rankInfo` member when it has one; the own row also
// carries the player's own details (room, games, best score and its time and cards).
class RateRankPlayerData {
public:
    RateRankPlayerData(const Json& row, std::optional<Json> own = std::nullopt);

    std::string getName() const;
    std::string getLocation() const;
    std::string getHead() const;
    Json getHeadFrame() const;
    int64_t getScore() const;
    int getRank() const;

    std::string getRoomName() const;
    int getGameCount() const;
    int64_t getBestScore() const;
    std::string getBestTimeDesc() const;
    // Nothing for a row without the own details.
    std::optional<std::string> getBestCardInfo() const;

private:
    Json row_;
    std::optional<Json> own_;
};
