/*
 * Matches records to the held room by code, and replaces or drops that room together with its
 * removed mark.
 */
#include "lobby/controller/CurrentRoom.h"

#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "record/Record.h"

bool CurrentRoom::isCurrent(const Json& room) const {
    RoomData* mine = own();
    // After a removal own() is null, so even an equal code gives false.
    return mine && Record::id(room, "code") == mine->getRoomCode();
}

void CurrentRoom::take(const Json& room) {
    room_ = std::make_unique<RoomData>(room, selfId());
    removed_ = false;
}

void CurrentRoom::forget() {
    room_.reset();
    removed_ = false;
}

std::string CurrentRoom::selfId() {
    UserData* user = CurrentUser::get();
    return user ? user->getUserId() : std::string();
}
