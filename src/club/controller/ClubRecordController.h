#pragma once

#include "core/Json.h"

// The club records and the replay list.
// One per director; main thread only.
class ClubRecordController {
public:
    static ClubRecordController& getInstance();
};
