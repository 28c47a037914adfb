#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The lobby's settings screen; it hears nothing yet.
// One per director (getInstance), main thread only.
class SettingController : public Service<SettingController> {
public:
    explicit SettingController(eng::Director& director);
};
