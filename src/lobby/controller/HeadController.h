#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The player's head picture.
// One per director (getInstance), main thread only.
class HeadController : public Service<HeadController> {
public:
    explicit HeadController(eng::Director& director);

    // True while the current user has no head picture of its own (none, empty or the default
    // head); a user with one is reported to the channel SDK by this check.
    bool checkHeadImg();
};
