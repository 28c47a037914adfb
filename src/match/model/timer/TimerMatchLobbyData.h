#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

// A timed-match hall, a sub-hall, a banner or a match entry of a hall. A hall or sub-hall sorts
// the items it contains into banners and the rest (matches and sub-halls); both lists answer only
// the entries inside their time window at the moment asked, so an entry comes and goes with time
// while the lists stay whole. The items listed are the hall's: its item map must outlive them.
class TimerMatchLobbyData {
public:
    using ItemMap = std::map<std::string, std::unique_ptr<TimerMatchLobbyData>>;

    explicit TimerMatchLobbyData(Json record);

    // Sorts the items named by `contain`, in its order; an id the map lacks is skipped.
    void initContain(const ItemMap& items);
    std::vector<const TimerMatchLobbyData*> getAdList() const;
    std::vector<const TimerMatchLobbyData*> getMatchList() const;
    // Whether the entry's window holds the server's time now.
    bool isEffective() const;

    std::string getId() const;
    std::string getType() const;
    std::string getMatchName() const;
    int64_t getStartTime() const;
    int64_t getEndTime() const;
    std::optional<std::string> getMatchRoomId() const;
    std::optional<std::string> getBackgroundUrl() const;
    std::optional<std::string> getWebUrl() const;
    std::optional<int> getWebType() const;
    const Json& getServerData() const { return record_; }

private:
    static std::vector<const TimerMatchLobbyData*> effective(const std::vector<const TimerMatchLobbyData*>& list);

    Json record_;
    std::vector<const TimerMatchLobbyData*> adList_;
    std::vector<const TimerMatchLobbyData*> matchList_;
};
