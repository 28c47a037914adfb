#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

struct RoomPoint {
    double x = 0;
    double y = 0;
};

// One player of a private room over the player entry of the room record. The setters write
// into that entry; the room (RoomData) sets the flags and the view id.
class RoomPlayerData {
public:
    explicit RoomPlayerData(Json playerRecord);

    const Json& serverData() const { return serverData_; }

    std::string getPlayerUid() const;
    std::string getNickName() const;
    // The avatar address, or the default head picture for none (absent, "" or "/0").
    std::string getHead() const;
    // The same reading of a player record of a room or of a record of rooms.
    static std::string headOf(const Json& playerRecord);
    // The attire id of the avatar frame; "" shows no frame.
    std::string getHeadFrame() const;
    double getTotalScore() const;

    bool isReady() const;
    void setPlayerReady(bool ready);
    bool isOffline() const;
    void setPlayerOffline(bool offline);

    void updateLocation(const Json& location);
    // A fix counts only with a city and both coordinates set and not 0.
    bool isLocation() const;
    RoomPoint getLocationPos() const;

    void updateVoteData(const Json& entry);
    int getVoteType() const;

    void setSelf(bool self) { self_ = self; }
    bool isSelf() const { return self_; }
    void setCreator(bool creator) { creator_ = creator; }
    bool isCreator() const { return creator_; }
    void setViewId(int viewId) { viewId_ = viewId; }
    int getViewId() const { return viewId_; }

private:
    Json serverData_;
    bool creator_ = false;
    bool self_ = false;
    int viewId_ = 1;
    std::optional<Json> vote_;
};
