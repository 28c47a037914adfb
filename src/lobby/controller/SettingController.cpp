#include "lobby/controller/SettingController.h"

#include <stdexcept>

#include "engine/core/Director.h"

SettingController::SettingController(eng::Director& director) : Service(director) {}
