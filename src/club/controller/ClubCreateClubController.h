#pragma once

#include "core/Json.h"

// Creating a club.
// One per director; main thread only.
class ClubCreateClubController {
public:
    static ClubCreateClubController& getInstance();
};
