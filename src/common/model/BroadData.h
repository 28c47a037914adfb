#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

// One text of the marquee: a system broadcast as the server sent it, or the notice of the
// club play way the player looks at (marked `club`), with the server time it was last shown.
class BroadData {
public:
    enum BroadType : int { SYSTEM = 1, CLUB = 2 };
    static constexpr int kDefaultInterval = 30;
    static constexpr int kDefaultPriority = 1;

    explicit BroadData(Json serverData);

    const Json& getServerData() const { return serverData_; }
    void setServerData(Json serverData) { serverData_ = std::move(serverData); }

    int getBroadType() const { return isClub() ? CLUB : SYSTEM; }
    // "clubId_playWayId" for a club entry, "" otherwise.
    std::string getBroadClubInfo() const;
    std::string getBroadTypeName() const;
    std::string getContent() const;
    std::vector<int> getShowPosition() const { return intList("positions"); }
    std::vector<int> getPlatform() const { return intList("platform"); }
    int getPriority() const;
    // A system entry inside its dates and its daily hours at the server time; never a club entry.
    bool isInShowTime() const;
    bool isClub() const;
    int getInterval() const;
    int64_t getLastPlayTime() const { return lastPlayTime_; }
    void setLastPlayTime(int64_t t) { lastPlayTime_ = t; }

    // Why a system broadcast record cannot be used (a field missing or of the wrong kind, a
    // window that does not parse or ends before it starts), or nothing when it is sound.
    static std::optional<std::string> recordFault(const Json& record);

private:
    std::vector<int> intList(const char* key) const;

    Json serverData_;
    int64_t lastPlayTime_ = 0;
};
