#pragma once

#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The lobby's settings screen; it hears nothing yet.
// One per director (getInstance), main thread only.
class SettingController {
public:
    static SettingController& getInstance();
    explicit SettingController(eng::Director& director);
};
