#pragma once

#include "core/Json.h"

namespace eng {
class Director;
}

// The club's listeners for the rest of the run, under the tag "CLUB_CUSTOM_EVENT": the core,
// login and lobby events the club answers, and the requests the lobby, the waiting room and the
// bag send to the club. The close counter (on the director) counts connection losses since the
// last login; the club's data is dropped at the first.
class ClubEventsRegister {
public:
    static constexpr const char* TAG = "CLUB_CUSTOM_EVENT";

    // Makes the director's count of stream closes (the club start does).
    static void createCounter(eng::Director& director);
    static void registerListeners();
    static int grpcCloseCount();

    // The two month-card dialogs raised for a club the manager holds.
    static void recommendPurchase(const Json& data);
    static void recommendEquip(const Json& data);
};
