#pragma once

#include "core/Json.h"

namespace phz {

class PHZGameController;
class PHZGameData;

// The entry into a room: "room.init" starts a round at the table, a comeback ("room.sync")
// brings the table back to the room record the server holds. Both enter the table scene first.
// A section of the round controller, which owns it; it reaches the other sections through it. Main
// thread only.
class PHZRoomEntry {
public:
    explicit PHZRoomEntry(PHZGameController& round);
    PHZRoomEntry(const PHZRoomEntry&) = delete;
    PHZRoomEntry& operator=(const PHZRoomEntry&) = delete;

    void onRoomInit(const Json& push);
    void onComeback(const Json& event);
    // Shows again the newest fixed decision of a room record (the draw, play or desk four).
    void processLastFixedDecisions(const Json& record);
    // The end of the deal and of the desk four's showing, as the table reports them.
    void onSendCardComplete();
    void onDangDiComplete();

private:
    void setModeFrom(const Json& room);
    void openModeStart();
    void raiseRoomInitEvents();
    void handCardBoxes();
    void finishComeback(const Json& room, bool forceHand);
    void raiseComebackEvents(const Json& room, bool forceHand);

    PHZGameController& round_;
    PHZGameData& game_;
};

}  // namespace phz
