#pragma once

#include "core/Json.h"

// Month cards of a club: buying, equipping, recommending.
// One per director; main thread only.
class ClubMonthCardController {
public:
    static ClubMonthCardController& getInstance();
};
