#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

// A finished timed-match table, from the `room` of its "room.finish" (or the comeback's record of
// the same form): the room's run and seats, and the match info of `finishInfo.match`, which comes
// as an object or as JSON text and is read once. The first player entry is the player's own.
class TimerMatchResultData {
public:
    explicit TimerMatchResultData(const Json& room);

    // The match info; nothing when the room has none, or its text does not decode.
    const Json* getFinishMathInfo() const { return info_.is_object() ? &info_ : nullptr; }
    std::optional<int> getPlayerStatus() const;
    std::optional<std::string> getMatchRoomDataId() const;
    // 999 when the own rank is missing or 0.
    int getRank() const;
    std::optional<int> getRound() const;
    int getAlivePlayerCount() const;
    int getLeftRoomCount() const;
    bool getIsWaitingForNextRound() const;
    int getMaxDeskPlayers() const;
    int64_t getEliminateTime() const;
    int getInningCount() const;
    int getRankAtTable() const;
    // The merged awards.
    Json getAwards() const;
    const std::string& getGame() const { return game_; }

private:
    const Json& own() const;

    Json config_;
    std::string game_;
    Json info_;
};
