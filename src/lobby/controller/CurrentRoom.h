#pragma once

#include <memory>
#include <string>

#include "core/Json.h"
#include "lobby/model/RoomData.h"

// The private room the player is in, as the room controller and its sections share it. After a
// push removed the local player from it the room stays (the dismissal check reads it) but no
// longer counts as the player's own. Main thread only.
class CurrentRoom {
public:
    // The room, or nullptr.
    RoomData* get() const { return room_.get(); }
    // The room while it still counts as the player's own, or nullptr.
    RoomData* own() const { return removed_ ? nullptr : room_.get(); }
    // Replaces the room as it is; whether it counts as the player's own does not change.
    void set(std::unique_ptr<RoomData> room) { room_ = std::move(room); }
    // Whether a room record is the player's own room, by its code.
    bool isCurrent(const Json& room) const;
    // A room record becomes the player's own room.
    void take(const Json& room);
    void forget();
    // The player was removed from the room; it stays until it is forgotten or replaced.
    void markRemoved() { removed_ = true; }

    // The logged-in player's id; empty before a login.
    static std::string selfId();

private:
    std::unique_ptr<RoomData> room_;
    bool removed_ = false;
};
