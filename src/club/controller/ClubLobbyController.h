#pragma once

#include "core/Json.h"

// The club lobby navigation: entering and leaving the club lobby.
// One per director; main thread only.
class ClubLobbyController {
public:
    static ClubLobbyController& getInstance();
};
