#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "match/model/base/MatchBaseRoomData.h"

// One match over its server record: its rooms in server order, by `matchRoomDataId`, and the
// default room (the first; a rated match chooses by the player's coins). The match keeps its
// record once; its rooms read their parts of it in place.
class MatchBaseData {
public:
    // Makes one room from (its server record, pointing into the match's, its place from 1).
    using RoomFactory =
        std::function<std::unique_ptr<MatchBaseRoomData>(std::shared_ptr<const Json> record, int index)>;

    explicit MatchBaseData(Json record, const RoomFactory& makeRoom = {});
    virtual ~MatchBaseData() = default;
    MatchBaseData(const MatchBaseData&) = delete;
    MatchBaseData& operator=(const MatchBaseData&) = delete;

    std::string getMatchId() const;
    const Json& getServerData() const { return *record_; }
    const std::vector<std::unique_ptr<MatchBaseRoomData>>& getMatchList() const { return rooms_; }
    const std::map<std::string, MatchBaseRoomData*>& getMatchRoomMap() const { return byId_; }
    MatchBaseRoomData* getMatchRoom(const std::string& matchRoomDataId) const;
    MatchBaseRoomData* getDefaultMatchRoom() const { return default_; }
    std::string getName() const;
    // The match's online count; when the server gives 0, the rooms' counts added up (and kept).
    int getOnlineNum();

protected:
    // The first room, or none.
    void processDefaultMatch();

    // Shared with the rooms; only the match's own online count is ever written into it, which
    // leaves the rooms' parts where they are.
    std::shared_ptr<Json> record_;
    std::vector<std::unique_ptr<MatchBaseRoomData>> rooms_;
    std::map<std::string, MatchBaseRoomData*> byId_;
    MatchBaseRoomData* default_ = nullptr;
};
